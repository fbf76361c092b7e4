/*
 * Fills a user store with one ENG_FRE journey of completed lessons and gives its session a fixed
 * ID and key.
 */
#pragma once
// A signed-in learner with a long history: categories of 50 finished lessons, 40 of them (2,000 records)
// unless told.

#include <memory>
#include <string>

#include "app/data/UserDataManager.h"

namespace bench {

inline void storeLongHistory(UserDataManager& store, int categories = 40) {
    store.startSession();
    auto journey = std::make_shared<UserJourneyDataModel>();
    for (int c = 0; c < categories; ++c) {
        auto category = std::make_shared<UserCategoryDataModel>();
        category->categoryID = "CAT_" + std::to_string(c);
        for (int l = 0; l < 50; ++l) {
            // The IDs follow the pattern of `generatedContent` but run past its four lessons per
            // category: CAT_0_L4 to CAT_0_L49 match none there.
            category->completedLessons.emplace_back(category->categoryID + "_L" + std::to_string(l), true, 80);
        }
        journey->categories.insertOrAssign(category->categoryID, category);
    }
    // Replaces an ENG_FRE journey already stored; journeys under other keys stay.
    store.userData()->userJourneys->journeys.insertOrAssign("ENG_FRE", journey);
    store.userData()->userSession->sessionID = "sid-0123456789";
    store.userData()->userSession->sessionKey = "skey-0123456789";
}

}  // namespace bench
