/*
 * Builds a lectern with a trigger around it and, as its child, a screen menu with byte counters
 * and connection buttons. The work here is wiring: each widget is created and handed to the
 * component that will use it, and the finished menu is handed to the terminal last.
 */
#include "content/hub/network_terminal_prop.h"

#include "content/screens/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/layers.h"
#include "game/hub/network_terminal.h"
#include "game/net/network_debug_data_ui.h"

namespace tarnwick {
namespace {

// Far above the 300 of the touch panel and the 320 of the input prompts.
constexpr int kMenuOrder = 1500;

/// A line of the counters: what it counts on the left, the count on the right.
Text& AddCounter(GameObject& body, const char* name, const std::string& term) {
    GameObject& row = AddRect(body, name, Placement::Sized(460, 40));
    // The insets split the row of 460 in half: the label gives up 230 on the right and the value
    // 230 on the left, so the two can't overlap.
    kit::Label(row, term, kit::kBodyText, Placement::Fill({0, 0, 230, 0})).alignment = align::kLeft;
    Text& value = kit::Value(row, "Value", kit::kBodyText, Placement::Fill({230, 0, 0, 0}));
    value.alignment = align::kRight;
    value.text = "0 B";
    return value;
}

NetworkUI& AddMenu(GameObject& root) {
    GameObject& menu = root.AddChild("Network Menu");
    menu.SetLayer(layers::kUI);
    auto& ui = menu.AddComponent<NetworkUI>();
    ui.uiCanvas = AddScreenCanvas(menu, kMenuOrder);
    const kit::DialogParts dialog = kit::Dialog(menu, "Debug/Network/Title", 560);

    auto& counters = dialog.panel.AddComponent<NetworkDebugDataUI>();
    counters.totalBytesSentTxt = AddCounter(dialog.body, "Sent", "Debug/Network/Sent");
    counters.bytesPerSecondTxt = AddCounter(dialog.body, "Per Second", "Debug/Network/PerSecond");
    counters.totalBytesReceivedTxt = AddCounter(dialog.body, "Received", "Debug/Network/Received");
    // AddCounter starts every row at "0 B". This row shows a rate, so its text is replaced once
    // the row exists.
    counters.bytesPerSecondTxt->text = "0 B/s";

    const Placement size = Placement::Sized(110, 56);
    ui.host = kit::TextButton(dialog.buttons, "Host", "Debug/Network/Host", kit::Tone::Teal, size);
    ui.join = kit::TextButton(dialog.buttons, "Join", "Debug/Network/Join", kit::Tone::Cream, size);
    ui.disconnect = kit::TextButton(dialog.buttons, "Disconnect", "Debug/Network/Disconnect", kit::Tone::Pink, size);
    ui.back = kit::TextButton(dialog.buttons, "Back", "Debug/Network/Back", kit::Tone::Cream, size);
    return ui;
}

}  // namespace

void AddNetworkTerminal(GameObject& parent, Vec2 position) {
    GameObject& root = parent.AddChild("Network Terminal", position);
    root.SetLayer(layers::kDefault);
    auto& terminal = root.AddComponent<NetworkTerminal>();
    terminal.spriteRenderer = AddSprite(root, "hub/treehouse#lectern", {0, 0.75f}, sorting::kBackground1, 1);
    terminal.spriteRenderer->color = Color::Hex(0x9fd0ff);
    // The trigger is 1.6 high and centred 0.8 up, so it reaches from the terminal's position to
    // 1.6 above it. The position is therefore the floor, not the middle of the lectern.
    AddBoxTrigger(root, {2.0f, 1.6f}, {0, 0.8f});
    terminal.networkMenu = AddMenu(root);
}

}  // namespace tarnwick
