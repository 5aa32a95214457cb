#include "game/input/resize_config_data.h"

#include "engine/core/log.h"
#include "engine/storage/stored_settings.h"
#include "game/input/json_extend.h"

namespace tarnwick {
namespace {

using Json = nlohmann::ordered_json;
using JsonExtend::ReadFloat;

Json WriteButton(const DragObjectConfigNode& node) {
    return {{"anchorType", node.anchorType},
            {"anchorPosition", node.anchorPosition},
            {"size", node.size},
            {"sizeMin", node.sizeMin},
            {"sizeMax", node.sizeMax},
            {"sizeStep", node.sizeStep},
            {"spriteIndex", node.spriteIndex},
            {"id", node.id},
            {"name", node.name}};
}

Json WriteRange(const LimitAreaConfigNode::Range& range) { return {{"Item1", range.item1}, {"Item2", range.item2}}; }

Json WriteArea(const LimitAreaConfigNode& node) {
    return {{"limitIds", node.limitIds},
            {"limitX", WriteRange(node.limitX)},
            {"limitY", WriteRange(node.limitY)},
            {"id", node.id},
            {"name", node.name}};
}

ConfigNodeBase ReadBase(const Json& json) { return {json.at("id").get<int>(), json.at("name").get<std::string>()}; }

DragObjectConfigNode ReadButton(const Json& json) {
    return {ReadBase(json),
            json.at("anchorType").get<AnchorTypeEnum>(),
            json.at("anchorPosition").get<Vec2>(),
            ReadFloat(json, "size"),
            ReadFloat(json, "sizeMin"),
            ReadFloat(json, "sizeMax"),
            ReadFloat(json, "sizeStep"),
            json.at("spriteIndex").get<int>()};
}

LimitAreaConfigNode::Range ReadRange(const Json& json) {
    return {json.at("Item1").get<double>(), json.at("Item2").get<double>()};
}

LimitAreaConfigNode ReadArea(const Json& json) {
    return {ReadBase(json), json.at("limitIds").get<std::vector<int>>(), ReadRange(json.at("limitX")),
            ReadRange(json.at("limitY"))};
}

}  // namespace

Vec2 DragObjectConfigNode::GetAnchorPoint() const {
    switch (anchorType) {
        case AnchorTypeEnum::LeftTop: return {0, 1};
        case AnchorTypeEnum::RightTop: return {1, 1};
        case AnchorTypeEnum::RightDown: return {1, 0};
        default: return {0, 0};
    }
}

ResizeConfigData ResizeConfigData::Default() {
    using enum AnchorTypeEnum;
    const std::vector everyControl{1001, 1002, 1003, 1004, 1005};
    return {
        {
            {"1002", {{1002, "跳跃"}, RightDown, {-270, 250}, 200, 150, 200, 5, 1}},
            {"1003", {{1003, "跳舞"}, RightDown, {-370, 450}, 120, 100, 150, 5, 2}},
            {"1004", {{1004, "加速"}, RightDown, {-170, 450}, 120, 100, 150, 5, 3}},
            {"1005", {{1005, "取消"}, RightDown, {-100, 100}, 120, 100, 150, 5, 4}},
        },
        {
            {{2001, "左上角"}, everyControl, {0, 1}, {0.6f, 1}},
            {{2003, "左下角"}, everyControl, {0, 0.3f}, {0, 0.6f}},
        },
    };
}

std::string ResizeConfigData::ToJson() const {
    Json buttons = Json::object();
    for (const auto& [key, node] : buttonConfigNodes) buttons[key] = WriteButton(node);
    Json areas = Json::array();
    for (const LimitAreaConfigNode& node : limitAreaConfigNodes) areas.push_back(WriteArea(node));

    constexpr bool kAsciiOnly = true;
    return Json{{"buttonConfigNodes", buttons}, {"limitAreaConfigNodes", areas}}.dump(-1, ' ', kAsciiOnly);
}

std::optional<ResizeConfigData> ResizeConfigData::FromJson(std::string_view text) {
    try {
        const Json json = Json::parse(text);
        ResizeConfigData layout;
        for (const auto& [key, node] : json.at("buttonConfigNodes").get_ref<const Json::object_t&>())
            layout.buttonConfigNodes[key] = ReadButton(node);
        for (const Json& node : json.at("limitAreaConfigNodes").get_ref<const Json::array_t&>())
            layout.limitAreaConfigNodes.push_back(ReadArea(node));
        return layout;
    } catch (const std::exception& error) {
        Log::Error("The touch layout cannot be read: {}", error.what());
        return std::nullopt;
    }
}

std::optional<ResizeConfigData> ResizeConfigData::Stored() {
    if (!StoredSettings::HasKey(kSettingsKey)) return std::nullopt;
    return FromJson(StoredSettings::GetString(kSettingsKey));
}

void ResizeConfigData::Store() const {
    StoredSettings::SetString(kSettingsKey, ToJson());
    StoredSettings::Save();
}

}  // namespace tarnwick
