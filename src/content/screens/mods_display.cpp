#include "content/screens/mods_display.h"

#include "content/screens/kit.h"
#include "engine/scene/template.h"
#include "game/frame/mods_display_controller.h"

namespace tarnwick {

namespace {

constexpr int kModsDisplayOrder = 60;
constexpr float kModsDisplayWidth = 330;

Text& AddModsHeading(GameObject& card, const std::string& term) {
    Text& heading = kit::Label(card, term, 23, Placement::Sized(0, 30));
    heading.alignment = align::kLeft;
    heading.color = Color::Hex(0x1f8a7c);
    return heading;
}

Text& AddModsList(GameObject& card, std::string name) {
    Text& list = kit::Paragraph(kit::Value(card, std::move(name), 18));
    list.alignment = align::kTopLeft;
    return list;
}

void BuildModsDisplay(GameObject& root) {
    auto& display = root.AddComponent<ModsDisplayController>();
    display.modCanvas = AddScreenCanvas(root, kModsDisplayOrder);
    display.modCanvasGroup = root.AddComponent<CanvasGroup>();
    display.modCanvasGroup->alpha = 0;
    display.modCanvasGroup->takesPointer = false;

    // Below the chat's first lines, which run down from the top left corner, and right of the camera's zoom and its
    // keys; a tall list still fits on the screen.
    const Placement leftEdge{align::kBottomLeft, align::kTopLeft, align::kLeft, {112, -120}, {kModsDisplayWidth, -320}};
    GameObject& room = AddRect(root, "Room", leftEdge);
    // On a narrow screen the level's start fills the left of the view: there the card hangs at the right, clear of
    // the pause and play buttons at that edge.
    display.widePlacement = leftEdge;
    display.narrowPlacement = {align::kBottomRight, align::kTopRight, align::kRight, {-112, -120},
                               {kModsDisplayWidth, -320}};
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
