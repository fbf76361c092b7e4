#pragma once
// Fields that the engine's per-frame passes read on every interface object (placement, layout
// settings, ray-cast flags). A write that changes such a field adds one to a process-wide count;
// a pass that finds the count and the hierarchy version where it left them knows that nothing it
// reads has changed since, and skips its work without looking at a single object. A `Watched<T>`
// reads as a T (made from one only explicitly, so that `c ? field : value` is a T); writing the
// value it already holds is not a change.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"

namespace engine {

class Changes {
public:
    static uint64_t count() { return _count; }
    static void note() { ++_count; }

private:
    static inline uint64_t _count = 0;
};

template <class T> class Watched {
public:
    Watched() = default;
    explicit Watched(const T& value) : _value(value) {}
    Watched(const Watched&) = default;
    Watched& operator=(const Watched& other) { return *this = other._value; }
    Watched& operator=(const T& value) {
        if (!(_value == value)) {
            _value = value;
            Changes::note();
        }
        return *this;
    }
    operator const T&() const { return _value; }
    const T& value() const { return _value; }
    // `static_cast<int32_t>(alignment)` as for a plain enum field.
    template <class U>
        requires std::is_enum_v<T> && std::is_arithmetic_v<U>
    explicit operator U() const {
        return static_cast<U>(_value);
    }

    Watched& operator+=(const T& d) requires requires(T a) { a + a; } { return *this = T(_value + d); }
    Watched& operator-=(const T& d) requires requires(T a) { a - a; } { return *this = T(_value - d); }
    Watched& operator*=(const T& f) requires requires(T a) { a * a; } { return *this = T(_value * f); }
    Watched& operator/=(const T& f) requires requires(T a) { a / a; } { return *this = T(_value / f); }
    Watched& operator++() requires requires(T a) { ++a; } { return *this = T(_value + 1); }
    Watched& operator--() requires requires(T a) { --a; } { return *this = T(_value - 1); }
    T operator++(int) requires requires(T a) { ++a; } {
        const T before = _value;
        ++*this;
        return before;
    }
    T operator--(int) requires requires(T a) { --a; } {
        const T before = _value;
        --*this;
        return before;
    }

private:
    T _value{};
};

// A vector whose axes are written one by one as often as whole (`rect->sizeDelta.x = 10`).
template <> class Watched<Vector2> {
public:
    Watched<float> x, y;

    // No default: `field = {}` is then the zero vector, not an empty Watched.
    explicit Watched(Vector2 v) : x(v.x), y(v.y) {}
    Watched(const Watched&) = default;
    Watched& operator=(const Watched& other) { return *this = other.value(); }
    Watched& operator=(Vector2 v) {
        x = v.x;
        y = v.y;
        return *this;
    }
    operator Vector2() const { return value(); }
    Vector2 value() const { return {x, y}; }

    Watched& operator+=(Vector2 d) { return *this = value() + d; }
    Watched& operator-=(Vector2 d) { return *this = value() - d; }
    Vector2 operator+(Vector2 o) const { return value() + o; }
    Vector2 operator-(Vector2 o) const { return value() - o; }
    Vector2 operator-() const { return -value(); }
    Vector2 operator*(float s) const { return value() * s; }
    Vector2 operator/(float s) const { return value() / s; }
    bool operator==(Vector2 o) const { return value() == o; }
    float magnitude() const { return value().magnitude(); }
};

// A shared resource (a font, a sprite): a change is another object, or none.
template <class P> class Watched<std::shared_ptr<P>> {
public:
    Watched() = default;
    explicit Watched(std::shared_ptr<P> value) : _value(std::move(value)) {}
    Watched(const Watched&) = default;
    Watched& operator=(const Watched& other) { return *this = other._value; }
    Watched& operator=(std::shared_ptr<P> value) {
        if (_value != value) {
            _value = std::move(value);
            Changes::note();
        }
        return *this;
    }
    Watched& operator=(std::nullptr_t) { return *this = std::shared_ptr<P>(); }
    operator const std::shared_ptr<P>&() const { return _value; }
    const std::shared_ptr<P>& value() const { return _value; }
    P* get() const { return _value.get(); }
    P* operator->() const { return _value.get(); }
    P& operator*() const { return *_value; }
    explicit operator bool() const { return bool(_value); }
    void reset() { *this = nullptr; }

    friend bool operator==(const Watched& a, const std::shared_ptr<P>& b) { return a._value == b; }
    friend bool operator==(const Watched& a, std::nullptr_t) { return !a._value; }
    friend bool operator==(const Watched& a, const Watched& b) { return a._value == b._value; }

private:
    std::shared_ptr<P> _value;
};

}  // namespace engine
