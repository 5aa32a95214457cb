/*
 * Registers the input templates and builds three of them: the listener for button codes, the
 * reconnect prompts and the control tip. The prompts and the tip share the helper that makes a
 * button glyph, which other content can call too. Each builder creates its widgets and stores them
 * in its component, which drives them from then on.
 */
#include "content/input/input_content.h"

#include "content/screens/kit.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "game/input/cheat_listener.h"
#include "game/input/control_tip_ui.h"
#include "game/input/multi_controller_button.h"
#include "game/match/controller_disconnect.h"
#include "game/match/xbox_reconnect_prompt.h"

namespace tarnwick {
namespace {

// Above the touch panel's 300 and below the network menu's 1500.
constexpr int kPromptOrder = 320;

/// Ordinary play feeds the codes, so they are long. They leave out the directions, which a touch stick repeats in
/// every frame, and Accept, which follows Jump.
void BuildCheater(GameObject& root) {
    using enum InputKey;
    // Each code is the same eight keys followed by its own ending of four or six, so twelve or
    // fourteen keys in all.
    const auto code = [](std::initializer_list<InputKey> ending) {
        CheatListener::CheatCode cheat{
            {RotateLeft, RotateRight, RotateRight, Sprint, RotateLeft, RotateLeft, Sprint, RotateRight}};
        cheat.buttons.insert(cheat.buttons.end(), ending);
        return cheat;
    };
    auto& cheater = root.AddComponent<CheatListener>();
    // No code may be the beginning of another, or the shorter would be complete on the way to the
    // longer. The short endings all start with Inventory and the long ones with Sprint or Back,
    // which keeps them apart.
    cheater.konamiCode = code({Sprint, Sprint, Back, Back, Sprint, Back});
    cheater.easyUnlockCode = code({Back, RotateLeft, Back, RotateRight, Back, Sprint});
    cheater.halfUnlockCode = code({Back, RotateRight, Back, RotateLeft, Sprint, Back});
    cheater.unlockCode = code({Inventory, Inventory, Sprint, Sprint});
    cheater.oneUnlocker = code({Inventory, Inventory, Sprint, Back});
    cheater.debugModeEnabler = code({Inventory, Inventory, Back, Back});
    cheater.debugNoSpecialUi = code({Inventory, Inventory, Back, Sprint});
    cheater.addGamePlayedOnRandomUnlockedMap = code({Inventory, Inventory, RotateRight, Back});
}

void BuildControllerDisconnect(GameObject& root) {
    AddScreenCanvas(root, kPromptOrder);
    auto& watcher = root.AddComponent<ControllerDisconnect>();
    for (int slot = 0; slot < Controller::kMaxPlayers; ++slot) {
        // Slots 0 to 3 give the centres -384, -128, 128 and 384. Cards 244 wide at a pitch of 256
        // leave gaps of 12.
        const Vec2 position{(static_cast<float>(slot) - 1.5f) * 256, -150};
        Image& card =
            kit::Card(root, fmt::format("Prompt {}", slot + 1), Placement::At(align::kTop, position, {244, 76}));
        GameObject& object = card.SceneObject();

        auto& prompt = object.AddComponent<XboxReconnectPrompt>();
        prompt.background = card;
        prompt.message =
            kit::Label(object, fmt::format("Input/Reconnect{}", slot + 1), kit::kSmallText, Placement::Fill({20, 10}));
        prompt.button =
            AddControllerGlyph(object, "Button", InputKey::Accept, Placement::At(align::kTopLeft, {6, -6}, {40, 40}));
        // The prompt is stored under the slot counted from 0, though object names and text keys
        // count from 1: slot 0 shows Input/Reconnect1.
        watcher.connectPrompts[slot] = prompt;
    }
}

void BuildControlTip(GameObject& root) {
    AddScreenCanvas(root, kPromptOrder);
    auto& group = root.AddComponent<CanvasGroup>();
    GameObject& line = AddRect(root, "Tip", Placement::At(align::kBottom, {0, 150}, {620, 56}));

    auto& tip = root.AddComponent<ControlTipUI>();
    // The insets cancel out, so the shadow keeps the size of the text and is only shifted, by 3
    // and 4. It is a separate text, so both have to be given the same words.
    Text& shadow = kit::Value(line, "Shadow", kit::kTitleText, Placement::Fill({3, 4, -3, -4}));
    shadow.color = kit::kPlum.WithAlpha(0.3f);
    tip.tipTextShadow = shadow;
    tip.tipText = kit::Outlined(kit::Value(line, "Text", kit::kTitleText));
    tip.multiControllerButton1 =
        AddControllerGlyph(line, "Button 1", InputKey::Sprint, Placement::At(align::kLeft, {-32, 0}, {48, 48}));
    tip.multiControllerButton2 =
        AddControllerGlyph(line, "Button 2", InputKey::RotateRight, Placement::At(align::kRight, {32, 0}, {48, 48}));

    // Both clips drive the alpha of the group on the root, so text, shadow and glyphs fade as one.
    // The animator's "On" switch chooses between them, and each fade takes 0.3 seconds.
    AddAnimator(root)
        .Clip("Off", 0.3f)
        .Float(group, &CanvasGroup::alpha, {{0, 1}, {0.3f, 0}})
        .To("On", {when::On("On")})
        .Clip("On", 0.3f)
        .Float(group, &CanvasGroup::alpha, {{0, 0}, {0.3f, 1}})
        .To("Off", {when::Off("On")});
}

}  // namespace

// The lettering is sized from the placement's height: a glyph 48 high gets letters of 24 and a
// margin of 8. The placement must therefore carry a real height, since 0 would leave the letters
// no size. Picture and text are both created, and the button component holds both.
MultiControllerButton& AddControllerGlyph(GameObject& parent, std::string name, InputKey action,
                                          const Placement& placement) {
    GameObject& object = AddRect(parent, std::move(name), placement);
    auto& button = object.AddComponent<MultiControllerButton>();
    button.inputKey = action;
    button.canvasGroup = object.AddComponent<CanvasGroup>();
    button.buttonImage = AddImage(object, "Image", {});
    button.buttonImage->preserveAspect = true;
    button.buttonText = kit::Value(object, "Key", placement.size.y / 2, Placement::Fill(placement.size.y / 6));
    return button;
}

// Templates are found by these strings, so a changed name here must be changed wherever the
// template is asked for; the compiler won't notice a mismatch.
void RegisterInputContent() {
    Templates::Register("TouchPanel", BuildTouchPanel);
    Templates::Register("CheaterTemplate", BuildCheater);
    Templates::Register("ControllerDisconnect", BuildControllerDisconnect);
    Templates::Register("ControlTip", BuildControlTip);
    RegisterTouchLayoutEditor();
}

}  // namespace tarnwick
