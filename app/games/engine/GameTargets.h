#pragma once
// What a judge compares an answer with: the round's right word, or where a right swipe runs.

#include <string>

class BaseTarget {
public:
    virtual ~BaseTarget() = default;
};

class ObjectTarget : public BaseTarget {
public:
    ObjectTarget() = default;
    explicit ObjectTarget(std::string value) : value(std::move(value)) {}

    // Equal to a text that matches `value` ignoring case (invariant, not locale-bound).
    bool equals(const std::string& other) const;
    size_t hashCode() const;
    // "ObjectTarget(target:<value>)".
    std::string toString() const;

    std::string value = "";
};

class GlobalTarget : public BaseTarget {
public:
    GlobalTarget() = default;
    GlobalTarget(float x, float y, float end_x, float end_y) : end_x(end_x), end_y(end_y), pos_x(x), pos_y(y) {}

    std::string id = "";
    float end_x = 0;
    float end_y = 0;
    float pos_x = 0;
    float pos_y = 0;
};
