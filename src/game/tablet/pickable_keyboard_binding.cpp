/*
 * Lets a player rebind or clear one action's key from a button in the book. OnAccept freezes the
 * book, masks the other buttons and starts WaitForKey, which polls frame by frame until a key or a
 * cancel comes. A key goes to the keyboard controller first and to the save after; Unfreeze then
 * lets the book go. The rebinding flag spans the whole wait and keeps OnAccept and Update out,
 * while holdsBook records that the freeze is still to be undone.
 */
#include "game/tablet/pickable_keyboard_binding.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/core/enum_names.h"
#include "game/core/game_state.h"
#include "game/cursors/cursor.h"
#include "game/cursors/inventory_book.h"
#include "game/input/input_event.h"
#include "game/input/touch_controller.h"
#include "game/net/player.h"
#include "game/tablet/tablet_keyboard_config.h"

namespace tarnwick {
namespace {

/// Keys of the keyboard that may become a binding; the pointer's buttons never do.
std::optional<KeyCode> KeyDownThisFrame() {
    for (const KeyCode key : KeyboardKeys()) {
        if (Input::GetKeyDown(key)) return key;
    }
    return std::nullopt;
}

}  // namespace

void PickableKeyboardBinding::Start() {
    PickableButton::Start();
    keyboard = GameState::Instance().touchController;
    if (keyboard) {
        keyboardButton = keyboard->GetKeyBinding(keyEvent);
        keyboard->AddReceiver(this);
    }
    SetText();
}

void PickableKeyboardBinding::OnAccept(Ref<PickCursor> cursor) {
    if (rebinding || cantClick) return;
    PickableButton::OnAccept(cursor);
    if (buttonText) buttonText->text = "...?";
    rebinding = true;
    cancel = false;
    holdsBook = true;
    if (inventoryBook) Book()->frozenOnPage = true;
    maskAll = true;
    Log::Info("{} Waiting for Rebind", EnumName(keyEvent));
    StartRoutine(WaitForKey());
}

void PickableKeyboardBinding::ReceiveEvent(InputEvent& e) {
    if (rebinding && e.key == InputKey::Esc) cancel = true;
}

Routine PickableKeyboardBinding::WaitForKey() {
    // The key that pressed the button is no new binding: wait for a frame in which no key went down.
    if (Input::AnyKey()) {
        while (KeyDownThisFrame()) co_await NextFrame();
    }
    std::optional<KeyCode> taken;
    while (!cancel && !taken) {
        // Escape is tested before the other keys, so it ends the wait and is never taken as the
        // binding.
        if (Input::GetKeyDown(KeyCode::Escape))
            cancel = true;
        else
            taken = KeyDownThisFrame();
        if (!cancel && !taken) co_await NextFrame();
    }
    if (taken && !cancel && keyboard) {
        Log::Info("{} rebound from {} to {}", EnumName(keyEvent), KeyName(keyboardButton.value_or(KeyCode::None)),
                  KeyName(*taken));
        keyboard->RebindWithCompanion(keyEvent, *taken);
        keyboardButton = keyboard->GetKeyBinding(keyEvent);
        co_await NextFrame();
        // A cancelled wait writes nothing, so a binding kept in the save stays as it was.
        UpdateSaveData();
    }
    SetText();
    rebinding = cancel = false;
    StartRoutine(Unfreeze());
}

Routine PickableKeyboardBinding::Unfreeze() {
    co_await NextStep();
    co_await EndOfFrame();
    ReleaseBook();
}

void PickableKeyboardBinding::ReleaseBook() {
    // Several paths can end the same wait: Unfreeze, Enable(false) and OnDisable. The exchange
    // lets only the first of them undo the freeze and the masks.
    if (!std::exchange(holdsBook, false)) return;
    if (inventoryBook) Book()->frozenOnPage = false;
    ResetMasks();
}

void PickableKeyboardBinding::Enable(bool on) {
    PickableButton::Enable(on);
    if (on || !rebinding) return;
    // The routine sees the flag when it next resumes and clears rebinding itself; until then
    // OnAccept refuses a press.
    cancel = true;
    ReleaseBook();
}

void PickableKeyboardBinding::OnDisable() {
    rebinding = cancel = false;
    ReleaseBook();
}

bool PickableKeyboardBinding::DeletePressedOverIt() const {
    if (!keyboard || !Input::GetKeyDown(KeyCode::Delete)) return false;
    return std::ranges::any_of(hoveredCursors, [&](const Ref<Cursor>& cursor) {
        // Other cursors may hover too; only one whose local player uses this keyboard counts.
        return cursor && cursor->localPlayer && cursor->localPlayer->controller == Ref<Controller>(keyboard);
    });
}

void PickableKeyboardBinding::Update() {
    PickableButton::Update();
    if (rebinding || !visible || !initialized) return;
    // Read again in each visible frame, so a binding changed elsewhere shows here.
    if (keyboard) keyboardButton = keyboard->GetKeyBinding(keyEvent);
    if (DeletePressedOverIt()) {
        keyboard->RebindKey(keyEvent, KeyCode::None);
        // None is a value, unlike an empty optional: SetText then asks KeyText for its text, where
        // an empty optional gives an empty string.
        keyboardButton = KeyCode::None;
        UpdateSaveData();
    }
    SetText();
}

void PickableKeyboardBinding::UpdateSaveData() const {
    TabletKeyboardBindingButton::UpdateSaveData(keyEvent, keyboardButton.value_or(KeyCode::None));
}

void PickableKeyboardBinding::SetText() {
    if (!buttonText) return;
    buttonText->text = keyboardButton ? TabletKeyboardBindingButton::KeyText(*keyboardButton) : std::string();
}

}  // namespace tarnwick
