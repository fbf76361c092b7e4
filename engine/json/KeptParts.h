#pragma once
// A document written again and again with most of it as it was (a learner's file after one lesson):
// each record of one kind is kept as its text beside the tape of the value it was written from
// (ValueTape.h). Where a record still matches its tape, the kept text takes its place, neither
// written nor copied again. The match is of content, so every change shows in the next text: a field
// set in place, an entry added to a list or taken out, a nested record replaced or changed.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/json/Traits.h"
#include "engine/json/ValueTape.h"
#include "engine/json/Writer.h"

namespace engine::json {

template <Record Part>
class KeptParts final : public PartKeeper {
public:
    KeptParts() : PartKeeper(std::type_identity<Part>{}) {}
    KeptParts(const KeptParts&) = delete;
    KeptParts& operator=(const KeptParts&) = delete;

    // The document's text as pieces to be taken in order, the same text as a Writer's; they hold
    // until the next write. A kept record that the document no longer holds is let go.
    template <class T>
    const std::vector<std::string_view>& write(const T& document) {
        ++_writes;
        _fresh.clear();
        _placed.clear();
        {
            Writer writer(_fresh, *this);
            writer.value(document);
        }
        std::erase_if(_kept, [this](const auto& entry) { return entry.second.lastWrite != _writes; });
        _pieces.clear();
        size_t from = 0;
        for (const auto& [at, text] : _placed) {
            if (at > from) _pieces.emplace_back(_fresh.data() + from, at - from);
            _pieces.push_back(text);
            from = at;
        }
        if (_fresh.size() > from) _pieces.emplace_back(_fresh.data() + from, _fresh.size() - from);
        return _pieces;
    }

    // The document's text whole, from the same kept parts.
    template <class T>
    std::string text(const T& document) {
        const std::vector<std::string_view>& pieces = write(document);
        size_t size = 0;
        for (const std::string_view piece : pieces) size += piece.size();
        std::string whole;
        whole.reserve(size);
        for (const std::string_view piece : pieces) whole += piece;
        return whole;
    }

    void place(Writer& writer, const void* record) override {
        const Part& part = *static_cast<const Part*>(record);
        // Keyed by where the record lives; the tape, not the address, says whether the text still fits.
        Kept& kept = _kept[record];
        if (kept.lastWrite == 0 || !kept.tape.matches(part)) {
            kept.text.clear();
            Writer(kept.text).value(part);
            kept.tape.lay(part);
        }
        kept.lastWrite = _writes;
        writer.flush();
        _placed.emplace_back(_fresh.size(), kept.text);
    }

private:
    struct Kept {
        ValueTape tape;
        std::string text;
        // The write that last placed it; 0 before its text is first made.
        uint64_t lastWrite = 0;
    };

    // Map nodes stay where they are, so the pieces that point into their texts hold while others come and go.
    std::unordered_map<const void*, Kept> _kept;
    std::string _fresh;
    // Where in the fresh text each kept text goes.
    std::vector<std::pair<size_t, std::string_view>> _placed;
    std::vector<std::string_view> _pieces;
    uint64_t _writes = 0;
};

}  // namespace engine::json
