#pragma once

// The store's review prompt; this build shows none.
class AppStoreReviewUtil {
public:
    static void show() {}
};
