#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/text/strings.h"
#include "game/services/room_data.h"

namespace tarnwick {

/// How the room layer reads and writes JSON. Names match in any letter case; a member that is missing or null reads as
/// empty or 0, and one of another type fails the whole read. For .cpp files only.
namespace room_json {

using Json = nlohmann::ordered_json;

inline std::string Write(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

/// What `read` makes of the object in `text`; nothing when it is no object or does not fit.
auto Read(std::string_view text, auto read) -> std::optional<decltype(read(Json()))> {
    const auto shallow = [](int depth, Json::parse_event_t, Json&) { return depth <= 8; };
    const Json document = Json::parse(text, shallow, false);
    try {
        if (document.is_object()) return read(document);
    } catch (const Json::exception&) {
    }
    return std::nullopt;
}

inline const Json& Member(const Json& object, std::string_view name) {
    static const Json absent;
    if (!object.is_object()) return absent;
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (EqualsIgnoreCase(member.key(), name)) return *member;
    }
    return absent;
}

inline std::string TextOf(const Json& object, std::string_view name) {
    const Json& member = Member(object, name);
    return member.is_null() ? std::string() : member.get<std::string>();
}

inline int NumberOf(const Json& object, std::string_view name) {
    const Json& member = Member(object, name);
    return member.is_null() ? 0 : static_cast<int>(std::clamp(member.get<double>(), -2e9, 2e9));
}

inline Json::array_t ListOf(const Json& object, std::string_view name) {
    const Json& member = Member(object, name);
    return member.is_null() ? Json::array_t() : member.get<Json::array_t>();
}

inline RoomCustomProperties PropertiesOf(const Json& object) {
    RoomCustomProperties properties;
    for (const auto& property : Member(object, "customProperties").items()) {
        if (property.value().is_string()) properties[property.key()] = property.value().get<std::string>();
    }
    return properties;
}

inline Json PropertiesJson(const RoomCustomProperties& properties) {
    Json object = Json::object();
    for (const auto& [key, value] : properties) object[key] = value;
    return object;
}

}  // namespace room_json

}  // namespace tarnwick
