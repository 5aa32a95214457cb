#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/collections.h"
#include "engine/core/math.h"

namespace tarnwick {

/// The corner of the screen from which a button is placed.
enum class AnchorTypeEnum { LeftDown, LeftTop, RightTop, RightDown };

struct ConfigNodeBase {
    int id = 0;
    std::string name;

    bool operator==(const ConfigNodeBase&) const = default;
};

/// A button that the player can move. Lengths are pixels of a canvas 1920 wide, with y up.
struct DragObjectConfigNode : ConfigNodeBase {
    AnchorTypeEnum anchorType = AnchorTypeEnum::LeftDown;
    Vec2 anchorPosition;
    float size = 0;
    float sizeMin = 0;
    float sizeMax = 0;
    float sizeStep = 0;
    int spriteIndex = 0;

    /// Its lowest and its highest anchor alike.
    Vec2 GetAnchorPoint() const;

    bool operator==(const DragObjectConfigNode&) const = default;
};

/// A part of the screen, in shares of its width and height, into which some buttons may not be dropped.
struct LimitAreaConfigNode : ConfigNodeBase {
    struct Range {
        double item1 = 0;
        double item2 = 0;

        bool operator==(const Range&) const = default;
    };

    std::vector<int> limitIds;
    Range limitX;
    Range limitY;

    bool operator==(const LimitAreaConfigNode&) const = default;
};

/// The player's layout of the touch buttons. A copy shares nothing with its source.
struct ResizeConfigData {
    static constexpr std::string_view kSettingsKey = "GameInputSetting_17";

    /// By the button's id in decimal.
    OrderedMap<std::string, DragObjectConfigNode> buttonConfigNodes;
    std::vector<LimitAreaConfigNode> limitAreaConfigNodes;

    static ResizeConfigData Default();

    std::string ToJson() const;
    /// Logs an error and gives nothing for a text that is no layout.
    static std::optional<ResizeConfigData> FromJson(std::string_view text);

    /// Nothing when none is stored, or the stored one does not parse.
    static std::optional<ResizeConfigData> Stored();
    /// Writes it to the disk at once.
    void Store() const;

    bool operator==(const ResizeConfigData&) const = default;
};

}  // namespace tarnwick
