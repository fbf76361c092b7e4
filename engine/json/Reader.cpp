#include "engine/json/Reader.h"

#include <algorithm>
#include <limits>

#include "engine/json/NodeBuilder.h"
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

bool NodeBuilder::number_unsigned(Sax::number_unsigned_t value) {
    if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        add(Node::Kind::Integer)->_scalar.integer = static_cast<int64_t>(value);
    } else {
        add(Node::Kind::Unsigned)->_scalar.unsignedInteger = value;
    }
    return true;
}

// A repeated name keeps its first place and takes the later value.
Node* NodeBuilder::repeatedMember(Open& open) {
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

Node* NodeBuilder::add(Node::Kind kind) {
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

bool NodeBuilder::open(Node::Kind kind) {
    if (static_cast<int>(_open.size()) >= Reader::maxDepth) {
        tooDeep = true;
        return false;
    }
    Node* node = add(kind);
    _open.push_back(Open{node, {}});
    return true;
}

void SyntaxError::record(size_t position, const nlohmann::detail::exception& error) {
    byte = position;
    endOfInput = std::string_view(error.what()).find("unexpected end of input") != std::string_view::npos;
}

namespace {

constexpr size_t maxQuotedLength = 64;

bool isTokenByte(char c) {
    return c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '"' &&
           std::string_view(",:[]{}").find(c) == std::string_view::npos;
}

}  // namespace

const char* kindName(Node::Kind kind) {
    switch (kind) {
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
        writer.flush();
    }
    if (text.size() > maxQuotedLength) {
        size_t cut = maxQuotedLength;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
        text += "...";
    }
    return text;
}

std::string syntaxErrorText(std::string_view text, const SyntaxError& error) {
    if (error.endOfInput || error.byte > text.size() || error.byte == 0) return notJsonText;
    size_t start = error.byte - 1;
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

Result<Node> Reader::parse(std::string_view text) {
    NodeBuilder builder;
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception&) {
        // The event parser reports through parse_error; anything else thrown is a text it cannot take.
        return ReadError{notJsonText, "$"};
    }
    if (parsed) return std::move(builder.root);
    if (builder.tooDeep) return ReadError{nestedTooDeeply, "$"};
    return ReadError{syntaxErrorText(text, builder.syntax), "$"};
}

Result<RawJson> RawJson::parse(std::string_view text) { return Reader::read<RawJson>(text); }

}  // namespace engine::json
