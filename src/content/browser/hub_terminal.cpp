#include "content/browser/hub_terminal.h"

#include <fmt/format.h>

#include "content/screens/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/browser/underground_computer.h"
#include "game/cursors/page_types.h"
#include "game/frame/layers.h"
#include "game/hub/game_rule_prop.h"

namespace tarnwick {
namespace {

/// The screen of the book, in pixels of its canvas.
constexpr Vec2 kTerminalPixels{1008, 585};
constexpr int kTerminalSlots = 4;

void AddSlotLine(GameObject& list, UndergroundComputer& terminal, int slot) {
    Image& card = kit::Card(list, fmt::format("Slot {}", slot), Placement::Sized(760, 70));
    GameObject& line = card.SceneObject();
    Image& badge = kit::ButtonFace(line, kit::Tone::Yellow, Placement::Corner(align::kLeft, {14, 0}, {56, 52}));
    kit::Outlined(kit::Value(badge.SceneObject(), "Letter", kit::kTitleText)).text =
        std::string(1, static_cast<char>('A' + slot));
    Text& name = kit::Value(line, "Name", kit::kBodyText, Placement::Fill({90, 8, 20, 8}));
    name.alignment = align::kLeft;
    terminal.slotNames.push_back(name);
}

void BuildHubTerminal(GameObject& root) {
    AddWorldCanvas(root, kTerminalPixels, 48, sorting::kUI1, -290);
    auto& terminal = root.AddComponent<UndergroundComputer>();
    kit::Panel(root, "Glass", Placement::Fill({10, 10, 10, 10}));
    kit::Label(root, "UndergroundComputer/Title", kit::kTitleText, Placement::Top(50, 30, 40));

    GameObject& codes = AddRect(root, "Codes", Placement::Fill({40, 96, 40, 30}));
    terminal.codeScreen = codes;
    Text& hint = kit::Label(codes, "UndergroundComputer/CodesHint", kit::kBodyText, Placement::Top(60, 0, 20));
    hint.color = kit::kMuted;
    GameObject& slots = AddRect(codes, "Slots", Placement::Fill({0, 76, 0, 0}));
    AddColumn(slots, 14, align::kTop);
    for (int slot = 0; slot < kTerminalSlots; ++slot) AddSlotLine(slots, terminal, slot);

    GameObject& locked = AddRect(root, "Locked", Placement::Fill({40, 96, 40, 30}));
    terminal.lockedNotice = locked;
    kit::Icon(locked, "lock", Placement::Centered({0, 60}, {96, 96}));
    kit::Label(locked, "UndergroundComputer/Locked", kit::kBodyText, Placement::Centered({0, -50}, {700, 60}));
    locked.SetActive(false);
}

}  // namespace

void AddTerminalDesk(GameObject& parent, Vec2 position) {
    GameObject& root = parent.AddChild("Terminal Desk", position);
    root.SetLayer(layers::kDefault);
    auto& prop = root.AddComponent<GameRuleProp>();
    prop.targetPage = PageTypes::SecondComputerTerminal;
    prop.spriteRenderer = AddSprite(root, "hub/terminal#desk", {0, 1.3f}, sorting::kBackground1, 1);
    AddBoxTrigger(root, {2.4f, 1.8f}, {0, 0.9f});
}

void RegisterHubTerminal() { Templates::Register("SecondHubTerminal", BuildHubTerminal); }

}  // namespace tarnwick
