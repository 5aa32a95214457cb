// Works what the rules screen has besides its dialog, and the room's own screen.

#include "drive/drive.h"
#include "engine/scene/template.h"
#include "game/core/session_start.h"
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
    const auto group = modal.ModeTogglesOf(rule);
    if (!group) throw std::runtime_error("the rule has no modes");
    tablet.rulesScreen->OpenModalOverlay(rule);
    group->SelectByValue(value, true);
    for (int step = 0; step < std::abs(steps); ++step) steps > 0 ? modal.OnClickPlus() : modal.OnClickMinus();
    modal.OnAccept();
});

/// `rule-always TYPE on|off` ticks a point type's box; `rule-bar TYPE` presses its bar.
const Command always("rule-always", [](Arguments& args, Json&) {
    const auto widget = SceneTablet().rulesScreen->PointWidget(static_cast<PointBlockType>(args.Int()));
    if (!widget) throw std::runtime_error("no such type of point");
    if (widget->alwaysAwardCheckboxDisableGroup->disabled) throw std::runtime_error("the box is locked");
    widget->alwaysAwardCheckbox->SetValue(args.Word() == "on", true);
});

const Command bar("rule-bar", [](Arguments& args, Json&) {
    const auto widget = SceneTablet().rulesScreen->PointWidget(static_cast<PointBlockType>(args.Int()));
    if (!widget) throw std::runtime_error("no such type of point");
    widget->OnClickButton();
});

/// `rule-check preview|keep on|off`: the tree house's two boxes on the modifier page.
const Command check("rule-check", [](Arguments& args, Json& answer) {
    TabletRulesScreen& rules = *SceneTablet().rulesScreen;
    const bool preview = args.Word() == "preview";
    TabletCheckbox& box = preview ? *rules.previewModifiersToggle : *rules.forceLobbyModifiersToggle;
    box.SetValue(args.Word() == "on", true);
    const Modifiers& mods = Modifiers::Instance();
    answer["preview"] = mods.modsPreview;
    answer["keep"] = mods.forceLobbyModifiers;
});

const Command lobbyOpen("lobby-open", [](Arguments&, Json&) {
    Tablet& tablet = SceneTablet();
    tablet.GotoScreen(*tablet.modalOverlay->lobbyOptionsScreen);
});

/// The room's rules as this machine keeps them (the tag and the tree house's two boxes), and, where it has a tablet,
/// its room screen as shown: the tag, the code and the password. A dedicated host keeps the rules without a tablet.
const Command lobby("lobby", [](Arguments&, Json& answer) {
    answer["tag"] = EnumName(SessionStart::Instance().lobbyTag);
    const Modifiers& mods = Modifiers::Instance();
    answer["preview"] = mods.modsPreview;
    answer["keep"] = mods.forceLobbyModifiers;
    if (GameObject::FindAllOfType<Tablet>(Search::IncludeInactive).empty()) return;
    const auto screen = SceneTablet().modalOverlay->lobbyOptionsScreen;
    answer["shown"] = screen->lobbyTagValueText->GetText();
    answer["locked"] = screen->lobbyOptionsGroup->disabled;
    answer["code"] = screen->lobbyCodeText->GetText();
    answer["password"] = screen->passwordText->GetText();
});

}  // namespace
}  // namespace tarnwick::drive
