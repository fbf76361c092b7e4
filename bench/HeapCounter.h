#pragma once
// Counts the bench program's heap: every operator new and delete of the process goes through it.

#include <cstddef>

namespace bench::heap {

// Bytes held now.
size_t inUse();
// The most held at once since the last resetPeak.
size_t peak();
void resetPeak();

}  // namespace bench::heap
