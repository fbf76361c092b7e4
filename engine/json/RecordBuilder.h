#pragma once
// Fills records straight from the parser's events, with no document tree in between. Each open
// object or array is a frame that knows where its members go; the templates of Reader.h describe
// each type to it through the small tables below.
//
// A failed member does not end the read at once: a later member of the same name replaces it (and
// its failure), so failures wait in their object until it closes, and the first one in field or map
// order is the one reported, as a tree walk would find it. Syntax errors always win, so the text is
// read to its end.
//
// Mending, the builder instead mends every member that does not fit where it stands, in the same one
// pass: an integral number that is out of its field's range or written with a fraction part takes
// the nearest whole value the field holds, and any other value is left out (a field keeps the value
// it had, a list item or map entry is dropped). Each mend is noted with its path.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/Node.h"
#include "engine/json/Result.h"

namespace engine::json {

class NodeBuilder;
class RawJson;
class RecordBuilder;
class Scanner;

// A scalar, or the start of an object or array. `text` is a string's text, there only during the event.
struct ValueEvent {
    Node::Kind kind = Node::Kind::Null;
    bool boolean = false;
    int64_t integer = 0;
    uint64_t unsignedInteger = 0;
    double floating = 0;
    std::string_view text{};
    // An array's text from its first item on.
    std::string_view items{};

    bool isNumber() const { return kind == Node::Kind::Integer || kind == Node::Kind::Unsigned || kind == Node::Kind::Float; }
    double asDouble() const;
    // How many items an array holds, when that is quickly seen; 0 otherwise.
    size_t expectedItems() const;
};

// Gives the freshly made value at `target` the event's value, or reports why it cannot.
using TakeValue = void (*)(RecordBuilder&, void* target, ValueEvent& event);

struct ListShape {
    void* (*append)(void* list);
    TakeValue takeItem;
    // Drops the items at these places (ascending).
    void (*eraseAt)(void* list, const std::vector<size_t>& places);
};

struct MapShape {
    // The fresh value for the key (a repeated key keeps its place), and that place.
    void* (*entry)(void* map, std::string_view key, size_t& position);
    const std::string& (*keyAt)(const void* map, size_t position);
    TakeValue takeItem;
    // Drops the entries at these places (ascending).
    void (*eraseAt)(void* map, const std::vector<size_t>& places);
};

struct RecordField {
    std::string_view name;
    std::ptrdiff_t offset;
    // Replaces the field's constructor value.
    TakeValue take;
    // The constructor's value is what a fresh value of the field's type would be.
    bool holdsFreshValue = false;
    // Reads the field straight from the text (DirectRead.h); false when the builder is to read the document.
    bool (*readDirectly)(Scanner& scanner, void* target, int depth, bool holdsFreshValue) = nullptr;
};
using RecordShape = std::vector<RecordField>;

// Whether the record field at `place` still holds its constructor's value, a fresh one, so that a member
// read into it can fill it where it stands; `given` holds a bit for each of the first 64 fields read
// so far, and gains this one's. A field past the first 64 is never taken for untouched.
inline bool holdsFreshValueStill(const RecordField& field, size_t place, uint64_t& given) {
    const uint64_t bit = place < 64 ? uint64_t{1} << place : 0;
    const bool fresh = field.holdsFreshValue && bit != 0 && (given & bit) == 0;
    given |= bit;
    return fresh;
}

// A member that did not fit and how it was mended.
struct ReadMend {
    // e.g. "$.userProfile.firstName"
    std::string path;
    // Why it did not fit, as a strict read would have said.
    std::string reason;
    // What became of it, e.g. "it reads as 7".
    std::string outcome;
    // Left out, rather than read as another value.
    bool dropped = false;
};

class RecordBuilder {
public:
    // Reads `text` into the fresh value at `root`; the reason when it cannot. With `mends`, members that
    // do not fit are mended and noted there, and only syntax or a root that does not fit is an error.
    static std::optional<ReadError> fill(std::string_view text, void* root, TakeValue takeRoot,
                                         std::vector<ReadMend>* mends = nullptr);

    bool mending() const { return _mends != nullptr; }
    // The record field being read holds its constructor's value, which is what a fresh one would be.
    bool memberHoldsFreshValue() const { return _memberHoldsFreshValue; }
    // Values refused so far: a take that raised it refused its value.
    size_t refusals() const { return _refusals; }
    // While mending, the whole number an integral `event` stands for, brought into [lowest, highest],
    // noted as a mend; none when it is no integral number or not mending.
    std::optional<int64_t> mendedInteger(const ValueEvent& event, const char* type, int64_t lowest, int64_t highest);

    void openList(void* list, const ListShape& shape);
    void openMap(void* map, const MapShape& shape);
    void openRecord(void* record, const RecordShape& shape);
    // The value does not fit the type: null gets its own text, other values are quoted.
    void refuse(ValueEvent& event, const char* type);
    void refuseNull(const char* type);
    void raw(RawJson& out, ValueEvent& event);

private:
    friend class RecordEvents;

    struct Frame {
        enum class Kind : uint8_t { List, Map, Record } kind = Kind::List;
        void* container = nullptr;
        const void* shape = nullptr;
        // The member now being read: where it goes (none: skipped) and its place.
        void* target = nullptr;
        TakeValue take = nullptr;
        size_t place = 0;
        size_t count = 0;
        // Lists: an item failed and the rest is skipped.
        bool failed = false;
        // Records: the first 64 fields given so far, one bit each.
        uint64_t given = 0;
    };

    // A member that failed: of which open frame, at which place, with its path.
    struct Failure {
        size_t frame = 0;
        size_t place = 0;
        ReadError error;
    };

    // A value being collected whole: a raw member, or one quoted in a refusal.
    struct Capture;

    RecordBuilder(void* root, TakeValue takeRoot, std::vector<ReadMend>* mends);
    ~RecordBuilder();

    // The parser's events.
    void value(ValueEvent& event);
    bool open(Node::Kind kind, std::string_view items = {});
    void key(std::string_view name);
    // The name of the record field that usually comes next, if a record is being read, and the event
    // that it came.
    std::string_view expectedKey() const;
    void keyAsExpected();
    void close();
    void push(Frame::Kind kind, void* container, const void* shape);
    // The member being read is the record's field at `place`.
    void field(Frame& frame, size_t place);
    // A member read again replaces the one of its place that failed.
    void replaceFailure(const Frame& frame);
    void fail(ReadError error);
    void startCapture(ValueEvent& event, RawJson* raw, const char* refusedType);
    void finishCapture();
    void capture(ValueEvent& event);
    // Where the member being read lies, from the document's root.
    std::string pathHere() const;

    void* _root;
    TakeValue _takeRoot;
    std::optional<ReadError> _rootError;
    std::vector<Frame> _frames;
    // The failed members of the open frames, the innermost frame's last.
    std::vector<Failure> _failures;
    // Open containers of a value skipped whole.
    int _skipping = 0;
    std::unique_ptr<Capture> _capture;
    int _depth = 0;
    std::vector<ReadMend>* _mends = nullptr;
    size_t _refusals = 0;
    bool _memberHoldsFreshValue = false;
};

inline std::string_view RecordBuilder::expectedKey() const {
    if (_skipping > 0 || _capture || _frames.empty() || _frames.back().kind != Frame::Kind::Record) return {};
    const Frame& frame = _frames.back();
    const auto& fields = *static_cast<const RecordShape*>(frame.shape);
    return frame.count < fields.size() ? fields[frame.count].name : std::string_view{};
}

}  // namespace engine::json
