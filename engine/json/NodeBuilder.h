#pragma once
// Inside the reader only: builds Nodes from nlohmann's event parser, which keeps member order and
// needs no recursion, and the texts that quote a value or a syntax error.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/Node.h"

namespace engine::json {

class Writer;

inline constexpr const char* notJsonText = "Input doesn't evaluate to proper JSON text";
inline constexpr const char* nestedTooDeeply = "Input is nested too deeply";

// Where the parser found the text wrong.
struct SyntaxError {
    size_t byte = 0;
    bool endOfInput = false;

    void record(size_t position, const nlohmann::detail::exception& error);
};

// The system's texts: the input ended too early, or the token where it went wrong.
std::string syntaxErrorText(std::string_view text, const SyntaxError& error);

const char* kindName(Node::Kind kind);
// Writes a parsed value by this module's rules; false when it is nested too deeply to follow.
bool writeNode(Writer& writer, const Node& node, int depthLeft);
// The start of a value, as refusals show it.
std::string quotedValue(const Node& node);

class NodeBuilder {
public:
    using Sax = nlohmann::json;

    Node root;
    bool tooDeep = false;
    SyntaxError syntax;

    bool null() { return add(Node::Kind::Null) != nullptr; }
    bool boolean(bool value) {
        add(Node::Kind::Boolean)->_scalar.boolean = value;
        return true;
    }
    bool number_integer(Sax::number_integer_t value) {
        add(Node::Kind::Integer)->_scalar.integer = value;
        return true;
    }
    bool number_unsigned(Sax::number_unsigned_t value);
    bool number_float(Sax::number_float_t value, const Sax::string_t&) {
        add(Node::Kind::Float)->_scalar.floating = value;
        return true;
    }
    bool string(Sax::string_t& value) {
        add(Node::Kind::String)->_text = std::move(value);
        return true;
    }
    bool binary(Sax::binary_t&) { return false; }  // not produced by JSON text
    bool start_object(size_t) { return open(Node::Kind::Object); }
    bool key(Sax::string_t& name) {
        _pendingKey = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(size_t) { return open(Node::Kind::Array); }
    bool end_array() { return close(); }
    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& error) {
        syntax.record(position, error);
        return false;
    }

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
    bool open(Node::Kind kind);
    bool close() {
        _open.pop_back();
        return true;
    }

    std::vector<Open> _open;
    std::string _pendingKey;
};

}  // namespace engine::json
