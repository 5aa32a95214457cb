#pragma once

#include <map>
#include <string>

namespace tarnwick {

/// The values that a dialog edits, apart from the game's own until they are accepted. Enumerations are kept as their
/// numbers and flags as 0 or 1.
class DataModel {
public:
    /// Set whenever a value is added or changed, also when a later change brings it back.
    bool dirty = false;

    void Set(const std::string& key, int value) {
        const auto [place, added] = dict.try_emplace(key, value);
        if (!added && place->second == value) return;
        place->second = value;
        dirty = true;
    }
    void Set(const std::string& key, bool value) { Set(key, value ? 1 : 0); }
    bool Has(const std::string& key) const { return dict.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const {
        const auto place = dict.find(key);
        return place == dict.end() ? fallback : place->second;
    }
    bool GetBool(const std::string& key, bool fallback = false) const { return GetInt(key, fallback ? 1 : 0) != 0; }
    int IncrementIntClamped(const std::string& key, int amount, int min, int max) {
        const int value = GetInt(key) + amount;
        Set(key, value < min ? min : value > max ? max : value);
        return GetInt(key);
    }

private:
    std::map<std::string, int> dict;
};

}  // namespace tarnwick
