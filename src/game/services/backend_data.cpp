/*
 * Holds back-end records as ordered maps of typed values and converts them to and from JSON text.
 * The getters look a name up and either demand the exact kind, as for texts and flags, or convert
 * through `ConvertNumber` and `ConvertList`. Constructors that accept only an object, and the deep
 * copies, go through `ObjectMap`, which throws for any other text. The adders pass through `Add`,
 * which refuses a name already held, except for `AddJSONStringAsObject`. Nested records, maps and
 * lists are shared pointers, so copying a record copies just its top level.
 */
#include "game/services/backend_data.h"

#include <fmt/format.h>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "engine/text/numbers.h"
#include "game/services/backend_json.h"

namespace tarnwick {
namespace {

// `tm_year` counts from 1900 and `tm_mon` from 0, so callers add 1900 and 1 when they print the
// parts.
std::tm UtcParts(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    return parts;
}

/// The nearest whole number, halves to the even one; none when it does not fit `Integer`.
template <typename Integer>
std::optional<Integer> RoundToInteger(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = std::nearbyint(value);  // the default rounding mode sends halves to even
    // The upper bound of a 64-bit integer is not a double, so compare with the first value past it.
    constexpr double kBeyond = -static_cast<double>(std::numeric_limits<Integer>::min());
    // For a 32-bit integer the limits are -2147483648 and 2147483648: 2147483647.4 rounds to
    // 2147483647 and fits, while 2147483647.5 goes to the even 2147483648 and gives none. The
    // check must come before the cast, which is undefined for a value out of range.
    if (rounded < static_cast<double>(std::numeric_limits<Integer>::min()) || rounded >= kBeyond) return std::nullopt;
    return static_cast<Integer>(rounded);
}

/// The single getters' conversion of any stored value to a number of kind `Target`.
template <typename Target>
std::optional<Target> ConvertNumber(const BackendValue* value) {
    if (!value || value->IsNone()) return Target{0};
    return std::visit(
        [](const auto& held) -> std::optional<Target> {
            using T = std::decay_t<decltype(held)>;
            // `bool` is an arithmetic type as well, so it has to be picked out before the number
            // branch.
            if constexpr (std::is_same_v<T, bool>) {
                return Target(held ? 1 : 0);
            } else if constexpr (std::is_arithmetic_v<T>) {
                if constexpr (std::is_integral_v<Target>) {
                    if constexpr (std::is_integral_v<T>) {
                        // A stored 64-bit integer can be too big for a 32-bit getter: 5000000000
                        // gives none rather than a wrapped number.
                        if (held < std::numeric_limits<Target>::min() || held > std::numeric_limits<Target>::max()) {
                            return std::nullopt;
                        }
                        return static_cast<Target>(held);
                    } else {
                        return RoundToInteger<Target>(held);
                    }
                } else {
                    // Precision may be lost here without notice: a `float` keeps 24 significant
                    // bits, so 16777217 reads as 16777216.
                    return static_cast<Target>(held);
                }
            } else if constexpr (std::is_same_v<T, std::string>) {
                if constexpr (std::is_same_v<Target, std::int32_t>) {
                    return ParseInt(held);
                } else if constexpr (std::is_same_v<Target, std::int64_t>) {
                    return ParseInt64(held);
                } else if constexpr (std::is_same_v<Target, float>) {
                    return ParseFloat(held);
                } else {
                    return ParseDouble(held);
                }
            } else {
                // Dates, records, maps and lists do not convert. An empty value also compiles into
                // this branch, but was answered with 0 above.
                return std::nullopt;
            }
        },
        value->kind);
}

/// A typed list as it is, or a list read from JSON converted element by element.
template <typename Element>
std::shared_ptr<std::vector<Element>> ConvertList(const BackendValue* value, const std::string& key) {
    if (!value) return nullptr;
    // This is the record's own list, so changes by the caller show in the record; a list converted
    // below is new on each call and its changes stay apart.
    if (const auto* typed = value->As<std::shared_ptr<std::vector<Element>>>()) return *typed;
    const auto* list = value->As<std::shared_ptr<BackendList>>();
    if (!list || !*list) return nullptr;
    auto converted = std::make_shared<std::vector<Element>>();
    for (const BackendValue& element : **list) {
        // Only `double` counts, the kind that numbers read from JSON have; an integer element put
        // in by code throws too.
        const double* number = element.As<double>();
        if (!number) throw std::invalid_argument(fmt::format("an element of {} is not a number", key));
        if constexpr (std::is_integral_v<Element>) {
            // Fractions are rounded, not refused: 2.5 becomes 2 and 3.5 becomes 4.
            const auto whole = RoundToInteger<Element>(*number);
            if (!whole) throw std::invalid_argument(fmt::format("an element of {} does not fit", key));
            converted->push_back(*whole);
        } else {
            converted->push_back(static_cast<Element>(*number));
        }
    }
    return converted;
}

template <typename T>
T Held(const BackendValue* value) {
    if (!value) return T{};
    const T* held = value->As<T>();
    return held ? *held : T{};
}

BackendMap ObjectMap(const std::string& json) {
    const BackendValue value = BackendJson::From(json);
    const auto* map = value.As<std::shared_ptr<BackendMap>>();
    if (!map || !*map) throw std::invalid_argument("the text is not a JSON object");
    // The map is copied out, because the parsed value that holds it ends with this function.
    return **map;
}

}  // namespace

std::string BackendDate::Text() const {
    const std::tm parts = UtcParts(secondsSinceEpoch);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min, parts.tm_sec);
}

BackendData::BackendData(const std::optional<std::string>& json) {
    const BackendValue value = BackendJson::From(json);
    if (const auto* map = value.As<std::shared_ptr<BackendMap>>(); map && *map) baseData = **map;
}

// A value holds a map by pointer, hence the copy; nested values are not copied with it.
std::string BackendData::JSON() const { return BackendJson::To(std::make_shared<BackendMap>(baseData)); }

// Only a stored text counts; a number or flag is not turned into one and gives none, like a
// missing name.
std::optional<std::string> BackendData::GetString(const std::string& key) const {
    const BackendValue* value = Find(key);
    const std::string* text = value ? value->As<std::string>() : nullptr;
    return text ? std::optional(*text) : std::nullopt;
}

std::optional<bool> BackendData::GetBoolean(const std::string& key) const {
    const BackendValue* value = Find(key);
    const bool* flag = value ? value->As<bool>() : nullptr;
    return flag ? std::optional(*flag) : std::nullopt;
}

std::optional<std::int32_t> BackendData::GetInt(const std::string& key) const {
    return ConvertNumber<std::int32_t>(Find(key));
}
std::optional<std::int64_t> BackendData::GetLong(const std::string& key) const {
    return ConvertNumber<std::int64_t>(Find(key));
}
std::optional<float> BackendData::GetFloat(const std::string& key) const { return ConvertNumber<float>(Find(key)); }
std::optional<double> BackendData::GetDouble(const std::string& key) const { return ConvertNumber<double>(Find(key)); }

BackendDataPtr BackendData::GetObject(const std::string& key) const {
    const BackendValue* value = Find(key);
    if (!value) return nullptr;
    if (const auto* record = value->As<BackendDataPtr>()) return *record;
    if (const auto* map = value->As<std::shared_ptr<BackendMap>>(); map && *map) {
        // The new record copies the map's top level, so adding to it does not change this record,
        // unlike with the stored record returned above.
        return std::make_shared<BackendData>(**map);
    }
    return nullptr;
}

// Only a list stored as texts is handed out; a `BackendList` gives null, even one whose elements
// are all texts.
std::shared_ptr<std::vector<std::string>> BackendData::GetStringList(const std::string& key) const {
    return Held<std::shared_ptr<std::vector<std::string>>>(Find(key));
}
std::shared_ptr<std::vector<std::int32_t>> BackendData::GetIntList(const std::string& key) const {
    return ConvertList<std::int32_t>(Find(key), key);
}
std::shared_ptr<std::vector<double>> BackendData::GetDoubleList(const std::string& key) const {
    return ConvertList<double>(Find(key), key);
}

BackendRequestData::BackendRequestData(const std::string& json) : BackendData(ObjectMap(json)) {}

BackendRequestData BackendRequestData::CopyOf(const BackendData& data) {
    return BackendRequestData(ObjectMap(data.JSON()));
}

BackendRequestData& BackendRequestData::AddDate(const std::string& name, BackendDate value) {
    // The seconds are cut off, not rounded: 14:07:59 is stored as 14:07.
    const std::tm parts = UtcParts(value.secondsSinceEpoch);
    return AddString(name, fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}Z", parts.tm_year + 1900, parts.tm_mon + 1,
                                       parts.tm_mday, parts.tm_hour, parts.tm_min));
}

BackendRequestData& BackendRequestData::Add(const std::string& name, BackendValue value) {
    // Checked before the write, because the assignment below would otherwise replace the held
    // value.
    if (baseData.Contains(name)) throw std::invalid_argument("the record already holds " + name);
    baseData[name] = std::move(value);
    return *this;
}

BackendRequestData& BackendRequestData::AddJSONStringAsObject(const std::string& name,
                                                              const std::optional<std::string>& json) {
    // The right side is evaluated first, so a text that makes `From` throw neither adds nor
    // changes an entry.
    baseData[name] = BackendJson::From(json);
    return *this;
}

BackendObject BackendObject::CopyOf(const BackendData& data) { return BackendObject(ObjectMap(data.JSON())); }

BackendObject BackendObject::FromJson(const std::optional<std::string>& json) {
    if (!json) throw std::invalid_argument("no JSON text");
    return BackendObject(ObjectMap(*json));
}

}  // namespace tarnwick
