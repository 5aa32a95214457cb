#include "content/screens/player_icon.h"

#include "content/screens/kit.h"
#include "game/hub/main_menu_control.h"
#include "game/startup/player_icon_panel.h"

namespace tarnwick {

void AddPlayerIconPanel(GameObject& canvas, MainMenuControl& menu) {
    GameObject& root = AddRect(canvas, "Player", Placement::Corner(align::kTopLeft, {18, -16}, {250, 72}));
    auto& panel = root.AddComponent<PlayerIconPanel>();
    panel.mainMenuControl = menu;

    GameObject& card = kit::Card(root, "Card", Placement::Fill()).SceneObject();
    kit::PopsIn(card);
    kit::Icon(card, "person", Placement::At(align::kLeft, {38, 3}, {40, 40}), kit::kTeal);
    panel.nameText = kit::Value(card, "Name", kit::kBodyText, Placement::At(align::kLeft, {150, 13}, {164, 30}));
    panel.idText = kit::Value(card, "Id", 15, Placement::At(align::kLeft, {150, -12}, {164, 20}));
    panel.nameText->alignment = panel.idText->alignment = align::kLeft;
    panel.idText->color = kit::kMuted;
    panel.card = card;
    card.SetActive(false);
}

}  // namespace tarnwick
