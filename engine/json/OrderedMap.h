#pragma once
// A map from text to values that iterates in insertion order, as the records' maps are written. A
// small map is searched in order; an index by key is kept once the map is large enough for that to cost.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::json {

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class V>
class OrderedMap {
public:
    // Keys are const so that iteration cannot put the index out of step.
    using value_type = std::pair<const std::string, V>;
    using mapped_type = V;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = default;
    OrderedMap(OrderedMap&&) noexcept = default;
    // Const keys rule out assigning entries, so assignment swaps in a copy.
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries) insertOrAssign(entry.first, entry.second);
    }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool contains(std::string_view key) const { return find(key) != end(); }

    iterator find(std::string_view key) { return begin() + static_cast<std::ptrdiff_t>(placeOf(key)); }
    const_iterator find(std::string_view key) const { return begin() + static_cast<std::ptrdiff_t>(placeOf(key)); }

    V& at(std::string_view key) {
        auto found = find(key);
        if (found == end()) throw std::out_of_range("OrderedMap: no key " + std::string(key));
        return found->second;
    }
    const V& at(std::string_view key) const {
        auto found = find(key);
        if (found == end()) throw std::out_of_range("OrderedMap: no key " + std::string(key));
        return found->second;
    }

    // A new key goes last; an existing key keeps its place.
    V& operator[](std::string_view key) {
        auto found = find(key);
        if (found != end()) return found->second;
        return append(std::string(key), V{});
    }

    V& insertOrAssign(std::string_view key, V value) {
        auto found = find(key);
        if (found != end()) return found->second = std::move(value);
        return append(std::string(key), std::move(value));
    }

    // The entry of `key` and whether it is new: a new key goes last with an empty value, an existing
    // one keeps its place and value.
    std::pair<iterator, bool> tryEmplace(std::string_view key) {
        const size_t place = placeOf(key);
        if (place != size()) return {begin() + static_cast<std::ptrdiff_t>(place), false};
        append(std::string(key), V{});
        return {end() - 1, true};
    }

    bool erase(std::string_view key) {
        const size_t place = placeOf(key);
        if (place == size()) return false;
        eraseAt({place});
        return true;
    }

    // Drops the entries at these places (ascending), the rest keeping their order, in one sweep.
    void eraseAt(const std::vector<size_t>& places) {
        if (places.empty()) return;
        std::vector<value_type> kept;
        kept.reserve(_entries.size());
        size_t next = 0;
        for (size_t i = 0; i < _entries.size(); ++i) {
            if (next < places.size() && places[next] == i) {
                ++next;
                continue;
            }
            kept.emplace_back(std::move(_entries[i]));
        }
        _entries = std::move(kept);
        _index.clear();
        if (size() >= indexFrom) indexAll();
    }

    void clear() {
        _entries.clear();
        _index.clear();
    }

    void reserve(size_t count) {
        _entries.reserve(count);
        if (count >= indexFrom) _index.reserve(count);
    }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    static constexpr size_t indexFrom = 16;

    // The key's place, or size() when it is not here.
    size_t placeOf(std::string_view key) const {
        if (size() >= indexFrom) {
            auto found = _index.find(key);
            return found == _index.end() ? size() : found->second;
        }
        size_t place = 0;
        while (place < size() && _entries[place].first != key) ++place;
        return place;
    }

    void indexAll() {
        _index.reserve(size());
        for (size_t i = 0; i < size(); ++i) _index.emplace(_entries[i].first, i);
    }

    V& append(std::string key, V value) {
        _entries.emplace_back(std::move(key), std::move(value));
        if (size() == indexFrom) {
            indexAll();
        } else if (size() > indexFrom) {
            _index.emplace(_entries.back().first, size() - 1);
        }
        return _entries.back().second;
    }

    std::vector<value_type> _entries;
    std::unordered_map<std::string, size_t, TextHash, std::equal_to<>> _index;
};

}  // namespace engine::json
