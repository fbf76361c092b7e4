#pragma once
// A parsed JSON value. Objects keep their members in document order (a repeated name keeps its
// first place and its last value), which the records' maps and raw members rely on.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::json {

class Node {
public:
    enum class Kind : uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    Kind kind() const { return _kind; }
    bool isNull() const { return _kind == Kind::Null; }
    bool isBoolean() const { return _kind == Kind::Boolean; }
    bool isString() const { return _kind == Kind::String; }
    bool isArray() const { return _kind == Kind::Array; }
    bool isObject() const { return _kind == Kind::Object; }
    // Whole numbers without fraction or exponent; those above the signed range are Unsigned.
    bool isWholeNumber() const { return _kind == Kind::Integer || _kind == Kind::Unsigned; }
    bool isNumber() const { return isWholeNumber() || _kind == Kind::Float; }

    bool boolean() const { return _scalar.boolean; }
    int64_t integer() const { return _scalar.integer; }
    uint64_t unsignedInteger() const { return _scalar.unsignedInteger; }
    double floating() const { return _scalar.floating; }
    double asDouble() const;
    const std::string& text() const { return _text; }

    // The items of an array, or the member values of an object.
    const std::vector<Node>& children() const { return _children; }
    // The member names of an object, one per child.
    const std::vector<std::string>& keys() const { return _keys; }

private:
    friend class NodeBuilder;

    Kind _kind = Kind::Null;
    union {
        bool boolean;
        int64_t integer;
        uint64_t unsignedInteger;
        double floating;
    } _scalar{};
    std::string _text;
    std::vector<Node> _children;
    std::vector<std::string> _keys;
};

}  // namespace engine::json
