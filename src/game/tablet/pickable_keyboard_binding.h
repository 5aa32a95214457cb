#pragma once

#include <optional>

#include "engine/input/key_code.h"
#include "game/cursors/pickable_button.h"
#include "game/input/input_key.h"
#include "game/input/input_receiver.h"

namespace tarnwick {

class TouchController;

/// The key of one action on a sheet of the book. A press waits for the next key and binds it; Escape gives up the wait
/// and changes nothing. While it waits, the book stays on its page and no other button can be hovered. Delete with the
/// keyboard's cursor over it clears the binding.
class PickableKeyboardBinding : public PickableButton, public InputReceiver {
public:
    std::optional<KeyCode> keyboardButton;
    InputKey keyEvent = InputKey::Jump;
    Ref<TouchController> keyboard;

    bool Rebinding() const { return rebinding; }
    void OnAccept(Ref<PickCursor> cursor) override;
    void ReceiveEvent(InputEvent& e) override;
    void UpdateSaveData() const;
    void SetText();
    /// Hidden while it waits, it gives up the wait, as Escape does.
    void Enable(bool on = true) override;

protected:
    void Start() override;
    void Update() override;
    /// A wait cut short by a closing book or a new scene lets go of the page and the other buttons.
    void OnDisable() override;

private:
    Routine WaitForKey();
    Routine Unfreeze();
    void ReleaseBook();
    bool DeletePressedOverIt() const;

    bool rebinding = false;
    bool cancel = false;
    /// The book is frozen and the buttons masked on this button's behalf.
    bool holdsBook = false;
};

}  // namespace tarnwick
