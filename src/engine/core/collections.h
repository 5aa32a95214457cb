#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tarnwick {

/// The position of the first equal item, or -1.
int IndexOf(const auto& items, const auto& value) {
    int index = 0;
    for (const auto& item : items) {
        if (item == value) return index;
        ++index;
    }
    return -1;
}

bool Contains(const auto& items, const auto& value) { return IndexOf(items, value) >= 0; }

int Count(const auto& items) { return static_cast<int>(std::size(items)); }

/// Appends `value` unless it is there already; true when it was added.
template <class T>
bool AddUnique(std::vector<T>& items, const std::type_identity_t<T>& value) {
    if (Contains(items, value)) return false;
    items.push_back(value);
    return true;
}

/// Removes the first equal item; true when there was one.
template <class T>
bool Remove(std::vector<T>& items, const std::type_identity_t<T>& value) {
    const int index = IndexOf(items, value);
    if (index >= 0) items.erase(items.begin() + index);
    return index >= 0;
}

/// A small map that keeps insertion order, for when that order reaches a file, the wire or a sequence of calls.
/// Lookups are linear, and adding or removing moves the entries.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

    const Value* Find(const Key& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("the key is not in the map");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, Value{}).second;
    }

    bool Remove(Key key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { entries.clear(); }

    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace tarnwick
