#pragma once
// A document written again and again with most of it as it was (a learner's file after one lesson):
// each record of one kind is kept as its text beside the tape of the value it was written from
// (ValueTape.h). Where a record still matches its tape, the kept text takes its place, neither
// written nor copied again. The match is of content, so every change shows in the next text: a field
// set in place, an entry added to a list or taken out, a nested record replaced or changed. Between
// writes the kept texts lie in one text of the whole document, so that unchanged neighbours, and the
// text between them, come back as one piece.

#include <cstdint>
#include <cstring>
#include <functional>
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
        _placed.swap(_placedBefore);
        _placed.clear();
        _keptPlaced = 0;
        {
            Writer writer(_fresh, *this);
            writer.value(document);
        }
        if (_keptPlaced != _kept.size()) {
            std::erase_if(_kept, [this](const auto& entry) { return entry.second.lastWrite != _writes; });
        }
        _pieces.clear();
        size_t from = 0;
        for (const Placed& placed : _placed) {
            const std::string_view lead = std::string_view(_fresh).substr(from, placed.at - from);
            const Kept& kept = *placed.kept;
            if (kept.joined && lead == kept.lead) {
                // The joined text has this very lead before the kept text.
                add(std::string_view(kept.text.data() - lead.size(), lead.size() + kept.text.size()));
            } else {
                if (!lead.empty()) add(lead);
                add(kept.text);
            }
            from = placed.at;
        }
        if (_fresh.size() > from) add(std::string_view(_fresh).substr(from));
        if (_pieces.size() > mostPieces) joinUp();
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
        // Most writes place the same records in the same order as the write before.
        const size_t index = _placed.size();
        Kept& kept = index < _placedBefore.size() && _placedBefore[index].record == record
                         ? *_placedBefore[index].kept
                         : _kept[record];
        if (kept.lastWrite != _writes) ++_keptPlaced;
        if (kept.lastWrite == 0 || !kept.tape.matches(part)) {
            kept.own.clear();
            Writer(kept.own).value(part);
            kept.text = kept.own;
            kept.joined = false;
            kept.tape.lay(part);
        }
        kept.lastWrite = _writes;
        writer.flush();
        _placed.push_back({_fresh.size(), record, &kept});
    }

private:
    struct Kept {
        ValueTape tape;
        // In the joined text, or in `own` when written since it was last joined up.
        std::string_view text;
        std::string own;
        bool joined = false;
        // What came before the text in the joined text since the last kept text (or the start), kept
        // here so that telling it unchanged reads no part of the joined text.
        std::string lead;
        // The write that last placed it; 0 before its text is first made.
        uint64_t lastWrite = 0;
    };
    // Where in the fresh text a kept text goes.
    struct Placed {
        size_t at;
        const void* record;
        Kept* kept;
    };

    // Each piece costs the system a little on every write, and joining them up costs a copy of the
    // whole text once: pieces of texts written since are let grow to this many.
    static constexpr size_t mostPieces = 64;

    // A piece that goes on where the last one ends, in memory or in the joined text's bytes, makes
    // the last one longer: unchanged neighbours come back as one piece of the joined text.
    void add(std::string_view piece) {
        if (_pieces.empty()) {
            if (_joined.starts_with(piece)) {
                _pieces.emplace_back(_joined.data(), piece.size());
            } else {
                _pieces.push_back(piece);
            }
            return;
        }
        std::string_view& last = _pieces.back();
        if (last.data() + last.size() == piece.data() || joinedGoesOn(last, piece)) {
            last = std::string_view(last.data(), last.size() + piece.size());
        } else {
            _pieces.push_back(piece);
        }
    }

    // Whether `last` is part of the joined text and the joined text goes on with `piece` after it.
    bool joinedGoesOn(std::string_view last, std::string_view piece) const {
        const std::less_equal<const char*> notAfter;
        const char* begin = _joined.data();
        const char* end = begin + _joined.size();
        const char* at = last.data() + last.size();
        return notAfter(begin, last.data()) && notAfter(at, end) && piece.size() <= static_cast<size_t>(end - at) &&
               std::memcmp(at, piece.data(), piece.size()) == 0;
    }

    // The text becomes one piece, and every kept text a part of it.
    void joinUp() {
        size_t size = 0;
        for (const std::string_view piece : _pieces) size += piece.size();
        std::string joined;
        joined.reserve(size);
        for (const std::string_view piece : _pieces) joined += piece;
        _joined = std::move(joined);
        // Each kept text lies where the fresh text places it, after the kept texts placed before it.
        size_t before = 0, from = 0;
        for (const Placed& placed : _placed) {
            Kept& kept = *placed.kept;
            const size_t length = kept.text.size();
            kept.text = std::string_view(_joined).substr(placed.at + before, length);
            kept.joined = true;
            kept.lead.assign(_fresh, from, placed.at - from);
            before += length;
            from = placed.at;
        }
        for (auto& [record, kept] : _kept) std::string().swap(kept.own);
        _pieces.assign(1, _joined);
    }

    // Map nodes stay where they are, so the pieces that point into their texts hold while others come and go.
    std::unordered_map<const void*, Kept> _kept;
    std::string _fresh;
    std::vector<Placed> _placed;
    // The placings of the write before, whose kept records are all still there.
    std::vector<Placed> _placedBefore;
    // How many kept records this write has placed so far.
    size_t _keptPlaced = 0;
    // The whole text as it was at the last joining up.
    std::string _joined;
    std::vector<std::string_view> _pieces;
    uint64_t _writes = 0;
};

}  // namespace engine::json
