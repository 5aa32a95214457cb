/*
 * Turns the list of the level's pieces into JSON text and back, with both directions relying on
 * the same key names: `placementList`, `name`, `id` and `pos`.
 */
#include "game/net/all_placement_info.h"

#include <nlohmann/json.hpp>

namespace tarnwick {

std::string AllPlacementInfo::ToJson() const {
    using Json = nlohmann::ordered_json;
    Json list = Json::array();
    for (const auto& [name, id, pos] : placementList) {
        list.push_back({{"name", name}, {"id", id}, {"pos", {{"x", pos.x}, {"y", pos.y}, {"z", pos.z}}}});
    }
    // A name with invalid UTF-8 gets replacement characters instead of making `dump` throw.
    return Json{{"placementList", list}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<AllPlacementInfo> AllPlacementInfo::FromJson(std::string_view text) {
    try {
        const auto document = nlohmann::ordered_json::parse(text);
        AllPlacementInfo all;
        // `at` and `get` throw on a missing key or a wrong type, so one bad entry discards the
        // whole list, never returning half of it.
        for (const auto& entry : document.at("placementList")) {
            const auto& pos = entry.at("pos");
            all.placementList.push_back(
                {entry.at("name").get<std::string>(),
                 entry.at("id").get<int>(),
                 {pos.at("x").get<float>(), pos.at("y").get<float>(), pos.at("z").get<float>()}});
        }
        return all;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace tarnwick
