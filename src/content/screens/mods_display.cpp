#include "content/screens/mods_display.h"

#include "content/screens/kit.h"
#include "engine/scene/template.h"
#include "game/hub/mods_display_controller.h"

namespace tarnwick {

namespace {

constexpr int kModsDisplayOrder = 60;
// Narrow enough to stand beside the party box's inside at 4:3, where the box's left door ends about 190 pixels in.
constexpr float kModsDisplayWidth = 250;

Text& AddModsHeading(GameObject& card, const std::string& term) {
    Text& heading = kit::Label(card, term, 21, Placement::Sized(0, 28));
    heading.alignment = align::kLeft;
    heading.color = Color::Hex(0x1f8a7c);
    return heading;
}

Text& AddModsList(GameObject& card, std::string name) {
    Text& list = kit::Paragraph(kit::Value(card, std::move(name), 17));
    list.alignment = align::kTopLeft;
    return list;
}

void BuildModsDisplay(GameObject& root) {
    auto& display = root.AddComponent<ModsDisplayController>();
    display.modCanvas = AddScreenCanvas(root, kModsDisplayOrder);
    display.modCanvasGroup = root.AddComponent<CanvasGroup>();
    display.modCanvasGroup->alpha = 0;
    display.modCanvasGroup->takesPointer = false;

    // In the top left corner, from 84 pixels down to 16 above the foot: below the turn's name and the chat's first
    // lines, and over the camera's zoom keys only when the list is long. While the party box is open that is over its
    // left door and the level beside it, where nobody picks or builds.
    const Placement corner{align::kBottomLeft, align::kTopLeft, align::kLeft, {16, -34}, {kModsDisplayWidth, -100}};
    GameObject& room = AddRect(root, "Room", corner);
    GameObject& card = kit::Card(room, "Lists", Placement::Sized(kModsDisplayWidth, 0)).SceneObject();
    AddColumn(card, 2, align::kTop, {20, 12, 20, 20}).stretch = true;
    AddSizeToFit(card, false, true);
    display.centeredContainer = UiRect::Of(room);
    display.container = UiRect::Of(card);

    display.modsHeaderText = AddModsHeading(card, "Modifiers/ModifiersTitle").SceneObject();
    display.modListText = AddModsList(card, "Modifiers");
    display.rulesHeaderText = AddModsHeading(card, "Modifiers/HouseRules").SceneObject();
    display.rulesListText = AddModsList(card, "Rules");
}

}  // namespace

ModsDisplayController& AddModsDisplay(GameObject& parent) {
    return Instantiate<ModsDisplayController>(Template("ModsDisplay", BuildModsDisplay), parent);
}

}  // namespace tarnwick
