/*
 * Picks a controller family for each button prompt and draws the matching picture and key text.
 * Update steps two cycles on one timer, one for ordinary prompts and one for join indicators,
 * through the families that the connection tests allow. Buttons call UpdateButton, which takes a
 * forced family, a fixed slot or the cycle's current family, and redraws only when the action or
 * family differs from what was last drawn. ButtonWord and ButtonWordsInPlay give the same buttons
 * as words for running text. The keyboard's bindings and presence are read from the touch
 * controller in GameState.
 */
#include "game/input/multi_controller_ui_manager.h"

#include "engine/core/collections.h"
#include "engine/core/resets.h"
#include "engine/input/input.h"
#include "engine/input/pad.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/game_state.h"
#include "game/frame/game_tuning.h"
#include "game/input/keyboard_input.h"
#include "game/input/multi_controller_button.h"
#include "game/input/switch_controller.h"
#include "game/input/touch_controller.h"
#include "game/input/touch_key_label.h"

namespace tarnwick {
namespace {

using enum GlyphFamily;

// This order is the order of the cycle, of the slots that familySlot counts, and of the words that
// ButtonWordsInPlay joins.
constexpr GlyphFamily kFamilies[] = {KeyboardAndMouse, KeyboardAndMouseAlt, Xbox,         DualShock4,
                                     Switch,           SingleJoyconL,       SingleJoyconR};

/// A symbol of the glyph art, and what is written on it.
struct Glyph {
    // A view that owns nothing: it must point at a literal or a table entry that outlives the
    // glyph.
    std::string_view picture;
    std::string text = {};
};

const Glyph kUnknownGlyph{"key", "???"};

// One physical pad button and its marks on each kind of pad. Either action finds the row; where
// the button serves a single action, both fields name that one.
struct PadGlyphRow {
    InputKey action;
    InputKey sameButton;
    std::string_view letters;
    std::string_view shapes;
    // The usual layout, then the alternative.
    std::string_view twoHalves[2];
    // Named by position rather than by letter, and used for a left and a right half alike.
    std::string_view oneHalf[2];
};

constexpr PadGlyphRow kPadGlyphs[] = {
    {InputKey::Jump, InputKey::Accept, "a", "cross", {"a", "b"}, {"right", "bottom"}},
    {InputKey::Suicide, InputKey::Back, "b", "circle", {"b", "a"}, {"bottom", "right"}},
    {InputKey::Sprint, InputKey::Sprint, "x", "square", {"x", "y"}, {"top", "left"}},
    {InputKey::Inventory, InputKey::Inventory, "y", "triangle", {"y", "x"}, {"left", "top"}},
    {InputKey::RotateLeft, InputKey::RotateLeft, "lb", "l1", {"l", "l"}, {"sl", "sl"}},
    {InputKey::RotateRight, InputKey::RotateRight, "rb", "r1", {"r", "r"}, {"sr", "sr"}},
};

bool IsKeyboardFamily(GlyphFamily family) { return family == KeyboardAndMouse || family == KeyboardAndMouseAlt; }

// The layout flag serves as an index, 0 or 1, and matters only to the Switch families. Sprint on
// Switch is "x" in the usual layout and "y" in the alternative. An action without a row gets the
// unknown glyph.
Glyph PadGlyph(InputKey action, GlyphFamily family, bool altLayout) {
    for (const PadGlyphRow& row : kPadGlyphs) {
        if (action != row.action && action != row.sameButton) continue;
        if (family == Xbox) return {row.letters};
        if (family == DualShock4) return {row.shapes};
        return {family == Switch ? row.twoHalves[altLayout] : row.oneHalf[altLayout]};
    }
    return kUnknownGlyph;
}

Glyph KeyGlyph(KeyCode key) {
    // From Keypad0 to LeftArrow the codes follow each other.
    constexpr std::string_view kKeypadAndArrows[] = {"#0", "#1", "#2", "#3", "#4", "#5", "#6", "#7", "#8", "#9", "#.",
                                                     "#/", "#*", "#-", "#+", "#⏎", "#=", "↑",  "↓",  "→",  "←"};
    // The table is indexed by distance from Keypad0, so its entries must keep the order of the
    // codes: Keypad5 is 5 past the start and gives "#5".
    if (key >= KeyCode::Keypad0 && key <= KeyCode::LeftArrow) {
        return {"key", std::string(kKeypadAndArrows[static_cast<int>(key) - static_cast<int>(KeyCode::Keypad0)])};
    }
    if (key == KeyCode::Backspace) return {"wide-key", "⌫"};
    if (key == KeyCode::Tab) return {"wide-key", "↹"};
    if (key == KeyCode::Return) return {"return-key", "⏎"};
    if (key == KeyCode::Space) return {"space-bar"};
    const std::string_view name = KeyName(key);
    return !name.empty() && name.size() <= 2 ? Glyph{"key", std::string(name)} : kUnknownGlyph;
}

Glyph KeyboardGlyph(const MultiControllerButton& button, GlyphFamily family) {
    const InputKey action = button.inputKey;
    // Comes before any look at the bindings, so both keyboard families show the same mouse
    // picture.
    if (button.preferMouseButtons && action == InputKey::Accept) return {"mouse-left"};
    if (button.preferMouseButtons && (action == InputKey::Suicide || action == InputKey::Back)) return {"mouse-right"};

    const TouchController& controller = *GameState::Instance().touchController;
    const KeyCode main = controller.GetKeyBinding(action).value_or(KeyCode::None);
    // An action without an alternate repeats its main key, so the alternate's turn in the cycle
    // does not show an unknown key.
    return KeyGlyph(family == KeyboardAndMouseAlt ? controller.GetAltKeyBinding(action).value_or(main) : main);
}

/// Whether `test` holds for a controller that could be of that family.
bool AnyCandidate(GlyphFamily family, const std::function<bool(const Controller&, GlyphFamily)>& test) {
    const GameState& state = GameState::Instance();
    // Both keyboard families are tested as KeyboardAndMouse, because the switch in
    // GetControllerType has no case that returns the alternate one and the comparison of types
    // would fail.
    if (IsKeyboardFamily(family)) return test(*state.touchController, KeyboardAndMouse);
    return std::ranges::any_of(state.controllers,
                               [&](const Ref<Controller>& controller) { return test(*controller, family); });
}

// Without it, a prompt in the tree house shows whichever family the cycle reached in the last match.
const bool restartsTheCycle = Resets::Add(Resets::Scene, [] {
    // A reset can come when there is no manager, and Instance would log an error then.
    if (const auto manager = MultiControllerUIManager::IfPresent()) manager->RestartCycle();
});

}  // namespace

// Empty when the action has no key or no row in the pad table; ButtonWordsInPlay drops such words.
std::string MultiControllerUIManager::ButtonWord(InputKey action, ControllerType family) {
    if (IsKeyboardFamily(family)) {
        const auto key = GameState::Instance().touchController->GetKeyBinding(action);
        return key ? TouchKeyLabel::CapText(*key) : std::string();
    }
    for (const PadGlyphRow& row : kPadGlyphs) {
        if (action != row.action && action != row.sameButton) continue;
        // The shapes have names; the letters and the shoulders' marks read as they are printed.
        if (family == DualShock4 && row.shapes.size() > 2) return Translate(fmt::format("Pad/{}", row.shapes));
        // Two-character marks such as "l1" get here and are capitalised to "L1", while "cross" has
        // already gone to translation.
        std::string letters(family == Xbox         ? row.letters
                            : family == DualShock4 ? row.shapes
                                                   : row.twoHalves[SwitchController::UseAltButtonLayout()]);
        std::ranges::transform(letters, letters.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
        return letters;
    }
    return {};
}

std::string MultiControllerUIManager::ButtonWordsInPlay(InputKey action) {
    std::vector<std::string> words;
    for (const GlyphFamily family : kFamilies) {
        // ButtonWord reads only the main binding, so the alternate family would add nothing new.
        if (family == KeyboardAndMouseAlt) continue;
        // The keys and the mouse are the touch controller's, which stands on no pad.
        const bool playing = IsKeyboardFamily(family) ? GameState::Instance().touchController->GetControlMask() != 0 ||
                                                            KeyboardAlreadyAssigned()
                                                      : ControllerOfTypeConnected(true, family);
        if (!playing || (IsKeyboardFamily(family) && Input::FingersInUse())) continue;
        // Equal words appear once: an Xbox pad and a Switch pad that both call the button "A" give
        // a single "A".
        if (std::string word = ButtonWord(action, family); !word.empty() && !Contains(words, word))
            words.push_back(std::move(word));
    }
    std::string joined;
    // Joins from the left, so with three words the first two, already joined, become the first
    // argument for the third. With nobody playing the result is empty.
    for (const std::string& word : words) joined = joined.empty() ? word : Translate("Input/KeyOrButton", joined, word);
    return joined;
}

Ref<MultiControllerUIManager> MultiControllerUIManager::Instance() {
    if (!instance) Log::Error("MultiControllerUIManager instance is null!");
    return instance;
}

void MultiControllerUIManager::Awake() {
    // The first manager persists across scenes, so a later one removes itself and leaves
    // `instance` alone.
    if (instance) {
        Destroy(SceneObject());
        return;
    }
    instance = this;
    SceneObject().MakePersistent();
}

void MultiControllerUIManager::Update() {
    if (switchTimer > switchDelaySeconds) {
        // Keeps the remainder so that the rhythm does not drift, yet moves one step however long
        // the frame was: with a delay of 1, a timer of 3.4 becomes 0.4 and the family advances
        // once.
        switchTimer = std::fmod(switchTimer, switchDelaySeconds);
        currentControllerTypeRegular = GetNextControllerType(currentControllerTypeRegular, false);
        currentControllerTypeJoinIndicator = GetNextControllerType(currentControllerTypeJoinIndicator, true);
    }
    switchTimer += Time::UnscaledDelta();
}

void MultiControllerUIManager::RestartCycle() {
    switchTimer = 0;
    currentControllerTypeRegular = currentControllerTypeJoinIndicator = KeyboardAndMouse;
}

GlyphFamily MultiControllerUIManager::GetControllerType(const Controller& controller) {
    const GameTuning& tuning = GameTuning::Instance();
    // The forced family also reaches the connection tests, which compare against this result.
    if (GameState::debugMode && tuning.forcedControllerVisual)
        return static_cast<GlyphFamily>(tuning.forcedControllerType);

    using enum Controller::ControllerType;
    switch (controller.GetControllerType()) {
        case KEYBOARD:
        case TOUCH: return KeyboardAndMouse;
        case SwitchLeft: return SingleJoyconL;
        case SwitchRight: return SingleJoyconR;
        case SwitchDual:
        case SwitchFull:
        case SwitchHandheld: return Switch;
        default: break;
    }
    const auto* bound = dynamic_cast<const DeviceController*>(&controller);
    const Ref<Pad> pad = bound ? bound->GetInputDevice() : nullptr;
    // A controller that is not bound to a device, or has no pad yet, counts as Xbox.
    return pad && pad->Style() == PadStyle::Shapes ? DualShock4 : Xbox;
}

bool MultiControllerUIManager::IsControllerFree(const Controller& controller, ControllerType type) {
    // `inUse` must be false here: the mask is already known to be 0, and true would reject every
    // such controller.
    return controller.GetControlMask() == 0 && IsControllerConnected(controller, type, false);
}

bool MultiControllerUIManager::IsControllerConnected(const Controller& controller, ControllerType type, bool inUse) {
    const auto* bound = dynamic_cast<const DeviceController*>(&controller);
    if (!bound || GetControllerType(controller) != type || (inUse && controller.GetControlMask() == 0)) return false;
    // Having no device counts as connected; only a device that is present can report itself
    // detached.
    return !bound->GetInputDevice() || bound->GetInputDevice()->IsAttached();
}

bool MultiControllerUIManager::HaveFreeNonKeyboardControllers() {
    return std::ranges::any_of(
        kFamilies, [](GlyphFamily family) { return !IsKeyboardFamily(family) && ControllerOfTypeFree(family); });
}

bool MultiControllerUIManager::ControllerOfTypeFree(ControllerType type) {
    return AnyCandidate(type, IsControllerFree);
}

bool MultiControllerUIManager::ControllerOfTypeConnected(bool inUse, ControllerType type) {
    return AnyCandidate(type, [inUse](const Controller& controller, GlyphFamily family) {
        return IsControllerConnected(controller, family, inUse);
    });
}

bool MultiControllerUIManager::KeyboardAlreadyAssigned() {
    const Ref<KeyboardInput> keyboard = GameState::Instance().keyboard;
    return keyboard && keyboard->GetControlMask() != 0;
}

bool MultiControllerUIManager::ShouldShowAllConnectedControllers() { return Scenes::ActiveName() == "RudiZerazEzadi"; }

std::vector<GlyphFamily> MultiControllerUIManager::GetAllowedControllerTypes(bool isJoinIndicator) const {
    const bool inUseOnly = !ShouldShowAllConnectedControllers();
    std::vector<GlyphFamily> allowed;
    for (const GlyphFamily family : kFamilies) {
        // The alternate family passes the same test as the main one, so this flag alone decides
        // whether it joins the keyboard in the list.
        if (family == KeyboardAndMouseAlt && !showAltBinding) continue;
        if (isJoinIndicator ? ControllerOfTypeFree(family) : ControllerOfTypeConnected(inUseOnly, family))
            allowed.push_back(family);
    }
    return allowed;
}

const std::vector<GlyphFamily>& MultiControllerUIManager::AllowedInThisFrame(bool isJoinIndicator) const {
    // The starting value of -1 matches no frame, so the first call fills the list. A controller
    // that comes or goes later in the frame shows up in the next one. The returned reference is to
    // a list that gets replaced, so callers should not keep it.
    if (allowedFrame[isJoinIndicator] != Time::FrameCount()) {
        allowedFrame[isJoinIndicator] = Time::FrameCount();
        allowedInFrame[isJoinIndicator] = GetAllowedControllerTypes(isJoinIndicator);
    }
    return allowedInFrame[isJoinIndicator];
}

GlyphFamily MultiControllerUIManager::GetNextControllerType(ControllerType type, bool isJoinIndicator) const {
    std::vector<GlyphFamily> allowed = GetAllowedControllerTypes(isJoinIndicator);
    if (allowed.empty() && !isJoinIndicator) return KeyboardAndMouse;
    // With no free controller a join indicator still alternates between two pad pictures.
    if (allowed.empty()) allowed = {Xbox, DualShock4};
    // Wraps at the end: from index 2 of three families, (2 + 1) % 3 gives 0. The fallbacks above
    // keep the count from being 0.
    return allowed[(IndexOf(allowed, type) + 1) % Count(allowed)];
}

bool MultiControllerUIManager::ButtonNeedsUpdate(const MultiControllerButton& button, ControllerType type) {
    // An empty lastUpdate equals no pair, which is how MarkDirty forces a redraw.
    return button.lastUpdate != std::pair(button.inputKey, type);
}

// Fades in after a switch and out before the next. With a delay of 1 and a fade share of 0.1, a
// timer of 0.05 or 0.95 gives 0.5, and 0.5 gives 1. The timer can pass the delay for a frame,
// which makes the quotient negative, hence the clamp. No fade time means fully opaque, without
// dividing by zero.
float MultiControllerUIManager::CycleAlpha() const {
    const float fade = switchDelaySeconds * fadeDuration;
    return fade > 0 ? Clamp01(std::min(switchTimer, switchDelaySeconds - switchTimer) / fade) : 1;
}

void MultiControllerUIManager::UpdateButton(MultiControllerButton& button) const {
    const GlyphFamily cycling =
        button.isJoinIndicator ? currentControllerTypeJoinIndicator : currentControllerTypeRegular;
    GlyphFamily family = button.forceControllerType ? button.forcedControllerType : cycling;
    const bool steady = button.forceControllerType || button.familySlot >= 0;
    if (!button.forceControllerType && button.familySlot >= 0) {
        const std::vector<GlyphFamily>& playing = AllowedInThisFrame(button.isJoinIndicator);
        // With the keyboard and an Xbox pad in play, slot 1 shows Xbox and slot 2, past the end,
        // falls back to the keyboard.
        family = button.familySlot < Count(playing) ? playing[button.familySlot] : KeyboardAndMouse;
    }
    // Set before the early return, since the fade moves every frame while the glyph stays the
    // same.
    button.canvasGroup->alpha = steady ? 1 : CycleAlpha();
    if (!ButtonNeedsUpdate(button, family)) return;
    // Only the action and the family are remembered. Whatever else alters the glyph, such as a new
    // binding, the pad layout or preferMouseButtons, needs MarkDirty to show while these two stay
    // the same.
    button.lastUpdate = {button.inputKey, family};

    const Glyph glyph = IsKeyboardFamily(family)
                            ? KeyboardGlyph(button, family)
                            : PadGlyph(button.inputKey, family, SwitchController::UseAltButtonLayout());
    button.SetImageSprite(fmt::format("{}#{}", glyphArt, glyph.picture));
    button.buttonText->text = glyph.text;
    // Pad and mouse glyphs carry no text, so the label is switched off for them.
    button.buttonText->SetEnabled(!glyph.text.empty() && !button.Hidden());
}

}  // namespace tarnwick
