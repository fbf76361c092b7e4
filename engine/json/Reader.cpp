/*
 * Turns JSON text into a tree of nodes, and nodes back into text, in full or as a short excerpt.
 * Reader::parse runs parseJson with a NodeBuilder as the handler, then hands over the builder's
 * root or an error placed at "$". While the text is read, the stack of open containers decides
 * where a new node goes: into the innermost one, or the root when none is open. An object's names
 * and children lie in two parallel lists, so a place in one is the same place in the other.
 */
#include "engine/json/Reader.h"

#include <algorithm>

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

// A repeated name keeps its first place and takes the later value.
Node* NodeBuilder::repeatedMember(Open& open) {
    auto& keys = open.node->_keys;
    if (keys.size() < indexFrom) {
        auto found = std::find(keys.begin(), keys.end(), _pendingKey);
        return found == keys.end() ? nullptr : &open.node->_children[static_cast<size_t>(found - keys.begin())];
    }
    // The index is first filled when the object already has indexFrom names; smaller objects are
    // searched in order.
    if (open.index.empty()) {
        for (size_t i = 0; i < keys.size(); ++i) open.index.emplace(keys[i], i);
    }
    // A new name is indexed at keys.size(), the place it gets when add() appends it right after.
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
                // The old value was cleared first, so its children don't mix with the new one's.
                repeated->_kind = kind;
                return repeated;
            }
            parent.node->_keys.push_back(std::move(_pendingKey));
        }
        // Growing this list may move its nodes, but none of them is open, so the pointers in _open
        // stay valid.
        node = &parent.node->_children.emplace_back();
    }
    node->_kind = kind;
    return node;
}

bool NodeBuilder::open(Node::Kind kind) {
    // Checked before add(), so a refused container leaves no node behind.
    if (static_cast<int>(_open.size()) >= Reader::maxDepth) return false;
    Node* node = add(kind);
    _open.push_back(Open{node, {}});
    return true;
}

namespace {

constexpr size_t maxQuotedLength = 64;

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
        // With depthLeft 4, [[[[[1]]]]] writes "[[[[" and returns false, leaving the brackets
        // unclosed.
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
        // If a three-byte character fills bytes 63 to 65, byte 64 continues it, so the cut moves
        // back to 63 and no character is split.
        size_t cut = maxQuotedLength;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
        text += "...";
    }
    return text;
}

Result<Node> Reader::parse(std::string_view text) {
    NodeBuilder builder;
    SyntaxError syntax;
    switch (parseJson(text, builder, syntax)) {
    // Without the move the whole tree would be copied, as root is a member and not itself a local.
    case ParseOutcome::Done: return std::move(builder.root);
    case ParseOutcome::Stopped: return ReadError{nestedTooDeeply, "$"};
    case ParseOutcome::Malformed: break;
    }
    return ReadError{syntaxErrorText(text, syntax), "$"};
}

Result<RawJson> RawJson::parse(std::string_view text) { return Reader::read<RawJson>(text); }

}  // namespace engine::json
