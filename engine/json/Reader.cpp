#include "engine/json/Reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/json/Writer.h"

namespace engine::json {

double Node::asDouble() const {
    switch (_kind) {
    case Kind::Integer: return static_cast<double>(_scalar.integer);
    case Kind::Unsigned: return static_cast<double>(_scalar.unsignedInteger);
    case Kind::Float: return _scalar.floating;
    default: return 0;
    }
}

// Builds Nodes from nlohmann's event parser, which keeps member order and needs no recursion.
class NodeBuilder {
public:
    using Sax = nlohmann::json;

    Node root;
    bool tooDeep = false;
    bool syntaxError = false;
    size_t errorByte = 0;
    bool endOfInput = false;

    bool null() { return add(Node::Kind::Null) != nullptr; }
    bool boolean(bool value) {
        add(Node::Kind::Boolean)->_scalar.boolean = value;
        return true;
    }
    bool number_integer(Sax::number_integer_t value) {
        add(Node::Kind::Integer)->_scalar.integer = value;
        return true;
    }
    bool number_unsigned(Sax::number_unsigned_t value) {
        if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            add(Node::Kind::Integer)->_scalar.integer = static_cast<int64_t>(value);
        } else {
            add(Node::Kind::Unsigned)->_scalar.unsignedInteger = value;
        }
        return true;
    }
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
        syntaxError = true;
        errorByte = position;
        endOfInput = std::string_view(error.what()).find("unexpected end of input") != std::string_view::npos;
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

    // A repeated name keeps its first place and takes the later value.
    Node* repeatedMember(Open& open) {
        auto& keys = open.node->_keys;
        if (keys.size() < indexFrom) {
            auto found = std::find(keys.begin(), keys.end(), _pendingKey);
            return found == keys.end() ? nullptr : &open.node->_children[static_cast<size_t>(found - keys.begin())];
        }
        if (open.index.empty()) {
            for (size_t i = 0; i < keys.size(); ++i) open.index.emplace(keys[i], i);
        }
        auto [entry, added] = open.index.emplace(_pendingKey, keys.size());
        return added ? nullptr : &open.node->_children[entry->second];
    }

    Node* add(Node::Kind kind) {
        Node* node = &root;
        if (!_open.empty()) {
            Open& parent = _open.back();
            if (parent.node->_kind == Node::Kind::Object) {
                if (Node* repeated = repeatedMember(parent)) {
                    *repeated = Node();
                    repeated->_kind = kind;
                    return repeated;
                }
                parent.node->_keys.push_back(std::move(_pendingKey));
            }
            node = &parent.node->_children.emplace_back();
        }
        node->_kind = kind;
        return node;
    }

    bool open(Node::Kind kind) {
        if (static_cast<int>(_open.size()) >= Reader::maxDepth) {
            tooDeep = true;
            return false;
        }
        Node* node = add(kind);
        _open.push_back(Open{node, {}});
        return true;
    }

    bool close() {
        _open.pop_back();
        return true;
    }

    std::vector<Open> _open;
    std::string _pendingKey;
};

namespace {

constexpr size_t maxQuotedLength = 64;
const char* const nestedTooDeeply = "Input is nested too deeply";

const char* kindName(const Node& node) {
    switch (node.kind()) {
    case Node::Kind::Null: return "null";
    case Node::Kind::Boolean: return "boolean";
    case Node::Kind::String: return "string";
    case Node::Kind::Array: return "array";
    case Node::Kind::Object: return "object";
    case Node::Kind::Integer:
    case Node::Kind::Unsigned: return "integer";
    case Node::Kind::Float: return "number";
    }
    return "value";
}

// Writes a parsed value by this module's rules; false when it is nested too deeply to follow.
bool writeNode(Writer& writer, const Node& node, int depthLeft) {
    switch (node.kind()) {
    case Node::Kind::Null: writer.null(); return true;
    case Node::Kind::Boolean: writer.boolean(node.boolean()); return true;
    case Node::Kind::Integer: writer.integer(node.integer()); return true;
    case Node::Kind::Unsigned:
    case Node::Kind::Float: writer.number(node.asDouble()); return true;
    case Node::Kind::String: writer.string(node.text()); return true;
    case Node::Kind::Array:
    case Node::Kind::Object: {
        if (depthLeft <= 0) return false;
        bool isObject = node.isObject();
        writer.put(isObject ? '{' : '[');
        const auto& children = node.children();
        for (size_t i = 0; i < children.size(); ++i) {
            if (i > 0) writer.put(',');
            if (isObject) {
                writer.string(node.keys()[i]);
                writer.put(':');
            }
            if (!writeNode(writer, children[i], depthLeft - 1)) return false;
        }
        writer.put(isObject ? '}' : ']');
        return true;
    }
    }
    return true;
}

std::string quotedValue(const Node& node) {
    std::string text;
    if (node.isString()) {
        text = node.text();
    } else {
        Writer writer(text);
        // Only the start is shown, so a deep value is cut off rather than followed.
        writeNode(writer, node, 4);
    }
    if (text.size() > maxQuotedLength) {
        size_t cut = maxQuotedLength;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
        text += "...";
    }
    return text;
}

bool isTokenByte(char c) {
    return c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '"' &&
           std::string_view(",:[]{}").find(c) == std::string_view::npos;
}

// The system's texts: the input ended too early, or the token where it went wrong.
std::string parseErrorText(std::string_view text, const NodeBuilder& builder) {
    if (builder.endOfInput || builder.errorByte > text.size() || builder.errorByte == 0) {
        return "Input doesn't evaluate to proper JSON text";
    }
    size_t start = builder.errorByte - 1;
    size_t end = start + 1;
    if (isTokenByte(text[start])) {
        while (start > 0 && isTokenByte(text[start - 1])) --start;
        while (end < text.size() && isTokenByte(text[end])) ++end;
    }
    constexpr size_t maxTokenLength = 32;
    std::string token(text.substr(start, std::min(end - start, maxTokenLength)));
    for (char& c : token) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) c = '?';
    }
    return "Invalid token '" + token + "' in input string";
}

}  // namespace

Result<Node> Reader::parse(std::string_view text) {
    NodeBuilder builder;
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception&) {
        // The event parser reports through parse_error; anything else thrown is a text it cannot take.
        return ReadError{"Input doesn't evaluate to proper JSON text", "$"};
    }
    if (parsed) return std::move(builder.root);
    if (builder.tooDeep) return ReadError{nestedTooDeeply, "$"};
    return ReadError{parseErrorText(text, builder), "$"};
}

Result<RawJson> RawJson::parse(std::string_view text) {
    auto parsed = Reader::parse(text);
    if (!parsed) return parsed.error();
    return Reader::read<RawJson>(*parsed);
}

bool Reader::boolean(const Node& node, bool& out) {
    if (node.isBoolean()) {
        out = node.boolean();
        return true;
    }
    if (node.isNull()) return failNull("bool");
    return failMismatch(node, "bool");
}

bool Reader::number(const Node& node, int32_t& out) {
    if (node.kind() == Node::Kind::Integer && node.integer() >= std::numeric_limits<int32_t>::min() &&
        node.integer() <= std::numeric_limits<int32_t>::max()) {
        out = static_cast<int32_t>(node.integer());
        return true;
    }
    if (node.isNull()) return failNull("int32");
    return failMismatch(node, "int32");
}

bool Reader::number(const Node& node, int64_t& out) {
    if (node.kind() == Node::Kind::Integer) {
        out = node.integer();
        return true;
    }
    if (node.isNull()) return failNull("int64");
    return failMismatch(node, "int64");
}

bool Reader::number(const Node& node, double& out) {
    if (node.isNumber() && std::isfinite(node.asDouble())) {
        out = node.asDouble();
        return true;
    }
    if (node.isNull()) return failNull("double");
    return failMismatch(node, "double");
}

bool Reader::number(const Node& node, float& out) {
    if (node.isNumber() && std::isfinite(node.asDouble()) &&
        std::fabs(node.asDouble()) <= std::numeric_limits<float>::max()) {
        out = static_cast<float>(node.asDouble());
        return true;
    }
    if (node.isNull()) return failNull("float");
    return failMismatch(node, "float");
}

bool Reader::text(const Node& node, std::string& out) {
    if (node.isString()) {
        out = node.text();
        return true;
    }
    if (node.isNull()) {
        out.clear();
        return true;
    }
    return failMismatch(node, "string");
}

bool Reader::raw(const Node& node, RawJson& out) {
    std::string written;
    Writer writer(written);
    if (!writeNode(writer, node, maxDepth - _depth)) {
        _error = {nestedTooDeeply, ""};
        return false;
    }
    out = RawJson(std::move(written));
    return true;
}

bool Reader::enter() {
    if (++_depth <= maxDepth) return true;
    _error = {nestedTooDeeply, ""};
    return false;
}

bool Reader::failNull(const char* type) {
    _error = {std::string("Can't assign null to an instance of type ") + type, ""};
    return false;
}

bool Reader::failMismatch(const Node& node, const char* type) {
    _error = {"Can't assign value '" + quotedValue(node) + "' (type " + kindName(node) + ") to type " + type, ""};
    return false;
}

void Reader::prependField(const char* name) { _error.path.insert(0, std::string(".") + name); }

void Reader::prependIndex(size_t index) { _error.path.insert(0, "[" + std::to_string(index) + "]"); }

void Reader::prependKey(const std::string& key) {
    std::string quoted;
    Writer(quoted).string(key);
    _error.path.insert(0, "[" + quoted + "]");
}

const Node* Reader::member(const Node& object, const char* name, size_t& cursor) {
    const auto& keys = object.keys();
    if (cursor < keys.size() && keys[cursor] == name) return &object.children()[cursor++];
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == name) {
            cursor = i + 1;
            return &object.children()[i];
        }
    }
    return nullptr;
}

}  // namespace engine::json
