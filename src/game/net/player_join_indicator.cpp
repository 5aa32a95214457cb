#include "game/net/player_join_indicator.h"

#include "engine/core/collections.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/core/events/menu_events.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_common_window.h"
#include "game/frame/ui_component.h"
#include "game/input/multi_controller_button.h"
#include "game/net/lobby_manager.h"

namespace tarnwick {

void playerJoinIndicator::Awake() { ShowOnly({NewPress}); }

void playerJoinIndicator::Start() {
    switch (state) {
        case IndicatorState::PRESSA: PressEnabled(); break;
        case IndicatorState::CHOOSECHARACTER: ChooseCharacterEnabled(); break;
        case IndicatorState::PICKLEVEL: PickLevelEnabled(); break;
        case IndicatorState::READY: ReadyEnabled(); break;
    }
    setTintColor(color);
    GameEventManager::ChangeListener<LanguageChangeEvent>(*this, true);
}

void playerJoinIndicator::handleEvent(GameEvent& e) {
    if (!e.As<LanguageChangeEvent>()) return;
    if (animal != Animals::NONE) setAnimalName(animal, altSkin);
    if (state == IndicatorState::CHOOSECHARACTER) ShowAdvice(true);
}

// The display

void playerJoinIndicator::ShowOnly(std::initializer_list<Ref<Text>> texts) {
    for (const auto& text :
         {Press, PickLevel, ChooseCharacter, AnimalName, Ready, AnimalNameShadow, Joining, NewPress}) {
        text->SetEnabled(Contains(texts, text));
    }
    multiControllerButton->SetHidden(!Contains(texts, NewPress));
}

void playerJoinIndicator::ShowAdvice(bool show) const {
    if (!LobbyManager::instance || LobbyManager::instance->ALocalNetworkNumber() != number) return;
    if (show) {
        GameEntry::UI->OpenWindow(UIWindowId::UICommonWindow, UICommonWindowData{"Pelmar/SelectRole"});
    } else {
        GameEntry::UI->CloseWindow(UIWindowId::UICommonWindow);
    }
}

void playerJoinIndicator::PressEnabled() {
    ShowOnly({NewPress});
    if (HasAuthority()) CmdPressEnabled();
}

void playerJoinIndicator::ChooseCharacterEnabled(bool isInit) {
    if (state == IndicatorState::READY || (isInit && state == IndicatorState::PICKLEVEL)) return;
    ShowOnly({ChooseCharacter});
    ShowAdvice(true);
    if (HasAuthority()) CmdChooseCharacterEnabled();
}

void playerJoinIndicator::PickLevelEnabled() {
    ShowOnly({PickLevel, AnimalName, AnimalNameShadow});
    if (HasAuthority()) CmdPickLevelEnabled();
}

void playerJoinIndicator::ReadyEnabled() {
    ShowOnly({Ready, AnimalName, AnimalNameShadow});
    if (HasAuthority()) CmdReadyEnabled();
}

void playerJoinIndicator::localJoining() {
    Log::Error("localJoin");
    ShowOnly({Joining});
}

void playerJoinIndicator::setTintColor(Color tint) {
    for (const auto& text : {Press, NewPress, PickLevel, ChooseCharacter, AnimalName, Ready}) text->color = tint;
    if (HasAuthority()) CmdsetTintColor(tint);
}

void playerJoinIndicator::setAnimalName(Animals newAnimal, bool wearsSkin) {
    AnimalName->text = Character::GetLocalizedAnimal(newAnimal, wearsSkin);
    AnimalNameShadow->text = AnimalName->text;
    altSkin = wearsSkin;
    ShowAdvice(false);
    if (HasAuthority()) CmdsetAnimalName(newAnimal, wearsSkin);
}

// On the host: keep it for those who join later, and tell those who are here.

void playerJoinIndicator::HostPressEnabled() {
    state = IndicatorState::PRESSA;
    RpcPressEnabled();
}

void playerJoinIndicator::HostChooseCharacterEnabled() {
    state = IndicatorState::CHOOSECHARACTER;
    RpcChooseCharacterEnabled();
}

void playerJoinIndicator::HostPickLevelEnabled() {
    state = IndicatorState::PICKLEVEL;
    RpcPickLevelEnabled();
}

void playerJoinIndicator::HostReadyEnabled() {
    state = IndicatorState::READY;
    RpcReadyEnabled();
}

void playerJoinIndicator::HostSetAnimalName(Animals newAnimal, bool wearsSkin) {
    animal = newAnimal;
    RpcsetAnimalName(newAnimal, wearsSkin);
}

void playerJoinIndicator::HostSetTintColor(Color tint) {
    color = tint;
    RpcsetTintColor(tint);
}

}  // namespace tarnwick
