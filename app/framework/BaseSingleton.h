#pragma once
// A lazily created, process-wide instance of a plain class. The class derives from
// BaseSingleton<Itself>, declares its parameterless constructor private and befriends its base.
// Creation is the app's one locked section: tested once without the lock, once under it.

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>

namespace TovikLibs::Generic {

template <class TSingletonClass>
class BaseSingleton {
public:
    static TSingletonClass& instance() {
        static_assert(std::is_class_v<TSingletonClass>);
        static_assert(!std::is_default_constructible_v<TSingletonClass>,
                      "Singleton class constructor MUST be private.");
        if (TSingletonClass* existing = _instancePointer.load(std::memory_order_acquire)) return *existing;
        std::lock_guard lock(_syncRoot);
        if (!_instance) {
            _instance.reset(new TSingletonClass());
            _instancePointer.store(_instance.get(), std::memory_order_release);
        }
        return *_instance;
    }

    // Tests only: the next `instance()` makes a fresh one, as a new process would.
    static void resetInstanceForTests() {
        std::lock_guard lock(_syncRoot);
        _instancePointer.store(nullptr, std::memory_order_release);
        _instance.reset();
    }

protected:
    BaseSingleton() = default;
    ~BaseSingleton() = default;
    BaseSingleton(const BaseSingleton&) = delete;
    BaseSingleton& operator=(const BaseSingleton&) = delete;

private:
    static inline std::mutex _syncRoot;
    static inline std::unique_ptr<TSingletonClass> _instance;
    static inline std::atomic<TSingletonClass*> _instancePointer{nullptr};
};

}  // namespace TovikLibs::Generic
