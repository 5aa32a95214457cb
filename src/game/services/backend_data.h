#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/collections.h"

namespace tarnwick {

class BackendData;
struct BackendValue;

/// Members in the order they were added; that order reaches the JSON text.
using BackendMap = OrderedMap<std::string, BackendValue>;
using BackendList = std::vector<BackendValue>;
using BackendDataPtr = std::shared_ptr<BackendData>;

/// A point in time, to the second, in UTC.
struct BackendDate {
    std::int64_t secondsSinceEpoch = 0;
    /// "2024-03-05T14:07:09Z"
    std::string Text() const;
};

/// A JSON-like value that keeps its kind. Records, maps and lists are held by pointer: one that is added stays shared
/// with whoever added it.
struct BackendValue {
    using Kind = std::variant<std::monostate, std::string, bool, std::int32_t, std::int64_t, float, double, BackendDate,
                              BackendDataPtr, std::shared_ptr<BackendMap>, std::shared_ptr<BackendList>,
                              std::shared_ptr<std::vector<BackendDataPtr>>, std::shared_ptr<std::vector<std::string>>,
                              std::shared_ptr<std::vector<bool>>, std::shared_ptr<std::vector<std::int32_t>>,
                              std::shared_ptr<std::vector<std::int64_t>>, std::shared_ptr<std::vector<float>>,
                              std::shared_ptr<std::vector<double>>>;
    Kind kind;

    BackendValue() = default;
    // The constraint keeps a BackendValue, which no Kind is made from, to the copy and move constructors.
    // NOLINTBEGIN(bugprone-forwarding-reference-overload)
    template <typename T>
    requires std::is_constructible_v<Kind, T&&> BackendValue(T&& value) : kind(std::forward<T>(value)) {}
    // NOLINTEND(bugprone-forwarding-reference-overload)
    BackendValue(const char* text) : kind(std::string(text)) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(kind); }
    template <typename T>
    const T* As() const {
        return std::get_if<T>(&kind);
    }
};

/// A record of the back end: a map from names to values, with getters that convert only where their rules allow.
class BackendData {
public:
    BackendData() = default;
    /// Copies the top-level map; nested values stay shared.
    explicit BackendData(BackendMap map) : baseData(std::move(map)) {}
    /// A JSON text that reads as an object gives its members; none, or another value, an empty record. A bad escape or
    /// nesting past the reader's depth throws.
    explicit BackendData(const std::optional<std::string>& json);
    virtual ~BackendData() = default;
    BackendData(const BackendData&) = default;
    BackendData& operator=(const BackendData&) = default;

    const BackendMap& BaseData() const { return baseData; }
    BackendMap& BaseData() { return baseData; }
    bool ContainsKey(const std::string& key) const { return baseData.Contains(key); }
    std::string JSON() const;
    virtual std::string ToString() const { return JSON(); }

    std::optional<std::string> GetString(const std::string& key) const;
    std::optional<bool> GetBoolean(const std::string& key) const;
    // The number getters give 0 for a missing or none entry, and none where a value does not convert.
    std::optional<std::int32_t> GetInt(const std::string& key) const;
    std::optional<std::int64_t> GetLong(const std::string& key) const;
    std::optional<std::int64_t> GetNumber(const std::string& key) const { return GetLong(key); }
    std::optional<float> GetFloat(const std::string& key) const;
    std::optional<double> GetDouble(const std::string& key) const;
    /// A record as it is, or a new one over a copy of a plain map.
    BackendDataPtr GetObject(const std::string& key) const;
    std::shared_ptr<std::vector<std::string>> GetStringList(const std::string& key) const;
    // A list read from JSON is converted element by element; an element that is not a number, or does not fit,
    // throws.
    std::shared_ptr<std::vector<std::int32_t>> GetIntList(const std::string& key) const;
    std::shared_ptr<std::vector<double>> GetDoubleList(const std::string& key) const;

protected:
    BackendMap baseData;

private:
    const BackendValue* Find(const std::string& key) const { return baseData.Find(key); }
};

/// A record that is being written. Every adder but `AddJSONStringAsObject` wants a new name and throws
/// std::invalid_argument for one the record holds, leaving it unchanged.
class BackendRequestData : public BackendData {
public:
    BackendRequestData() = default;
    explicit BackendRequestData(BackendMap map) : BackendData(std::move(map)) {}
    /// The text must read as an object.
    explicit BackendRequestData(const std::string& json);
    /// A deep copy through the record's JSON text: nested records become maps, numbers 64-bit floats.
    static BackendRequestData CopyOf(const BackendData& data);

    BackendRequestData& AddString(const std::string& name, std::string value) { return Add(name, std::move(value)); }
    BackendRequestData& AddBoolean(const std::string& name, bool value) { return Add(name, value); }
    BackendRequestData& AddNumber(const std::string& name, std::int32_t value) { return Add(name, value); }
    BackendRequestData& AddNumber(const std::string& name, std::int64_t value) { return Add(name, value); }
    BackendRequestData& AddNumber(const std::string& name, float value) { return Add(name, value); }
    BackendRequestData& AddNumber(const std::string& name, double value) { return Add(name, value); }
    /// Stored as its text in UTC to the minute: "2024-03-05T14:07Z".
    BackendRequestData& AddDate(const std::string& name, BackendDate value);
    BackendRequestData& AddObject(const std::string& name, BackendDataPtr value) { return Add(name, std::move(value)); }
    BackendRequestData& AddStringList(const std::string& name, std::shared_ptr<std::vector<std::string>> value) {
        return Add(name, std::move(value));
    }
    BackendRequestData& Add(const std::string& name, BackendValue value);
    /// Replaces an entry of that name in its place, with what the text reads as (none for none).
    BackendRequestData& AddJSONStringAsObject(const std::string& name, const std::optional<std::string>& json);
};

/// A message record; its entry "scriptName" names its type.
class BackendObject : public BackendRequestData {
public:
    BackendObject() = default;
    explicit BackendObject(const std::string& type) { AddString("scriptName", type); }
    explicit BackendObject(BackendMap map) : BackendRequestData(std::move(map)) {}
    static BackendObject CopyOf(const BackendData& data);
    /// The text must read as a JSON object; anything else throws std::invalid_argument.
    static BackendObject FromJson(const std::optional<std::string>& json);

    std::optional<std::string> Type() const { return GetString("scriptName"); }
};

}  // namespace tarnwick
