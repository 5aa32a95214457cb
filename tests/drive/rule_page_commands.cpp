// Works what the rules screen has besides its dialog, and the room's own screen.

#include "drive/drive.h"
#include "engine/scene/template.h"
#include "game/frame/game_settings.h"
#include "game/frame/modifiers.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_lobby_options_screen.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_point_widget.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_text_label.h"
#include "game/tablet/tablet_toggle_button_group.h"
#include "game/tablet/tablet_toggles.h"

namespace tarnwick::drive {
namespace {

Tablet& SceneTablet() {
    for (const auto& tablet : GameObject::FindAllOfType<Tablet>(Search::IncludeInactive)) return *tablet;
    throw std::runtime_error("there is no tablet; add one with tablet-add");
}

/// `rule-toggle NUMBER VALUE STEPS`: the length or respawn dialog, its toggle set, stepped and accepted.
const Command toggle("rule-toggle", [](Arguments& args, Json&) {
    Tablet& tablet = SceneTablet();
    TabletModalOverlay& modal = *tablet.modalOverlay;
    const auto rule = static_cast<TabletRule>(args.Int());
    const int value = args.Int();
    const int steps = args.Int();
    tablet.rulesScreen->OpenModalOverlay(rule);
    auto& group = rule == TabletRule::LengthLimit ? *modal.roundsTimeToggleGroup : *modal.respawnModeToggleGroup;
    group.SelectByValue(value, true);
    for (int step = 0; step < std::abs(steps); ++step) steps > 0 ? modal.OnClickPlus() : modal.OnClickMinus();
    modal.OnAccept();
});

/// `rule-always TYPE on|off` ticks a point type's box; `rule-bar TYPE` presses its bar.
const Command always("rule-always", [](Arguments& args, Json&) {
    const auto widget = SceneTablet().rulesScreen->PointWidget(static_cast<pointBlockType>(args.Int()));
    if (!widget) throw std::runtime_error("no such type of point");
    if (widget->alwaysAwardCheckboxDisableGroup->disabled) throw std::runtime_error("the box is locked");
    widget->alwaysAwardCheckbox->SetValue(args.Word() == "on", true);
});

const Command bar("rule-bar", [](Arguments& args, Json&) {
    const auto widget = SceneTablet().rulesScreen->PointWidget(static_cast<pointBlockType>(args.Int()));
    if (!widget) throw std::runtime_error("no such type of point");
    widget->OnClickButton();
});

/// `rule-check preview|keep on|off`: the tree house's two boxes on the modifier page.
const Command check("rule-check", [](Arguments& args, Json& answer) {
    TabletRulesScreen& rules = *SceneTablet().rulesScreen;
    const bool preview = args.Word() == "preview";
    TabletCheckbox& box = preview ? *rules.previewModifiersToggle : *rules.forceLobbyModifiersToggle;
    box.SetValue(args.Word() == "on", true);
    const Modifiers& mods = Modifiers::GetInstance();
    answer["preview"] = mods.modsPreview;
    answer["keep"] = mods.forceLobbyModifiers;
});

const Command lobbyOpen("lobby-open", [](Arguments&, Json&) {
    Tablet& tablet = SceneTablet();
    tablet.GotoScreen(*tablet.modalOverlay->lobbyOptionsScreen);
});

/// The room's screen: the tag as this machine has it and shows it, and the code and password as shown.
const Command lobby("lobby", [](Arguments&, Json& answer) {
    Tablet& tablet = SceneTablet();
    const auto screen = tablet.modalOverlay->lobbyOptionsScreen;
    answer["tag"] = EnumName(GameSettings::GetInstance().lobbyTag);
    answer["shown"] = screen->lobbyTagValueText->GetText();
    answer["locked"] = screen->lobbyOptionsGroup->disabled;
    answer["code"] = screen->lobbyCodeText->GetText();
    answer["password"] = screen->passwordText->GetText();
    const Modifiers& mods = Modifiers::GetInstance();
    answer["preview"] = mods.modsPreview;
    answer["keep"] = mods.forceLobbyModifiers;
});

}  // namespace
}  // namespace tarnwick::drive
