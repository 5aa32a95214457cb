/*
 * Lays out one player's join prompt: the texts for its different states are made up front, several
 * on the same spot, and handed to the PlayerJoinIndicator, with nothing here choosing which is
 * seen.
 */
#include "content/net/join_indicator.h"

#include "content/input/input_content.h"
#include "content/screens/kit.h"
#include "game/input/multi_controller_button.h"
#include "game/net/player_join_indicator.h"

namespace tarnwick {

PlayerJoinIndicator& AddJoinIndicator(GameObject& parent, int networkNumber, const Placement& placement) {
    GameObject& root = AddRect(parent, fmt::format("JoinIndicator{}", networkNumber), placement);
    auto& indicator = root.AddComponent<PlayerJoinIndicator>();
    indicator.number = networkNumber;

    // A centred line across the indicator's full width. At y -20 and 32 high, a prompt reaches
    // from -36 to -4, down to the lower edge of a slot 72 high.
    const auto line = [](float y, float height) { return Placement::Centered({0, y}, {kJoinIndicatorSize.x, height}); };
    const auto prompt = [&](const char* term) -> Text& {
        return kit::Outlined(kit::Label(root, term, kit::kBodyText, line(-20, 32)));
    };
    indicator.press = prompt("JoinIndicator/Press");
    indicator.newPress = prompt("JoinIndicator/Press To Join");
    // Kept within its slot, which lies against the next one's: a longer translation wraps or shrinks.
    Text& plug = kit::Outlined(
        kit::Label(root, "JoinIndicator/PlugInPad", kit::kBodyText, Placement::Centered({0, -20}, {212, 44})));
    plug.wrap = true;
    // Shrinks a text that still does not fit, but not below size 18.
    plug.bestFit = true;
    plug.minFontSize = 18;
    indicator.plugInPad = plug;
    indicator.joining = prompt("JoinIndicator/Joining");
    indicator.chooseCharacter = prompt("JoinIndicator/Choose Character");
    indicator.pickLevel = prompt("JoinIndicator/Pick Level");
    indicator.ready = prompt("JoinIndicator/Ready");

    // The name is written twice, the plum copy 3 lower as its shadow, so both texts must be given
    // the same name.
    Text& shadow = kit::Value(root, "AnimalNameShadow", kit::kTitleText, line(12, 40));
    indicator.animalNameShadow = kit::Outlined(shadow, kit::kPlum);
    indicator.animalName = kit::Outlined(kit::Value(root, "AnimalName", kit::kTitleText, line(15, 40)));

    auto& glyph = AddControllerGlyph(root, "Glyph", InputKey::Accept, Placement::Centered({0, 16}, {40, 40}));
    glyph.isJoinIndicator = true;
    indicator.multiControllerButton = glyph;
    return indicator;
}

}  // namespace tarnwick
