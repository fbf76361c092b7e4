#pragma once
// Counts the bench program's heap while a window is open: every operator new and delete of the
// process goes through here, and outside a window they cost what malloc and free cost, so that timed
// loops pay nothing for the counting.

#include <cstdint>

namespace bench::heap {

// Counts from zero while it lives (one at a time): what is allocated adds, what is released takes
// away, allocated before or not.
class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Bytes held now, and the most held at once, over what was held at the opening.
    int64_t held() const;
    int64_t peak() const;
};

}  // namespace bench::heap
