#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/core/animals.h"

namespace tarnwick {

class Image;
class InputField;

/// The line of the chat box in which a player types.
class ChatInputField : public Component {
public:
    Ref<Image> inputFieldPortrait;
    Ref<InputField> inputField;

    void Setup();
    void SetPortrait(Animals animal, Color playerColor);

    /// Shows the field and gives it the controllers' input lock.
    void ActivateInputField();
    void DeactivateInputField();
    void SendTextChatMessage(int senderNetworkNumber);
    void CancelChatMessage();
};

}  // namespace tarnwick
