#pragma once
// The base of scene objects and components, and the weak handle `Ref<T>` that refers to them.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::string name;

    int64_t instanceId() const { return _instanceId; }
    // True once a destroy has taken effect; handles to the object then read as none.
    bool isDestroyed() const { return _destroyed; }

protected:
    friend class Runtime;
    friend class GameObject;
    bool _destroyed = false;

private:
    int64_t _instanceId;
};

namespace detail {
class RefBase;
// While a tree is copied, every handle copied along with it is recorded so that handles into the
// original tree can be pointed at the copy afterwards.
struct CloneContext {
    virtual ~CloneContext() = default;
    virtual void track(RefBase* ref) = 0;
    virtual void untrack(RefBase* ref) = 0;
};
CloneContext*& activeCloneContext();

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* target);
    RefBase(const RefBase& other);
    RefBase(RefBase&& other) noexcept;
    RefBase& operator=(const RefBase& other);
    RefBase& operator=(RefBase&& other) noexcept;
    ~RefBase();

    Object* object() const;
    void retarget(const std::weak_ptr<Object>& target) { _target = target; }
    void clearTracking() { _tracked = false; }
    const std::weak_ptr<Object>& target() const { return _target; }

private:
    void track();
    std::weak_ptr<Object> _target;
    bool _tracked = false;
};
}  // namespace detail

// A weak handle to a scene object or component: reads as none once its target is destroyed.
template <class T>
class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* target) : RefBase(target) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : RefBase(other.get()) {}

    T* get() const {
        Object* o = object();
        if constexpr (std::is_polymorphic_v<T> && !std::is_base_of_v<Object, T>) {
            return dynamic_cast<T*>(o);
        } else {
            return static_cast<T*>(o);
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
};

}  // namespace engine
