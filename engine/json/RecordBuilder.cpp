/*
 * Turns parser events into values stored in place in the caller's records, keeping a stack of open
 * containers rather than a tree. Fill drives the parser; a value takes its target and take
 * function from the innermost frame, and the take may call back to open a frame, capture the value
 * whole or refuse it. While a value is being skipped or captured, its events go to the skip
 * counter or the capture, in that order of precedence, and not to the frames. In a strict read
 * failures move outward as frames close, gaining one path segment per level; a mending read notes
 * each on the spot.
 */
#include "engine/json/RecordBuilder.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/json/NodeBuilder.h"
#include "engine/json/RawJson.h"
#include "engine/json/Reader.h"
#include "engine/json/SameBytes.h"
#include "engine/json/Writer.h"

namespace engine::json {

// A 64-bit integer beyond 2^53 in magnitude may be rounded here, and a kind that is no number
// gives 0, so callers that must tell the two apart check isNumber() first.
double ValueEvent::asDouble() const {
    switch (kind) {
    case Node::Kind::Integer: return static_cast<double>(integer);
    case Node::Kind::Unsigned: return static_cast<double>(unsignedInteger);
    case Node::Kind::Float: return floating;
    default: return 0;
    }
}

size_t ValueEvent::expectedItems() const { return shortArrayLength(items); }

// A value being collected whole, with `open` counting its unclosed containers. One of `raw` and
// `refusedType` is set: the first receives the value as text, the second names the type in the
// refusal message.
struct RecordBuilder::Capture {
    NodeBuilder nodes;
    int open = 0;
    RawJson* raw = nullptr;
    const char* refusedType = nullptr;
};

// The parser's events, handed to the builder. Only nesting stops the parser: a value that does not
// fit is noted and the text read on, since a syntax error further on is the one reported.
class RecordEvents {
public:
    explicit RecordEvents(RecordBuilder& builder) : _builder(builder) {}

    void null() { scalar(ValueEvent{}); }
    void boolean(bool value) {
        ValueEvent event{Node::Kind::Boolean};
        event.boolean = value;
        scalar(event);
    }
    void integer(int64_t value) {
        ValueEvent event{Node::Kind::Integer};
        event.integer = value;
        scalar(event);
    }
    void unsignedInteger(uint64_t value) {
        ValueEvent event{Node::Kind::Unsigned};
        event.unsignedInteger = value;
        scalar(event);
    }
    void floating(double value) {
        ValueEvent event{Node::Kind::Float};
        event.floating = value;
        scalar(event);
    }
    void string(std::string_view value) {
        ValueEvent event{Node::Kind::String};
        event.text = value;
        scalar(event);
    }
    void key(std::string_view name) { _builder.key(name); }
    std::string_view expectedKey() const { return _builder.expectedKey(); }
    void keyAsExpected() { _builder.keyAsExpected(); }
    bool startObject() { return _builder.open(Node::Kind::Object); }
    void endObject() { _builder.close(); }
    bool startArray(std::string_view items) { return _builder.open(Node::Kind::Array, items); }
    void endArray() { _builder.close(); }

private:
    void scalar(ValueEvent event) { _builder.value(event); }

    RecordBuilder& _builder;
};

RecordBuilder::RecordBuilder(void* root, TakeValue takeRoot, std::vector<ReadMend>* mends)
    : _root(root), _takeRoot(takeRoot), _mends(mends) {
    _frames.reserve(16);
}

// Defined here, where Capture is complete, because the unique_ptr member must be able to delete
// it.
RecordBuilder::~RecordBuilder() = default;

std::optional<ReadError> RecordBuilder::fill(std::string_view text, void* root, TakeValue takeRoot,
                                             std::vector<ReadMend>* mends) {
    RecordBuilder builder(root, takeRoot, mends);
    RecordEvents events(builder);
    SyntaxError syntax;
    // The root's own error is looked at only after the parse is done, so a syntax error or too
    // deep nesting is returned in its place.
    switch (parseJson(text, events, syntax)) {
    case ParseOutcome::Done: break;
    case ParseOutcome::Stopped: return ReadError{nestedTooDeeply, "$"};
    case ParseOutcome::Malformed: return ReadError{syntaxErrorText(text, syntax), "$"};
    }
    if (!builder._rootError) return std::nullopt;
    // Each closed frame has put its segment in front already, so an error in item 2 of field `a`
    // arrives as ".a[2]" and leaves as "$.a[2]".
    builder._rootError->path.insert(0, "$");
    return std::move(builder._rootError);
}

bool RecordBuilder::open(Node::Kind kind, std::string_view items) {
    // Depth counts skipped and captured containers too, since it is raised before value() decides
    // where the container goes. Returning false is what makes the parser stop.
    if (_depth >= Reader::maxDepth) return false;
    ++_depth;
    ValueEvent event{kind};
    event.items = items;
    value(event);
    return true;
}

// Routes one value or container start. Target and take are copied out of the frame before the
// call, because the take may push a frame, and growing `_frames` would leave the `frame` reference
// dangling.
void RecordBuilder::value(ValueEvent& event) {
    const bool opens = event.kind == Node::Kind::Object || event.kind == Node::Kind::Array;
    if (_skipping > 0) {
        if (opens) ++_skipping;
        return;
    }
    if (_capture) return capture(event);
    void* target = _root;
    TakeValue take = _takeRoot;
    if (!_frames.empty()) {
        Frame& frame = _frames.back();
        if (frame.kind == Frame::Kind::List) {
            const auto& shape = *static_cast<const ListShape*>(frame.shape);
            // The place is counted even for an item that is not stored, so paths keep the index
            // the item has in the text.
            frame.place = frame.count++;
            target = frame.failed ? nullptr : shape.append(frame.container);
            take = shape.takeItem;
        } else {
            // Taking the target away leaves null behind, so a second value cannot land in this
            // member until a key sets a new one.
            target = std::exchange(frame.target, nullptr);
            take = frame.take;
        }
    }
    if (!target) {
        // A skipped container pushes no frame; only the count tracks it. For an unknown member
        // holding {"a":[1]}, the count goes 1, 2, then back to 1 and 0 as the two close, and the
        // enclosing frame is current again.
        if (opens) _skipping = 1;
        return;
    }
    take(*this, target, event);
}

void RecordBuilder::key(std::string_view name) {
    if (_skipping > 0) return;
    if (_capture) {
        _capture->nodes.key(name);
        return;
    }
    Frame& frame = _frames.back();
    if (frame.kind == Frame::Kind::Record) {
        const auto& fields = *static_cast<const RecordShape*>(frame.shape);
        // Members usually come in declaration order, so the next field is tried first.
        size_t found = frame.count;
        // `frame.count` is the place after the last field matched. With fields a, b, c, reading c
        // first sets it to 3, so a following a is searched from the start and sets it to 1, after
        // which b matches at the first try.
        if (found >= fields.size() || !sameText(fields[found].name, name)) {
            found = 0;
            while (found < fields.size() && !sameText(fields[found].name, name)) ++found;
        }
        if (found == fields.size()) {
            // An unknown name leaves a null target, which makes value() drop whatever follows; the
            // expected next field stays as it was.
            frame.target = nullptr;
            return;
        }
        field(frame, found);
    } else {
        const auto& shape = *static_cast<const MapShape*>(frame.shape);
        // entry() also sets `frame.place`, which replaceFailure() then uses: a repeated key gets
        // its old place back, and with it the old failure is removed.
        frame.target = shape.entry(frame.container, name, frame.place);
        frame.take = shape.takeItem;
        replaceFailure(frame);
    }
}

// Makes no check of its own: it may follow only a non-empty expectedKey(), which guarantees that
// the innermost frame is a record with a field left at `count`.
void RecordBuilder::keyAsExpected() {
    Frame& frame = _frames.back();
    field(frame, frame.count);
}

void RecordBuilder::field(Frame& frame, size_t place) {
    const RecordField& field = (*static_cast<const RecordShape*>(frame.shape))[place];
    frame.count = place + 1;
    frame.place = place;
    frame.target = static_cast<char*>(frame.container) + field.offset;
    frame.take = field.take;
    // One flag serves the whole builder, and a field of a nested record overwrites it, so a take
    // has to read it before any member of its own value arrives.
    _memberHoldsFreshValue = holdsFreshValueStill(field, place, frame.given);
    replaceFailure(frame);
}

void RecordBuilder::replaceFailure(const Frame& frame) {
    const size_t here = _frames.size() - 1;
    // Failures of the innermost frame sit at the end of the list, so looking at the last one is
    // enough to know whether this frame has any.
    if (!_failures.empty() && _failures.back().frame == here) {
        std::erase_if(_failures, [&](const Failure& failure) { return failure.frame == here && failure.place == frame.place; });
    }
}

// Ends the innermost container. The checks follow the order used in value(), so a close undoes the
// same kind of state that its opening set up: skip count, capture or frame.
void RecordBuilder::close() {
    --_depth;
    if (_skipping > 0) {
        --_skipping;
        return;
    }
    if (_capture) {
        _capture->nodes.endObject();  // ends an array just the same
        if (--_capture->open == 0) finishCapture();
        return;
    }
    const size_t here = _frames.size() - 1;
    if (_failures.empty() || _failures.back().frame != here) {
        _frames.pop_back();
        return;
    }
    const Frame frame = _frames.back();
    // The frame is popped before fail() is called below, so that the error is charged to the
    // parent's current member and gets the parent's path segment.
    _frames.pop_back();
    // Inner frames took their failures along when they closed, so everything from the first
    // failure of this frame to the end belongs to it.
    const auto own = std::find_if(_failures.begin(), _failures.end(), [&](const Failure& failure) { return failure.frame == here; });
    std::vector<Failure> failures(std::make_move_iterator(own), std::make_move_iterator(_failures.end()));
    _failures.erase(own, _failures.end());
    if (mending()) {
        // Only lists and maps keep failures while mending: the items and entries to drop.
        std::vector<size_t> places;
        places.reserve(failures.size());
        for (const Failure& failure : failures) places.push_back(failure.place);
        std::sort(places.begin(), places.end());
        // eraseAt() expects ascending places, and each place once keeps it from dropping a
        // neighbour for the same failure.
        places.erase(std::unique(places.begin(), places.end()), places.end());
        if (frame.kind == Frame::Kind::List) static_cast<const ListShape*>(frame.shape)->eraseAt(frame.container, places);
        if (frame.kind == Frame::Kind::Map) static_cast<const MapShape*>(frame.shape)->eraseAt(frame.container, places);
        return;
    }
    // Failures are in the order read, not in field order: if field 4 failed first and field 1
    // later, the error of field 1 is the one passed on.
    auto first = std::min_element(failures.begin(), failures.end(),
                                  [](const Failure& a, const Failure& b) { return a.place < b.place; });
    fail(std::move(first->error));
}

// The container and shape are stored untyped, and `kind` alone decides what they are cast back to.
// Both are kept by address, so they must outlive the frame.
void RecordBuilder::push(Frame::Kind kind, void* container, const void* shape) {
    Frame& frame = _frames.emplace_back();
    frame.kind = kind;
    frame.container = container;
    frame.shape = shape;
}

void RecordBuilder::openList(void* list, const ListShape& shape) { push(Frame::Kind::List, list, &shape); }

void RecordBuilder::openMap(void* map, const MapShape& shape) { push(Frame::Kind::Map, map, &shape); }

void RecordBuilder::openRecord(void* record, const RecordShape& shape) { push(Frame::Kind::Record, record, &shape); }

// The refusal is counted at once, but the failure of an object or array is recorded only when it
// closes, since the message quotes the whole value. A caller comparing refusals() before and after
// a take therefore sees it in time.
void RecordBuilder::refuse(ValueEvent& event, const char* type) {
    ++_refusals;
    if (event.kind == Node::Kind::Null) return refuseNull(type);
    startCapture(event, nullptr, type);
}

void RecordBuilder::refuseNull(const char* type) {
    ++_refusals;
    fail({std::string("Can't assign null to an instance of type ") + type, ""});
}

// Keeps the address of `out` until the value is complete, which for an object or array is at its
// close, so `out` must stay where it is until then.
void RecordBuilder::raw(RawJson& out, ValueEvent& event) { startCapture(event, &out, nullptr); }

void RecordBuilder::startCapture(ValueEvent& event, RawJson* raw, const char* refusedType) {
    _capture = std::make_unique<Capture>();
    _capture->raw = raw;
    _capture->refusedType = refusedType;
    capture(event);
}

// Adds one event to the collected value. A container start returns early because its value is not
// complete yet; a scalar outside any container is complete by itself and finishes the capture
// within the same event.
void RecordBuilder::capture(ValueEvent& event) {
    NodeBuilder& nodes = _capture->nodes;
    switch (event.kind) {
    case Node::Kind::Null: nodes.null(); break;
    case Node::Kind::Boolean: nodes.boolean(event.boolean); break;
    case Node::Kind::Integer: nodes.integer(event.integer); break;
    case Node::Kind::Unsigned: nodes.unsignedInteger(event.unsignedInteger); break;
    case Node::Kind::Float: nodes.floating(event.floating); break;
    case Node::Kind::String: nodes.string(event.text); break;
    case Node::Kind::Object:
        nodes.startObject();
        ++_capture->open;
        return;
    case Node::Kind::Array:
        nodes.startArray(event.items);
        ++_capture->open;
        return;
    }
    if (_capture->open == 0) finishCapture();
}

void RecordBuilder::finishCapture() {
    // Clearing `_capture` first sends the following events to the frames again, while `done` keeps
    // the node alive for the text made from it below. Captured containers push no frame, so fail()
    // still finds the member that held the value.
    std::unique_ptr<Capture> done = std::move(_capture);
    const Node& node = done->nodes.root;
    if (done->raw) {
        std::string written;
        Writer writer(written);
        // The parser already refused deeper nesting; this only guards the writer's recursion.
        if (!writeNode(writer, node, Reader::maxDepth)) return fail({nestedTooDeeply, ""});
        writer.flush();
        *done->raw = RawJson(std::move(written));
        return;
    }
    fail({"Can't assign value '" + quotedValue(node) + "' (type " + kindName(node.kind()) + ") to type " +
              done->refusedType,
          ""});
}

// Handles whole numbers only. For a 32-bit field, 3000000000 reads as 2147483647 and 7.0 reads as
// 7, while 7.5 gives nothing and leaves the refusal to the caller.
std::optional<int64_t> RecordBuilder::mendedInteger(const ValueEvent& event, const char* type, int64_t lowest,
                                                    int64_t highest) {
    if (!mending()) return std::nullopt;
    int64_t whole = 0;
    std::string written;
    switch (event.kind) {
    case Node::Kind::Integer:
        whole = std::clamp(event.integer, lowest, highest);
        written = std::to_string(event.integer);
        break;
    case Node::Kind::Unsigned:
        whole = highest;
        written = std::to_string(event.unsignedInteger);
        break;
    case Node::Kind::Float: {
        const double n = event.floating;
        if (!std::isfinite(n) || n != std::trunc(n)) return std::nullopt;
        // Compared as doubles: the ends of a 64-bit range do not all convert back exactly.
        whole = n <= static_cast<double>(lowest) ? lowest : n >= static_cast<double>(highest) ? highest : static_cast<int64_t>(n);
        NodeBuilder nodes;
        nodes.floating(n);
        written = quotedValue(nodes.root);
        break;
    }
    default: return std::nullopt;
    }
    _mends->push_back({pathHere(),
                       "Can't assign value '" + written + "' (type " + kindName(event.kind) + ") to type " + type,
                       "it reads as " + std::to_string(whole), false});
    return whole;
}

// Builds the path from each open frame's current place, for mends, which are noted before any
// frame closes. A map key is written as a quoted JSON string, giving for example $.items[2]["a
// b"].
std::string RecordBuilder::pathHere() const {
    std::string path = "$";
    for (const Frame& frame : _frames) {
        switch (frame.kind) {
        case Frame::Kind::List: path += "[" + std::to_string(frame.place) + "]"; break;
        case Frame::Kind::Record:
            path += "." + std::string((*static_cast<const RecordShape*>(frame.shape))[frame.place].name);
            break;
        case Frame::Kind::Map:
            path += "[";
            Writer(path).string(static_cast<const MapShape*>(frame.shape)->keyAt(frame.container, frame.place));
            path += "]";
            break;
        }
    }
    return path;
}

// Charges an error to the member being read in the innermost frame. With no frame open, the root
// itself did not fit, and that is an error even while mending.
void RecordBuilder::fail(ReadError error) {
    if (_frames.empty()) {
        _rootError = std::move(error);
        return;
    }
    Frame& frame = _frames.back();
    if (mending()) {
        // A record's field was given back its value by its take; list items and map entries go at the close.
        const char* outcome = frame.kind == Frame::Kind::List  ? "the element is left out"
                              : frame.kind == Frame::Kind::Map ? "the entry is left out"
                                                               : "the field keeps its default";
        _mends->push_back({pathHere() + error.path, std::move(error.message), outcome, true});
        // The error is left empty because close() uses only the place of a mended failure, to
        // erase the item or entry.
        if (frame.kind != Frame::Kind::Record) _failures.push_back({_frames.size() - 1, frame.place, ReadError{}});
        return;
    }
    switch (frame.kind) {
    case Frame::Kind::List:
        error.path.insert(0, "[" + std::to_string(frame.place) + "]");
        // Later items have higher places and could not be the first failure, so value() skips
        // them. Mending returns above and never sets this, so there the remaining items are still
        // read.
        frame.failed = true;
        break;
    case Frame::Kind::Record:
        error.path.insert(0, "." + std::string((*static_cast<const RecordShape*>(frame.shape))[frame.place].name));
        break;
    case Frame::Kind::Map: {
        std::string quoted;
        Writer(quoted).string(static_cast<const MapShape*>(frame.shape)->keyAt(frame.container, frame.place));
        error.path.insert(0, "[" + quoted + "]");
        break;
    }
    }
    _failures.push_back({_frames.size() - 1, frame.place, std::move(error)});
}

}  // namespace engine::json
