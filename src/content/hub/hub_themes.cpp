/*
 * Builds the four looks of the hub's tree house as plain data and returns them in the order of the
 * mode values. Each look is a positional list of colours, three lights and a few display flags,
 * put together by one helper and adjusted afterwards. Nothing is kept between calls, and the
 * caller's turf colour enters creative mode alone.
 */
#include "content/hub/hub_themes.h"

namespace tarnwick {
namespace {

constexpr Color kClear = colors::kClear, kWhite = colors::kWhite;

using Light = TreehouseModeTheme::Light;

// The disco lights keep their colours when they go out, so that they fade in and out rather than through grey.
constexpr Color kDiscoPink = Color::Hex(0xff6fd0), kDiscoCyan = Color::Hex(0x6fe8ff);

// Colours are matched to their groups by position alone. A list that is too short still compiles
// and leaves its last colours default-built, so a new group needs a value at the same place in all
// four lists. The flags keep the defaults of TreehouseModeTheme until the caller sets them.
TreehouseModeTheme Theme(std::array<Color, TreehouseModeTheme::kColours> colours, std::array<Light, 3> lights) {
    TreehouseModeTheme theme;
    theme.colours = colours;
    theme.lights = lights;
    return theme;
}

}  // namespace

std::array<TreehouseModeTheme, 4> HubThemes(Color turf) {
    // The sky and the two grounds are filled with their colour; every other group is tinted by it.
    TreehouseModeTheme creative = Theme(
        {
            Color::Hex(0xff6fa8, 0),
            kWhite,
            turf,
            kWhite,
            kWhite,
            kWhite,
            kWhite,
            kWhite,
            kWhite,
            kWhite,
            kClear,
            kWhite,
            kWhite,
            kWhite,
            kClear,
            kClear,
            kClear,
            kCellarBack,
            kCellarWall,
            kWhite,
            kClear,
        },
        {Light{1, kWhite, 40}, Light{0, kDiscoPink, 1.2f}, Light{0, kDiscoCyan, 1.0f}});

    // The first colour is the same pink as in creative mode, there with alpha 0 and here with
    // 0.16, so a blend between the two changes nothing but its opacity.
    TreehouseModeTheme party = Theme(
        {
            Color::Hex(0xff6fa8, 0.16f),
            Color::Hex(0xffc8e8),
            Color::Hex(0x6fcf9a),
            Color::Hex(0xe8c8f0),
            Color::Hex(0xf0c0e0),
            Color::Hex(0xffe0d0),
            Color::Hex(0xdcd0ff),
            Color::Hex(0xd8b8f0),
            Color::Hex(0xffb08a),
            Color::Hex(0xffa8dc),
            kWhite.WithAlpha(0.5f),
            Color::Hex(0xfff2b8),
            Color::Hex(0xffeef8),
            Color::Hex(0xffe2b8),
            kClear,
            kClear,
            kClear,
            Color::Hex(0x3b2a55),
            Color::Hex(0x58386e),
            Color::Hex(0xe6d2ff),
            kClear,
        },
        {Light{0.94f, Color::Hex(0xffe6f6), 16}, Light{0.34f, kDiscoPink, 1.7f}, Light{0.28f, kDiscoCyan, 1.3f}});
    // The disco ball belongs to the party alone, while the flashing arrows are shared with the
    // challenge.
    party.showDiscoBall = party.showFlashingArrows = true;

    TreehouseModeTheme challenge = Theme(
        {
            Color::Hex(0x2b3a78, 0.3f),
            Color::Hex(0x8a96c8, 0.75f),
            Color::Hex(0x4fae9a),
            Color::Hex(0x8797bf),
            Color::Hex(0x7383b6),
            Color::Hex(0xd8e2f0),
            Color::Hex(0xb4e4d8),
            Color::Hex(0x8098bc),
            Color::Hex(0xd0dcff, 0.9f),
            Color::Hex(0x8fd0ff),
            kWhite,
            Color::Hex(0xdff4ff),
            Color::Hex(0xe8f4ff),
            Color::Hex(0xcfe0f0),
            Color::Hex(0x59c8ff),
            kWhite,
            Color::Hex(0x7dffb0),
            Color::Hex(0x23304e),
            Color::Hex(0x34476c),
            Color::Hex(0xc4dcef),
            Color::Hex(0x9fe8ff, 0.6f),
        },
        {Light{0.9f, Color::Hex(0xc8d4ff), 12}, Light{0, kDiscoPink, 1.2f}, Light{0, kDiscoCyan, 1.0f}});
    challenge.showFlashingArrows = true;

    // Like creative mode, this keeps the cellar's own two colours and gives both disco lights a
    // first value of 0. Its third colour is a fixed green, not the turf that was passed in.
    TreehouseModeTheme freePlay = Theme(
        {
            Color::Hex(0x9fd8ff, 0.14f),
            Color::Hex(0xf4fbff),
            Color::Hex(0x8fd6b0),
            Color::Hex(0xe4f6ec),
            Color::Hex(0xe0f0f8),
            kWhite,
            Color::Hex(0xd8f4e0),
            Color::Hex(0xe0f4e8),
            Color::Hex(0xfff0d8),
            Color::Hex(0xb8e8ff),
            kClear,
            kWhite,
            Color::Hex(0xf0fff4),
            Color::Hex(0xf4ead0),
            kClear,
            kClear,
            kClear,
            kCellarBack,
            kCellarWall,
            kWhite,
            kClear,
        },
        {Light{1.05f, Color::Hex(0xfff4e0), 30}, Light{0, kDiscoPink, 1.2f}, Light{0, kDiscoCyan, 1.0f}});

    // The order is the contract with the caller, who indexes by mode value: 0 is free play, 1
    // creative, 2 party and 3 challenge. It differs from the order in which the themes are built
    // above.
    return {freePlay, creative, party, challenge};
}

}  // namespace tarnwick
