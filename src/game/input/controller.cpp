/*
 * Links one input device to the players it controls and to the receivers that hear its events.
 * Players are bits in `playerMask`, and receivers hear an event in list order until one consumes
 * it. Two static lists join the controllers: the started ones, and the global receivers, which are
 * copied into each controller's own list. The static functions at the end also hand keyboard focus
 * to one input field at a time and hold back key reading meanwhile.
 */
#include "game/input/controller.h"

#include <bit>

#include "engine/core/collections.h"
#include "engine/core/resets.h"
#include "engine/ui/input_field.h"
#include "game/frame/game_tuning.h"
#include "game/input/keyboard_input.h"

namespace tarnwick {
namespace {

std::vector<Ref<InputReceiver>> globalReceivers;
std::vector<Ref<Controller>> allControllers;
// Static lists outlive the objects they refer to, so they are registered here to be emptied on an
// engine reset.
const bool forgetsControllers = Resets::Add(Resets::Engine, [] {
    globalReceivers.clear();
    allControllers.clear();
});

const std::vector<Ref<Controller>>& StartedControllers() {
    RemoveAbsent(allControllers);
    return allControllers;
}

bool IsPlayerNumber(int player) { return player >= 1 && player <= Controller::kMaxPlayers; }

// Player 3 has the value 4. A number out of range gives 0, so adding such a player or asking for
// one has no effect.
int BitOf(int player) { return IsPlayerNumber(player) ? 1 << (player - 1) : 0; }

// The mask 0b0101 gives 3, and an empty mask gives 0, which is no player's number.
int HighestPlayerIn(int mask) { return static_cast<int>(std::bit_width(static_cast<unsigned>(mask))); }

}  // namespace

void Controller::Start() {
    RemoveAbsent(globalReceivers);
    // Catches up on global receivers that were added before this controller started.
    for (const Ref<InputReceiver>& receiver : globalReceivers) AddReceiver(receiver);
    AddUnique(allControllers, this);
}

void Controller::Update() {
    TrackInactivity();
    // The list is emptied before delivery, so an event deferred by a receiver waits for the next
    // update. Deferred events go out ahead of the device's new ones.
    for (const InputEvent& e : std::exchange(deferredInputEvents, {})) Notify(e);
    ReadDevice();
}

void Controller::TrackInactivity() {
    if (playerMask == 0 || possibleNetWorkNumber == 0) return;
    timeSinceLastInput += Time::UnscaledDelta();
    const float threshold = GameTuning::Instance().afkThreshold;
    // With a threshold of 60, a controller turns away once past 60 and returns when `Notify` has
    // put the time back to 0. Exactly 60 changes neither state, and only a change is reported.
    if (isAfk ? timeSinceLastInput >= threshold : timeSinceLastInput <= threshold) return;

    isAfk = !isAfk;
    if (reportAway) reportAway(isAfk, possibleNetWorkNumber);
}

void Controller::Reset() {
    ClearPlayers();
    assumeUser = false;
}

void Controller::AddPlayer(int player) { playerMask |= BitOf(player); }

void Controller::RemovePlayer(int player) {
    if (!IsPlayerNumber(player)) return;
    playerMask &= ~BitOf(player);
    associatedChars[player - 1] = Animals::NONE;
    if (playerMask == 0) possibleNetWorkNumber = 0;
}

void Controller::ClearPlayers() {
    playerMask = 0;
    associatedChars = {};
}

bool Controller::ControlsPlayer(int player) const { return (playerMask & BitOf(player)) != 0; }

int Controller::GetLastPlayerNumber() const { return HighestPlayerIn(playerMask); }

int Controller::GetLastPlayerNumberAfter(int lastPlayerNumber) const {
    // The bits below the given player remain. For players 1, 2 and 4 the walk goes from 4 to 2
    // (0b1011 & 0b0111 = 0b0011), then to 1, then to 0, which ends it.
    return ControlsPlayer(lastPlayerNumber) ? HighestPlayerIn(playerMask & (BitOf(lastPlayerNumber) - 1)) : 0;
}

void Controller::AssociateCharacter(Animals character, int player) {
    // The test also keeps the index in range, since only valid numbers can be in the mask.
    if (ControlsPlayer(player)) associatedChars[player - 1] = character;
}

Animals Controller::GetFirstAssociatedCharacter() const {
    for (const Animals animal : associatedChars) {
        if (animal != Animals::NONE) return animal;
    }
    return Animals::NONE;
}

void Controller::Connect(int player) {
    connected = true;
    AddPlayer(player);
}

void Controller::Disconnect() {
    connected = false;
    ClearPlayers();
    // Global receivers stay, so they can hear this device again after it reconnects.
    ClearReceivers(true);
}

void Controller::AddReceiver(Ref<InputReceiver> r) {
    if (!r || !AddUnique(receivers, r)) return;
    // The latest receiver with a network number decides whom this controller reports as away; 0
    // leaves the earlier number in place.
    if (const int number = r->NetworkNumber(); number != 0) possibleNetWorkNumber = number;
}

void Controller::RemoveReceiver(Ref<InputReceiver> r) { Remove(receivers, r); }

void Controller::ClearReceivers(bool keepGlobal) {
    std::erase_if(receivers, [&](const Ref<InputReceiver>& r) { return !keepGlobal || !Contains(globalReceivers, r); });
}

void Controller::Notify(InputEvent e) {
    // The target delivers to its own receivers and names itself as sender. This controller's idle
    // time is not reset on this path.
    if (redirect) {
        redirect->Notify(e);
        return;
    }
    e.sender = this;

    // Borrowed for the delivery: that allocates nothing, and a delivery inside this one gets a list of its own.
    static std::vector<Ref<InputReceiver>> spareList;
    std::vector<Ref<InputReceiver>> snapshot = std::move(spareList);
    // A receiver may add or remove others while it handles the event. Going through a copy keeps
    // the loop valid; one that is added hears only later events.
    snapshot = receivers;
    for (const Ref<InputReceiver>& receiver : snapshot) {
        if (e.Consumed()) break;
        if (receiver) receiver->ReceiveEvent(e);
    }
    spareList = std::move(snapshot);

    DropDestroyedReceivers();
    if (playerMask != 0) timeSinceLastInput = 0;
}

void Controller::DropDestroyedReceivers() {
    // Going backwards, the entry moved into a gap has already been checked. With the second of A,
    // B, C, D gone, the list becomes A, D, C.
    for (int i = Count(receivers) - 1; i >= 0; --i) {
        if (receivers[i]) continue;
        receivers[i] = receivers.back();
        receivers.pop_back();
    }
}

std::string Controller::NameOf(Ref<InputReceiver> r) {
    const auto component = r.As<Component>();
    return component ? component->SceneObject().Name() : "";
}

void Controller::AddGlobalReceiver(Ref<InputReceiver> r, bool first) {
    RemoveAbsent(globalReceivers);
    if (!first) {
        if (!AddUnique(globalReceivers, r)) return;
        for (const Ref<Controller>& controller : StartedControllers()) controller->AddReceiver(r);
        return;
    }
    // A controller that starts later takes the global ones in this order, and so also hears it first.
    Remove(globalReceivers, r);
    globalReceivers.insert(globalReceivers.begin(), r);
    for (const Ref<Controller>& controller : StartedControllers()) {
        // Taken out first, so a receiver that is already listed moves to the front and is not
        // heard twice.
        Remove(controller->receivers, r);
        controller->receivers.insert(controller->receivers.begin(), r);
    }
}

void Controller::RemoveGlobalReceiver(Ref<InputReceiver> r) {
    // A receiver that is not global keeps its place in the controllers' own lists.
    if (!Remove(globalReceivers, r)) return;
    for (const Ref<Controller>& controller : StartedControllers()) controller->RemoveReceiver(r);
}

void Controller::ClearPlayersForAllControllers() {
    for (const Ref<Controller>& controller : StartedControllers()) controller->ClearPlayers();
}

void Controller::LockInputField(Ref<InputField> inputField, std::function<void(const std::string&)> onEndEdit,
                                bool unlockOnEndEdit) {
    SetLockedInputFieldInternal(inputField);
    // Earlier handlers go, so an edit is reported only to the latest caller.
    inputField->onEndEdit.Clear();
    inputField->onEndEdit.Connect(*inputField, [inputField, onEndEdit, unlockOnEndEdit](const std::string& text) {
        // An edit also ends because another field has taken the lock.
        if (unlockOnEndEdit && lockedInputField == inputField) UnlockInputField();
        if (onEndEdit) onEndEdit(text);
    });
}

void Controller::UnlockInputField() { SetLockedInputFieldInternal(nullptr); }

void Controller::SetLockedInputFieldInternal(Ref<InputField> field) {
    // The new holder is stored before the old field is deactivated: the old field's handler may
    // run then, and must find that it no longer holds the lock, or it would release the new one.
    const Ref<InputField> previous = std::exchange(lockedInputField, field);
    if (previous && previous != field) previous->Deactivate();
    if (field && !field->IsFocused()) field->Activate();
    if (previous && !field) justUnlocked = true;
}

// The first call after an unlock returns false and clears the flag, so the key press that ended
// the edit is not also read as a game control. While a field is active the flag is left alone.
bool Controller::MayReadKeys() { return !InputFieldIsActive() && !std::exchange(justUnlocked, false); }

bool Controller::InputFieldWasActiveRecently() {
    constexpr int kRecentFrames = 3;
    for (const Ref<Controller>& controller : StartedControllers()) {
        // The first keyboard found decides, and the answer is yes for counts of 0 to 2.
        if (const auto keyboard = controller.As<KeyboardInput>()) return keyboard->framesSinceUnlock < kRecentFrames;
    }
    return false;
}

}  // namespace tarnwick
