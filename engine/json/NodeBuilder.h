#pragma once
// Inside the reader only: builds Nodes from the parser's events, keeping member order, and the
// texts that quote a value.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/json/Node.h"
#include "engine/json/Parser.h"

namespace engine::json {

class Writer;

const char* kindName(Node::Kind kind);
// Writes a parsed value by this module's rules; false when it is nested too deeply to follow.
bool writeNode(Writer& writer, const Node& node, int depthLeft);
// The start of a value, as refusals show it.
std::string quotedValue(const Node& node);

class NodeBuilder {
public:
    Node root;

    void null() { add(Node::Kind::Null); }
    void boolean(bool value) { add(Node::Kind::Boolean)->_scalar.boolean = value; }
    void integer(int64_t value) { add(Node::Kind::Integer)->_scalar.integer = value; }
    void unsignedInteger(uint64_t value) { add(Node::Kind::Unsigned)->_scalar.unsignedInteger = value; }
    void floating(double value) { add(Node::Kind::Float)->_scalar.floating = value; }
    void string(std::string_view value) { add(Node::Kind::String)->_text = value; }
    void key(std::string_view name) { _pendingKey = name; }
    bool startObject() { return open(Node::Kind::Object); }
    void endObject() { _open.pop_back(); }
    bool startArray(std::string_view items) {
        if (!open(Node::Kind::Array)) return false;
        _open.back().node->_children.reserve(shortArrayLength(items));
        return true;
    }
    void endArray() { _open.pop_back(); }

private:
    // A container being filled; it lives in its parent's children, which do not grow meanwhile.
    struct Open {
        Node* node;
        // Member positions by name, kept once an object is large enough for a scan to cost.
        std::unordered_map<std::string, size_t> index;
    };
    static constexpr size_t indexFrom = 16;

    Node* repeatedMember(Open& open);
    Node* add(Node::Kind kind);
    // False past the reader's depth.
    bool open(Node::Kind kind);

    std::vector<Open> _open;
    std::string _pendingKey;
};

}  // namespace engine::json
