/*
 * Writes the names of a fixed key and of the keys bound to some actions on a key cap. LateUpdate
 * builds the text anew through KeysText and CapText, and touches the label and the cap only when
 * it differs from what is shown.
 */
#include "game/input/touch_key_label.h"

#include "engine/input/input.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_state.h"
#include "game/input/touch_controller.h"

namespace tarnwick {

std::string TouchKeyLabel::CapText(KeyCode key) {
    if (key == KeyCode::None) return {};
    const std::string name(KeyName(key));
    if (const std::string term = "Keys/" + name; LocalizationManager::HasTerm(term)) return Translate(term);
    // Relies on these key codes being the character values themselves.
    if (key >= KeyCode::Quote && key <= KeyCode::BackQuote) return std::string(1, static_cast<char>(key));
    if (key >= KeyCode::Keypad0 && key <= KeyCode::KeypadEquals) {
        // Indexed by the distance from Keypad0, so the order must follow the enum: seven past it
        // gives "#7".
        constexpr std::string_view kKeypad = "0123456789./*-+ =";
        return {'#', kKeypad[static_cast<int>(key) - static_cast<int>(KeyCode::Keypad0)]};
    }
    return name;
}

std::string TouchKeyLabel::KeysText() const {
    std::string text = CapText(fixedKey);
    for (const InputKey action : actions) {
        // An unbound action becomes None, whose empty text is skipped without a stray space.
        const auto key = GameState::Instance().touchController->GetKeyBinding(action);
        if (const std::string name = CapText(key.value_or(KeyCode::None)); !name.empty())
            text += text.empty() ? name : " " + name;
    }
    return text;
}

void TouchKeyLabel::LateUpdate() {
    const std::string text = control->IsEnabled() && Input::KeyboardInUse() ? KeysText() : "";
    if (text == label->text) return;
    label->text = text;
    cap->SceneObject().SetActive(!text.empty());

    constexpr float kPadding = 22;
    UiRect& area = cap->Area();
    // At height 40 a label 10 wide needs 32, so the cap stays square; one 30 wide gives 52.
    area.SetWidth(std::max(area.Height(), label->PreferredWidth() + kPadding));
}

}  // namespace tarnwick
