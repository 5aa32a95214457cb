#pragma once

#include <initializer_list>

#include "engine/net/net_component.h"
#include "game/core/animals.h"
#include "game/core/game_event.h"

namespace tarnwick {

class MultiControllerButton;
class Text;

/// The prompt of one player slot in the hub: press to join, choose an animal, pick a level, ready. Any machine may show
/// a prompt; what the host shows, all show. The class's name is part of the protocol.
class PlayerJoinIndicator : public NetComponent, public IGameEventListener {
public:
    enum class IndicatorState { PRESSA, CHOOSECHARACTER, PICKLEVEL, READY };

    Ref<Text> press, pickLevel, chooseCharacter, animalName, ready, animalNameShadow, joining, newPress;
    /// In the place of `newPress` while no pad is free here: a glyph of a pad that is not there would name a button
    /// that nobody can press.
    Ref<Text> plugInPad;
    Ref<MultiControllerButton> multiControllerButton;

    Synced<Color> color{*this, colors::kWhite};
    Synced<Animals> animal{*this};
    Synced<IndicatorState> state{*this};
    bool altSkin = false;
    /// The slot's network number.
    int number = 0;

    void PressEnabled();
    /// Never takes a ready slot back, nor with `isInit` one that has its animal.
    void ChooseCharacterEnabled(bool isInit = false);
    void PickLevelEnabled();
    void ReadyEnabled();
    void SetTintColor(Color tint);
    void SetAnimalName(Animals newAnimal, bool wearsSkin);
    /// On this device alone.
    void LocalJoining();
    void DisableAll() { ShowOnly({}); }

    void HandleEvent(GameEvent& e) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowOnly(std::initializer_list<Ref<Text>> texts);
    /// While the slot asks to join: with a free pad, the press and its glyph; without one, the word to plug one in.
    void ShowPressOrPlug();

    bool asksToJoin = false;
    /// Opens or closes the advice to pick an animal, on the device whose first player has this slot.
    void ShowAdvice(bool show) const;

    void HostPressEnabled();
    void HostChooseCharacterEnabled();
    void HostPickLevelEnabled();
    void HostReadyEnabled();
    void HostSetAnimalName(Animals newAnimal, bool wearsSkin);
    void HostSetTintColor(Color tint);
    void OnChooseCharacterEnabled() { ChooseCharacterEnabled(false); }

    using Self = PlayerJoinIndicator;
    static constexpr Receivers kOthers = Receivers::Others;

    ClientCall<&Self::PressEnabled> rpcPressEnabled{*this, "RpcPressEnabled", kOthers};
    ClientCall<&Self::OnChooseCharacterEnabled> rpcChooseCharacterEnabled{*this, "RpcChooseCharacterEnabled", kOthers};
    ClientCall<&Self::PickLevelEnabled> rpcPickLevelEnabled{*this, "RpcPickLevelEnabled", kOthers};
    ClientCall<&Self::ReadyEnabled> rpcReadyEnabled{*this, "RpcReadyEnabled", kOthers};
    ClientCall<&Self::SetAnimalName> rpcSetAnimalName{*this, "RpcsetAnimalName", kOthers};
    ClientCall<&Self::SetTintColor> rpcSetTintColor{*this, "RpcsetTintColor", kOthers};

    Command<&Self::HostPressEnabled> cmdPressEnabled{*this, "CmdPressEnabled"};
    Command<&Self::HostChooseCharacterEnabled> cmdChooseCharacterEnabled{*this, "CmdChooseCharacterEnabled"};
    Command<&Self::HostPickLevelEnabled> cmdPickLevelEnabled{*this, "CmdPickLevelEnabled"};
    Command<&Self::HostReadyEnabled> cmdReadyEnabled{*this, "CmdReadyEnabled"};
    Command<&Self::HostSetAnimalName> cmdSetAnimalName{*this, "CmdsetAnimalName"};
    Command<&Self::HostSetTintColor> cmdSetTintColor{*this, "CmdsetTintColor"};
};

}  // namespace tarnwick
