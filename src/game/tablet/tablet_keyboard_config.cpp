/*
 * Lets a player give an action a new key, clear it or reset all keys. An accepted click puts one
 * button into a listening state and freezes the book; Update then runs Listen until a key is
 * taken, Escape is pressed or the rebind is cancelled. All three ways end in EndRebind, which
 * saves, starts a quiet time and releases the book.
 */
#include "game/tablet/tablet_keyboard_config.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/text/localization.h"
#include "game/core/game_state.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/pick_cursor.h"
#include "game/input/touch_controller.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/tablet/tablet_text_label.h"

namespace tarnwick {
namespace {

// Checks wasDestroyed before asking for the instance, so callers get null once the game state is
// gone and must test for it.
Ref<TouchController> Keyboard() { return GameState::wasDestroyed ? nullptr : GameState::Instance().touchController; }

}  // namespace

// Delete is refused because Update uses it to clear a binding.
bool TabletKeyboardBindingButton::IsIgnoredKey(KeyCode key) {
    const int code = static_cast<int>(key);
    return (code >= 48 && code <= 57) || key == KeyCode::Delete || (code >= 256 && code <= 265) ||
           (code >= 273 && code <= 276) || code >= 323;
}

std::string TabletKeyboardBindingButton::KeyText(KeyCode key) {
    switch (key) {
        case KeyCode::None: return "...";
        case KeyCode::UpArrow: return "↑";
        case KeyCode::DownArrow: return "↓";
        case KeyCode::RightArrow: return "→";
        case KeyCode::LeftArrow: return "←";
        default: break;
    }
    std::string name(KeyName(key));
    // A translation wins over the shortened names. Without one, "Alpha7" becomes "7" and "Keypad4"
    // becomes "No.4".
    if (const std::string term = "Keys/" + name; LocalizationManager::HasTerm(term)) return Translate(term);
    if (name.starts_with("Alpha")) return name.substr(5);
    if (name.starts_with("Keypad")) return "No." + name.substr(6);
    return name;
}

void TabletKeyboardBindingButton::RefreshBinding() {
    const auto keyboard = Keyboard();
    boundKey = keyboard ? keyboard->GetKeyBinding(inputKey).value_or(KeyCode::None) : KeyCode::None;
    if (!textLabel) return;
    // Once a key is taken its name is shown, although rebinding stays true until that key is
    // released.
    textLabel->SetText(rebinding && !taken ? "...?" : KeyText(boundKey));
    textLabel->UpdateDynamicText();
}

void TabletKeyboardBindingButton::OnAccept(Ref<PickCursor> cursor) {
    // The new key may press Accept too, as Jump's key does, on its way down or up.
    constexpr float kQuietSeconds = 0.25f;
    if (rebinding || Time::Unscaled() - endedAt < kQuietSeconds) return;
    TabletButton::OnAccept(cursor);
    // Comes before the lines that set this button's state, because the page's sweep over its
    // buttons can reach this one too.
    if (const auto page = GetComponentInParent<TabletKeyboardConfig>()) page->CancelCurrentBinding();
    rebinding = true;
    cancel = false;
    // Without this wait, the key that pressed Accept could be taken as the new binding.
    waitingForRelease = true;
    textLabel->SetText("...?");
    Freeze(true);
    Log::Info("{} Waiting for Rebind", static_cast<int>(inputKey));
}

void TabletKeyboardBindingButton::Freeze(bool frozen) const {
    if (const auto book = GetComponentInParent<InventoryBook>()) book->frozenOnPage = frozen;
}

void TabletKeyboardBindingButton::Update() {
    TabletButton::Update();
    if (rebinding) return Listen();
    // Reading the keyboard every frame also shows changes made through another button, such as a
    // companion's new key.
    RefreshBinding();
    const auto keyboard = Keyboard();
    if (!keyboard || !HasTrackedCursors() || !Input::GetKeyDown(KeyCode::Delete)) return;
    boundKey = KeyCode::None;
    keyboard->RebindKey(inputKey, KeyCode::None);
    UpdateSaveData(inputKey, boundKey);
    RefreshBinding();
}

void TabletKeyboardBindingButton::Listen() {
    if (cancel) return EndRebind();
    if (taken) {
        // The book stays frozen until the new key is up, so that its first press does not act on
        // the page as well.
        if (!Input::AnyKeyDown() && !Input::GetKey(boundKey)) EndRebind();
        return;
    }
    if (waitingForRelease) {
        waitingForRelease = Input::AnyKeyDown();
        return;
    }
    // Ends with boundKey untouched, so the old binding is what gets saved.
    if (Input::GetKeyDown(KeyCode::Escape)) return EndRebind();
    for (const KeyCode key : KeyboardKeys()) {
        if (IsIgnoredKey(key) || !Input::GetKeyDown(key)) continue;
        const auto keyboard = Keyboard();
        if (!keyboard) break;
        Log::Info("{} rebound from {} to {}", KeyText(boundKey), KeyName(boundKey), KeyName(key));
        keyboard->RebindWithCompanion(inputKey, key);
        boundKey = key;
        taken = true;
        RefreshBinding();
        return;
    }
}

// Also runs after a cancel or Escape. The time noted here starts the quarter second in which
// OnAccept ignores presses.
void TabletKeyboardBindingButton::EndRebind() {
    rebinding = cancel = taken = false;
    endedAt = Time::Unscaled();
    UpdateSaveData(inputKey, boundKey);
    RefreshBinding();
    Audio::PostEvent("UI_Tablet_Options_Control_Enter", SceneObject());
    Freeze(false);
}

// Expects the keyboard to be rebound already, as the second loop compares the saved rows with it.
// A row holds an action and its key. Another action's row changes only if the keyboard now gives
// that action this same key and the save still has a different one.
void TabletKeyboardBindingButton::UpdateSaveData(InputKey action, KeyCode key) {
    SaveFileData& save = StatTracker::Instance().GetSaveFileDataForMainUser();
    const auto keyboard = Keyboard();
    for (auto& row : save.defaultKeys) {
        if (row[0] != static_cast<int>(action)) continue;
        row[1] = static_cast<int>(key);
    }
    // A companion follows its action in the save as it does on the keyboard.
    for (auto& row : save.defaultKeys) {
        if (keyboard && row[0] != static_cast<int>(action)) {
            const auto now = keyboard->GetKeyBinding(static_cast<InputKey>(row[0]));
            if (now && static_cast<int>(*now) != row[1] && *now == key) row[1] = static_cast<int>(key);
        }
    }
    StatTracker::Instance().SaveGameForAllUsers();
}

void TabletKeyboardConfig::CancelCurrentBinding() {
    for (const auto& button : GetComponentsInChildren<TabletKeyboardBindingButton>()) button->CancelRebind();
}

void TabletKeyboardConfig::ResetToGameKeys() {
    StatTracker::Instance().ClearKeybindings();
    StatTracker::Instance().SaveGameForAllUsers();
}

void TabletKeyboardConfig::OnClickReset() {
    ResetToGameKeys();
    for (const auto& button : GetComponentsInChildren<TabletKeyboardBindingButton>()) {
        button->CancelRebind();
        // Reloads boundKey along with the label, so that a rebind which ends after this saves the
        // key the keyboard now reports and not an earlier one.
        button->RefreshBinding();
    }
}

}  // namespace tarnwick
