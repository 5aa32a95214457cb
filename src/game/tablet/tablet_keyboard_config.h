#pragma once

#include "engine/input/key_code.h"
#include "game/input/input_event.h"
#include "game/tablet/tablet_button.h"

namespace tarnwick {

class TabletTextLabel;

/// The key of one action. A press waits for the next key, which it binds at once and keeps in the save; Delete over
/// it clears the binding.
class TabletKeyboardBindingButton : public TabletButton {
public:
    InputKey inputKey = InputKey::Jump;
    KeyCode boundKey = KeyCode::None;
    Ref<TabletTextLabel> textLabel;

    bool Rebinding() const { return rebinding; }
    void CancelRebind() { cancel = rebinding; }
    void RefreshBinding();
    /// Mouse buttons, digits, Delete and the arrows never become a binding.
    static bool IsIgnoredKey(KeyCode key);
    static std::string KeyText(KeyCode key);
    /// Writes the key of an action into the main save, with the keys of the actions that follow it, and saves.
    static void UpdateSaveData(InputKey action, KeyCode key);
    void OnAccept(Ref<PickCursor> cursor) override;

private:
    void Update() override;
    void Listen();
    void EndRebind();
    void Freeze(bool frozen) const;

    bool rebinding = false;
    bool cancel = false;
    /// The key that pressed the button may still be down.
    bool waitingForRelease = false;
    /// The new key is bound, and the rebind ends once it is let go.
    bool taken = false;
    /// Unscaled.
    float endedAt = -1;
};

/// The page of key bindings, with a reset to the game's own.
class TabletKeyboardConfig : public Component {
public:
    void CancelCurrentBinding();
    void OnClickReset();
    /// The game's own keys, in the save and on the keyboard.
    static void ResetToGameKeys();
};

}  // namespace tarnwick
