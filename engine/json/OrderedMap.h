#pragma once
// A map from text to values that iterates in insertion order, as the records' maps are written.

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

    bool contains(std::string_view key) const { return _index.find(key) != _index.end(); }

    iterator find(std::string_view key) {
        auto found = _index.find(key);
        return found == _index.end() ? end() : begin() + static_cast<std::ptrdiff_t>(found->second);
    }
    const_iterator find(std::string_view key) const {
        auto found = _index.find(key);
        return found == _index.end() ? end() : begin() + static_cast<std::ptrdiff_t>(found->second);
    }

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

    bool erase(std::string_view key) {
        auto found = _index.find(key);
        if (found == _index.end()) return false;
        eraseAt({found->second});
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
        for (size_t i = 0; i < _entries.size(); ++i) _index.emplace(_entries[i].first, i);
    }

    void clear() {
        _entries.clear();
        _index.clear();
    }

    void reserve(size_t count) {
        _entries.reserve(count);
        _index.reserve(count);
    }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    V& append(std::string key, V value) {
        _index.emplace(key, _entries.size());
        _entries.emplace_back(std::move(key), std::move(value));
        return _entries.back().second;
    }

    std::vector<value_type> _entries;
    std::unordered_map<std::string, size_t, TextHash, std::equal_to<>> _index;
};

}  // namespace engine::json
