#include "content/screens/player_icon.h"

#include "content/screens/kit.h"
#include "game/hub/main_menu_control.h"
#include "game/startup/player_icon_panel.h"

namespace tarnwick {

void AddPlayerIconPanel(GameObject& canvas, MainMenuControl& menu) {
    GameObject& root = AddRect(canvas, "Player", Placement::Corner(align::kTopLeft, {18, -16}, {270, 72}));
    auto& panel = root.AddComponent<PlayerIconPanel>();
    const Ref<MainMenuControl> control(&menu);
    panel.menuStarted = [control] { return control && control->started; };
    panel.openMenuTablet = [control] {
        if (control) control->OnTabletButtonClick(false);
    };

    GameObject& card = kit::Card(root, "Card", Placement::Fill()).SceneObject();
    kit::PopsIn(card);
    kit::Icon(card, "person", Placement::At(align::kLeft, {38, 3}, {40, 40}), kit::kTeal);
    // The account's id means nothing to a player: the name that the others see does. The tablet's statistics
    // change it.
    panel.nameText = kit::Value(card, "Name", kit::kBodyText, Placement::At(align::kLeft, {160, 3}, {184, 34}));
    panel.nameText->alignment = align::kLeft;
    panel.nameText->bestFit = true;
    panel.card = card;
    card.SetActive(false);
}

}  // namespace tarnwick
