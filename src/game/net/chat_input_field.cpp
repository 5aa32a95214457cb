/*
 * Runs the chat box's text field from opening to closing. Activating shows the field and takes the
 * controllers' input lock; sending and cancelling both end in CancelChatMessage, which blanks the
 * text, gives the lock back and hides the field.
 */
#include "game/net/chat_input_field.h"

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/frame/game_tuning.h"
#include "game/input/controller.h"
#include "game/input/on_screen_keyboard.h"
#include "game/net/chat_display.h"
#include "game/net/chat_unit.h"

namespace tarnwick {

void ChatInputField::Setup() {
    const auto fontSize = static_cast<float>(GameTuning::Instance().chatMessageFontSize);
    inputField->label->fontSize = fontSize;
    inputField->placeholder->fontSize = fontSize;
}

void ChatInputField::SetPortrait(Animals animal, Color playerColor) {
    ShowChatPortrait(*inputFieldPortrait, animal, playerColor);
}

void ChatInputField::ActivateInputField() {
    // Shown before it takes the lock, since DeactivateInputField gives the lock back only for a
    // field that is active.
    SceneObject().SetActive(true);
    Controller::LockInputField(inputField, {}, false);
    OnScreenKeyboard::Open(nullptr);
}

void ChatInputField::DeactivateInputField() {
    // While this one is hidden, the lock may be another field's.
    if (SceneObject().ActiveSelf()) Controller::UnlockInputField();
    SceneObject().SetActive(false);
}

void ChatInputField::SendTextChatMessage(int senderNetworkNumber) {
    const std::string text = inputField->Value();
    // An empty line is not sent, yet the field still closes below.
    if (!text.empty()) ChatDisplay::NewChatMessage(text, EmoteMeanings::ChatText, senderNetworkNumber);
    CancelChatMessage();
}

void ChatInputField::CancelChatMessage() {
    inputField->SetValue("");
    DeactivateInputField();
}

}  // namespace tarnwick
