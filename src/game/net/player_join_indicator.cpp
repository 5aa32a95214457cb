#include "game/net/player_join_indicator.h"

#include "engine/core/collections.h"
#include "engine/ui/text.h"
#include "game/core/animal_names.h"
#include "game/core/events/menu_events.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_common_window.h"
#include "game/frame/ui_component.h"
#include "game/input/multi_controller_button.h"
#include "game/input/multi_controller_ui_manager.h"
#include "game/net/lobby_manager.h"

namespace tarnwick {

void PlayerJoinIndicator::Awake() { ShowOnly({newPress}); }

void PlayerJoinIndicator::Start() {
    switch (state) {
        case IndicatorState::PRESSA: PressEnabled(); break;
        case IndicatorState::CHOOSECHARACTER: ChooseCharacterEnabled(); break;
        case IndicatorState::PICKLEVEL: PickLevelEnabled(); break;
        case IndicatorState::READY: ReadyEnabled(); break;
    }
    setTintColor(color);
    GameEventManager::ChangeListener<LanguageChangeEvent>(*this, true);
}

void PlayerJoinIndicator::HandleEvent(GameEvent& e) {
    if (!e.As<LanguageChangeEvent>()) return;
    if (animal != Animals::NONE) setAnimalName(animal, altSkin);
    if (state == IndicatorState::CHOOSECHARACTER) ShowAdvice(true);
}

// The display

void PlayerJoinIndicator::ShowOnly(std::initializer_list<Ref<Text>> texts) {
    for (const auto& text :
         {press, pickLevel, chooseCharacter, animalName, Ready, animalNameShadow, joining, newPress}) {
        text->SetEnabled(Contains(texts, text));
    }
    asksToJoin = Contains(texts, newPress);
    ShowPressOrPlug();
}

void PlayerJoinIndicator::Update() {
    if (asksToJoin) ShowPressOrPlug();
}

void PlayerJoinIndicator::ShowPressOrPlug() {
    const bool padFree = asksToJoin && MultiControllerUIManager::HaveFreeNonKeyboardControllers();
    if (plugInPad) {
        newPress->SetEnabled(padFree);
        plugInPad->SetEnabled(asksToJoin && !padFree);
    }
    multiControllerButton->SetHidden(!(asksToJoin && (padFree || !plugInPad)));
}

void PlayerJoinIndicator::ShowAdvice(bool show) const {
    if (!LobbyManager::Instance() || LobbyManager::Instance()->ALocalNetworkNumber() != number) return;
    if (show) {
        GameEntry::UI->OpenWindow(UIWindowId::UICommonWindow, UICommonWindowData{"Pelmar/SelectRole"});
    } else {
        GameEntry::UI->CloseWindow(UIWindowId::UICommonWindow);
    }
}

void PlayerJoinIndicator::PressEnabled() {
    ShowOnly({newPress});
    if (HasAuthority()) CmdPressEnabled();
}

void PlayerJoinIndicator::ChooseCharacterEnabled(bool isInit) {
    if (state == IndicatorState::READY || (isInit && state == IndicatorState::PICKLEVEL)) return;
    ShowOnly({chooseCharacter});
    ShowAdvice(true);
    if (HasAuthority()) CmdChooseCharacterEnabled();
}

void PlayerJoinIndicator::PickLevelEnabled() {
    ShowOnly({pickLevel, animalName, animalNameShadow});
    if (HasAuthority()) CmdPickLevelEnabled();
}

void PlayerJoinIndicator::ReadyEnabled() {
    ShowOnly({Ready, animalName, animalNameShadow});
    if (HasAuthority()) CmdReadyEnabled();
}

void PlayerJoinIndicator::LocalJoining() {
    Log::Error("localJoin");
    ShowOnly({joining});
}

void PlayerJoinIndicator::setTintColor(Color tint) {
    for (const auto& text : {press, newPress, pickLevel, chooseCharacter, animalName, Ready}) text->color = tint;
    if (plugInPad) plugInPad->color = tint;
    if (HasAuthority()) CmdsetTintColor(tint);
}

void PlayerJoinIndicator::setAnimalName(Animals newAnimal, bool wearsSkin) {
    animalName->text = LocalizedAnimal(newAnimal, wearsSkin);
    animalNameShadow->text = animalName->text;
    altSkin = wearsSkin;
    ShowAdvice(false);
    if (HasAuthority()) CmdsetAnimalName(newAnimal, wearsSkin);
}

// On the host: keep it for those who join later, and tell those who are here.

void PlayerJoinIndicator::HostPressEnabled() {
    state = IndicatorState::PRESSA;
    RpcPressEnabled();
}

void PlayerJoinIndicator::HostChooseCharacterEnabled() {
    state = IndicatorState::CHOOSECHARACTER;
    RpcChooseCharacterEnabled();
}

void PlayerJoinIndicator::HostPickLevelEnabled() {
    state = IndicatorState::PICKLEVEL;
    RpcPickLevelEnabled();
}

void PlayerJoinIndicator::HostReadyEnabled() {
    state = IndicatorState::READY;
    RpcReadyEnabled();
}

void PlayerJoinIndicator::HostSetAnimalName(Animals newAnimal, bool wearsSkin) {
    animal = newAnimal;
    RpcsetAnimalName(newAnimal, wearsSkin);
}

void PlayerJoinIndicator::HostSetTintColor(Color tint) {
    color = tint;
    RpcsetTintColor(tint);
}

}  // namespace tarnwick
