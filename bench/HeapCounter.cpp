/*
 * Replaces the global operator new and delete with versions over malloc and free that, while a
 * flag is set, keep the bytes held and their highest value in atomics. A window zeroes both and
 * sets the flag on opening, and clears it on closing.
 */
#include "bench/HeapCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> counting{false};
std::atomic<int64_t> held{0};
std::atomic<int64_t> highest{0};

void* allocate(size_t size) {
    // malloc may answer a zero size with null, which would pass for a failure.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    if (!counting.load(std::memory_order_relaxed)) return block;
    // The usable size, not the requested one: `release` can learn only this from a block, and both
    // sides must use the same measure.
    const auto usable = static_cast<int64_t>(malloc_usable_size(block));
    const int64_t now = held.fetch_add(usable, std::memory_order_relaxed) + usable;
    int64_t seen = highest.load(std::memory_order_relaxed);
    // A failed exchange reloads `seen`, so the loop ends once another thread has stored a higher
    // peak.
    while (now > seen && !highest.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
    return block;
}

void release(void* block) {
    if (!block) return;
    if (counting.load(std::memory_order_relaxed)) {
        held.fetch_sub(static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    }
    std::free(block);
}

}  // namespace

namespace bench::heap {

Window::Window() {
    ::held.store(0, std::memory_order_relaxed);
    highest.store(0, std::memory_order_relaxed);
    counting.store(true, std::memory_order_relaxed);
}

Window::~Window() { counting.store(false, std::memory_order_relaxed); }

int64_t Window::held() const { return ::held.load(std::memory_order_relaxed); }
int64_t Window::peak() const { return highest.load(std::memory_order_relaxed); }

}  // namespace bench::heap

void* operator new(size_t size) { return allocate(size); }
void* operator new[](size_t size) { return allocate(size); }
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, size_t) noexcept { release(block); }
void operator delete[](void* block, size_t) noexcept { release(block); }
