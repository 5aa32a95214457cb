#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/resets.h"
#include "engine/scene/component.h"
#include "game/core/animals.h"
#include "game/input/input_event.h"
#include "game/input/input_method.h"
#include "game/input/input_receiver.h"

namespace tarnwick {

class InputField;

/// One input device: the local players it drives, and the receivers to which it delivers their actions.
class Controller : public Component, public InputMethod {
public:
    enum class ControllerType {
        KEYBOARD,
        XBOX360,
        XBOXONE,
        PLAYSTATION3,
        PLAYSTATION4,
        GENERIC,
        SwitchLeft,
        SwitchRight,
        SwitchDual,
        SwitchFull,
        SwitchHandheld,
        TOUCH,
    };

    static constexpr int kMaxPlayers = 4;
    /// The animal of local player n is at n - 1.
    using PlayerAnimals = std::array<Animals, kMaxPlayers>;

    /// While set, characters and the hub ignore input.
    static inline bool fullScreenComputerIsActive = false;

    bool assumeUser = false;
    bool usePreciseCursor = false;
    /// Told when a controller's players go away from it or come back, with the network number it acts for. The
    /// session answers it; without an answer nobody hears.
    static inline void (*reportAway)(bool away, int networkNumber) = nullptr;
    /// Unscaled seconds since the last delivered event.
    float timeSinceLastInput = 0;
    bool isAfk = false;
    /// Of the last character or cursor that became a receiver; 0 for none.
    int possibleNetWorkNumber = 0;

    virtual ControllerType GetControllerType() const = 0;
    bool IsKeyboard() const { return GetControllerType() == ControllerType::KEYBOARD; }
    /// Whether GetVector is a pointer position and not a direction.
    virtual bool IsUsingPosition() const = 0;
    virtual Vec2 GetVector(bool absolute = false) = 0;
    virtual int PadIndex() const { return -1; }
    /// Forgets the players, their animals and `assumeUser`.
    virtual void Reset();

    void AssumeUser(bool assume) { assumeUser = assume; }
    bool IsAssumingUser() const { return assumeUser; }
    void SetPreciseCursor(bool precise) { usePreciseCursor = precise; }

    // Players. Numbers outside 1 to 4 are ignored.

    void AddPlayer(int player) final;
    void RemovePlayer(int player) final;
    void ClearPlayers() final;
    bool ControlsPlayer(int player) const final;
    int GetControlMask() const final { return playerMask; }
    /// The highest of its players; 0 for none.
    int GetLastPlayerNumber() const;
    /// The next lower of its players; 0 when there is none or `lastPlayerNumber` is not its own.
    int GetLastPlayerNumberAfter(int lastPlayerNumber) const;
    void AssociateCharacter(Animals character, int player);
    PlayerAnimals& GetAssociatedCharacters() { return associatedChars; }
    Animals GetFirstAssociatedCharacter() const;

    /// Player n now uses it. The player announces the connection; see Player::SetUseController.
    void Connect(int player);
    /// Drops the players and every receiver but the global ones.
    void Disconnect();
    bool Connected() const { return connected; }

    // Receivers. A destroyed one drops out by itself.

    void AddReceiver(Ref<InputReceiver> r) override;
    void RemoveReceiver(Ref<InputReceiver> r) override;
    void ClearReceivers() final { ClearReceivers(false); }
    void ClearReceivers(bool keepGlobal);
    std::vector<Ref<InputReceiver>> GetAllReceivers() const { return receivers; }

    /// Delivers to the receivers of this moment, in order, until one consumes the event.
    void Notify(InputEvent e) final;
    void NotifyNextFrame(InputEvent e) { deferredInputEvents.push_back(e); }
    /// Lets `target` deliver this controller's events as its own; null ends that.
    void RedirectInputTo(Ref<Controller> target) { redirect = target; }

    // All controllers

    /// `first` puts it ahead of every receiver that each controller has now, for a window that takes each press
    /// before what lies behind it.
    static void AddGlobalReceiver(Ref<InputReceiver> r, bool first = false);
    static void RemoveGlobalReceiver(Ref<InputReceiver> r);
    static void ClearPlayersForAllControllers();

    // While a text field holds the lock, the keyboard and touch controllers send no keys.

    /// Starts editing the field, and makes `onEndEdit` the only listener to the end of that.
    static void LockInputField(Ref<InputField> inputField, std::function<void(const std::string&)> onEndEdit = {},
                               bool unlockOnEndEdit = true);
    static void UnlockInputField();
    static bool InputFieldIsActive() { return static_cast<bool>(lockedInputField); }
    static bool InputFieldWasActiveRecently();

protected:
    int ExecutionOrder() const override { return kEarly; }
    void Start() override;

    /// Once a frame, after the queued events.
    virtual void ReadDevice() {}
    void Send(InputKey key, bool pressed, bool changed) { Notify({playerMask, key, pressed, changed}); }
    void SendAmount(InputKey key, float amount, bool changed) { Notify({playerMask, key, amount, changed}); }
    /// False while a field holds the lock, and for the first to ask after its release.
    static bool MayReadKeys();
    /// The name of the receiver's object; empty for one that is destroyed or no component.
    static std::string NameOf(Ref<InputReceiver> r);

private:
    void Update() final;
    void TrackInactivity();
    void DropDestroyedReceivers();
    static void SetLockedInputFieldInternal(Ref<InputField> field);

    int playerMask = 0;
    PlayerAnimals associatedChars{};
    bool connected = false;
    std::vector<Ref<InputReceiver>> receivers;
    std::vector<InputEvent> deferredInputEvents;
    Ref<Controller> redirect;

    static inline Ref<InputField> lockedInputField;
    static inline bool justUnlocked = false;
    static inline const bool forgetsFocus = Resets::Add(Resets::Engine, [] {
        fullScreenComputerIsActive = justUnlocked = false;
        lockedInputField = nullptr;
    });
};

}  // namespace tarnwick
