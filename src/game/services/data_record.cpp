/*
 * Turns the back end's loosely typed data into plain records and reads them back by key with
 * checked types. Conversion is recursive: a map becomes a record, a list becomes a list of values,
 * and each member passes through one visitor that picks the stored kind. The getters rely on that
 * choice, above all on whole doubles having become 64-bit integers. Missing keys and empty values
 * take the same path to a default, while a wrong kind throws with the key in its message.
 */
#include "game/services/data_record.h"

#include <cmath>
#include <limits>

#include "game/services/backend_data.h"

namespace tarnwick {
namespace {

// Declared ahead because lists and maps convert their members through it, and it in turn converts
// nested lists and maps.
DataValue Convert(const BackendValue& value);

DataValue::List ConvertList(const auto& elements) {
    DataValue::List list;
    list.reserve(elements.size());
    // Wrapping each element in a BackendValue lets lists of different element types share the one
    // conversion.
    for (const auto& element : elements) list.push_back(Convert(BackendValue(element)));
    return list;
}

DataRecord ConvertMap(const BackendMap& map) {
    DataRecord record;
    for (const auto& [key, member] : map) record.Set(key, Convert(member));
    return record;
}

/// JSON's numbers arrive as doubles: one that is whole and fits reads as a whole number again.
DataValue Number(double value) {
    // Just under the 64-bit limit of about 9.223e18, so the cast below cannot overflow, which
    // would be undefined.
    constexpr double kLimit = 9.2e18;
    // 3.0 becomes the integer 3, while 3.5 and 1e19 stay doubles. Infinities and NaN fail the
    // first test and stay doubles too.
    if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < kLimit) {
        return {static_cast<std::int64_t>(value)};
    }
    return {value};
}

DataValue Convert(const BackendValue& value) {
    return std::visit(
        [](const auto& held) -> DataValue {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>) {
                return {held};
            } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
                return {static_cast<std::int64_t>(held)};
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                return Number(static_cast<double>(held));
            } else if constexpr (std::is_same_v<T, BackendDate>) {
                // A date is kept as its text, so GetString reads it and the number getters throw.
                return {held.Text()};
            } else if constexpr (std::is_same_v<T, BackendDataPtr>) {
                // A null pointer becomes an empty value, which the getters treat like a missing
                // key.
                if (!held) return {};
                return {std::make_shared<const DataRecord>(ConvertMap(held->BaseData()))};
            } else if constexpr (std::is_same_v<T, std::shared_ptr<BackendMap>>) {
                if (!held) return {};
                return {std::make_shared<const DataRecord>(ConvertMap(*held))};
            } else {
                // What remains are the pointers to lists, whatever their element type.
                if (!held) return {};
                return {std::make_shared<const DataValue::List>(ConvertList(*held))};
            }
        },
        value.kind);
}

template <typename Whole>
Whole WholeNumber(const DataValue* value, const std::string& key) {
    if (!value || std::holds_alternative<std::monostate>(value->kind)) return 0;
    if (const auto* number = std::get_if<std::int64_t>(&value->kind)) {
        // For a 32-bit read, 3000000000 is above the maximum of 2147483647 and throws instead of
        // wrapping to a negative number.
        if (*number >= std::numeric_limits<Whole>::min() && *number <= std::numeric_limits<Whole>::max()) {
            return static_cast<Whole>(*number);
        }
        throw DataRecord::WrongKind(key + " does not fit");
    }
    throw DataRecord::WrongKind(key + " is not a whole number");
}

}  // namespace

DataRecord DataRecord::FromBackendData(const BackendData& data) { return ConvertMap(data.BaseData()); }

const DataValue* DataRecord::Find(const std::string& key) const { return values.Find(key); }

template <typename T>
const T* DataRecord::Expect(const std::string& key, const char* kindName) const {
    // Null means absent or empty, and the caller supplies its own default. Otherwise the pointer
    // leads into this record's storage, so the getters copy from it at once.
    const DataValue* value = Find(key);
    if (!value || std::holds_alternative<std::monostate>(value->kind)) return nullptr;
    const T* held = std::get_if<T>(&value->kind);
    if (!held) throw WrongKind(key + " is not " + kindName);
    return held;
}

std::optional<std::string> DataRecord::GetString(const std::string& key) const {
    const auto* text = Expect<std::string>(key, "a text");
    return text ? std::optional(*text) : std::nullopt;
}

std::int32_t DataRecord::GetInt(const std::string& key) const { return WholeNumber<std::int32_t>(Find(key), key); }

std::int64_t DataRecord::GetLong(const std::string& key) const { return WholeNumber<std::int64_t>(Find(key), key); }

double DataRecord::GetDouble(const std::string& key) const {
    const DataValue* value = Find(key);
    if (value) {
        // Conversion stores 2.0 as the integer 2, so a fractional field may hold either kind.
        // Without this step such a value would throw below.
        if (const auto* whole = std::get_if<std::int64_t>(&value->kind)) return static_cast<double>(*whole);
    }
    const auto* number = Expect<double>(key, "a number");
    return number ? *number : 0;
}

bool DataRecord::GetBoolean(const std::string& key) const {
    const auto* flag = Expect<bool>(key, "a flag");
    return flag && *flag;
}

std::shared_ptr<const DataRecord> DataRecord::GetRecord(const std::string& key) const {
    const auto* record = Expect<std::shared_ptr<const DataRecord>>(key, "a record");
    return record ? *record : nullptr;
}

std::vector<DataRecord> DataRecord::GetRecordList(const std::string& key) const {
    const auto* list = Expect<std::shared_ptr<const DataValue::List>>(key, "a list");
    std::vector<DataRecord> records;
    if (!list) return records;
    for (const DataValue& element : **list) {
        const auto* record = std::get_if<std::shared_ptr<const DataRecord>>(&element.kind);
        // An empty element throws here, though an empty value under the key itself reads as an
        // empty list.
        if (!record || !*record) throw WrongKind(key + " holds something other than records");
        // Copies the record, but its nested records and lists stay shared, which is harmless as
        // they are const.
        records.push_back(**record);
    }
    return records;
}

std::vector<std::string> DataRecord::GetStringList(const std::string& key) const {
    const auto* list = Expect<std::shared_ptr<const DataValue::List>>(key, "a list");
    std::vector<std::string> texts;
    if (!list) return texts;
    for (const DataValue& element : **list) {
        const auto* text = std::get_if<std::string>(&element.kind);
        if (!text) throw WrongKind(key + " holds something other than texts");
        texts.push_back(*text);
    }
    return texts;
}

}  // namespace tarnwick
