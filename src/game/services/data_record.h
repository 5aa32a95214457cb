#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/collections.h"

namespace tarnwick {

class BackendData;
class DataRecord;

/// One value of a record: a text, a whole or a fractional number, a flag, a nested record or a list.
struct DataValue {
    using List = std::vector<DataValue>;
    std::variant<std::monostate, std::string, std::int64_t, double, bool, std::shared_ptr<const DataRecord>,
                 std::shared_ptr<const List>>
        kind;
};

/// A record of the back end, by key. A missing key reads as none for a text, 0 for a number, false for a flag and
/// empty for a list; a value of another kind than the getter reads throws `DataRecord::WrongKind`, as does a number
/// that does not fit or is not whole.
class DataRecord {
public:
    struct WrongKind : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// The record's members, converted: numbers that are whole stay whole, nested records and lists follow.
    static DataRecord FromBackendData(const BackendData& data);

    std::optional<std::string> GetString(const std::string& key) const;
    std::int32_t GetInt(const std::string& key) const;
    std::int64_t GetLong(const std::string& key) const;
    double GetDouble(const std::string& key) const;
    bool GetBoolean(const std::string& key) const;
    /// None where the key is missing.
    std::shared_ptr<const DataRecord> GetRecord(const std::string& key) const;
    std::vector<DataRecord> GetRecordList(const std::string& key) const;
    std::vector<std::string> GetStringList(const std::string& key) const;
    bool Contains(const std::string& key) const { return values.Contains(key); }

    void SetString(const std::string& key, std::string value) { values[key] = {std::move(value)}; }
    void SetNumber(const std::string& key, std::int64_t value) { values[key] = {value}; }
    void SetNumber(const std::string& key, double value) { values[key] = {value}; }
    void Set(const std::string& key, DataValue value) { values[key] = std::move(value); }

private:
    const DataValue* Find(const std::string& key) const;
    template <typename T>
    const T* Expect(const std::string& key, const char* kindName) const;

    OrderedMap<std::string, DataValue> values;
};

}  // namespace tarnwick
