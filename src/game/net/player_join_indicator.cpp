/*
 * Shows the prompts of one slot and carries them to the other machines. A prompt, tint or name set
 * here changes the display at once and then, with authority, goes out as a command; the host's
 * handler stores it in a synced field and calls the others, where the same method runs. Start
 * rebuilds the prompt and the tint from the synced fields, so a late joiner does not stay on the
 * press prompt that Awake shows.
 */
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
    SetTintColor(color);
    GameEventManager::ChangeListener<LanguageChangeEvent>(*this, true);
}

void PlayerJoinIndicator::HandleEvent(GameEvent& e) {
    if (!e.As<LanguageChangeEvent>()) return;
    if (animal != Animals::NONE) SetAnimalName(animal, altSkin);
    // SetAnimalName closes the advice, so this has to follow it, to leave the advice open while
    // the slot is still choosing.
    if (state == IndicatorState::CHOOSECHARACTER) ShowAdvice(true);
}

// The display

void PlayerJoinIndicator::ShowOnly(std::initializer_list<Ref<Text>> texts) {
    // Each text not in the list is turned off, so an empty list hides all eight. They are used
    // unchecked and must all be set; only plugInPad may be absent.
    for (const auto& text :
         {press, pickLevel, chooseCharacter, animalName, ready, animalNameShadow, joining, newPress}) {
        text->SetEnabled(Contains(texts, text));
    }
    asksToJoin = Contains(texts, newPress);
    // This comes after the loop because it may turn newPress off again, when no pad is free.
    ShowPressOrPlug();
}

void PlayerJoinIndicator::Update() {
    // A pad can become free or taken while the prompt stands, so the choice is made anew in each
    // update.
    if (asksToJoin) ShowPressOrPlug();
}

void PlayerJoinIndicator::ShowPressOrPlug() {
    const bool padFree = asksToJoin && MultiControllerUIManager::HaveFreeNonKeyboardControllers();
    // With no free pad, an asking slot gets newPress off, plugInPad on and the glyph hidden. If
    // there is no plugInPad, newPress stays as ShowOnly set it and the glyph shows whenever the
    // slot asks.
    if (plugInPad) {
        newPress->SetEnabled(padFree);
        plugInPad->SetEnabled(asksToJoin && !padFree);
    }
    multiControllerButton->SetHidden(!(asksToJoin && (padFree || !plugInPad)));
}

void PlayerJoinIndicator::ShowAdvice(bool show) const {
    if (!LobbyManager::Instance() || LobbyManager::Instance()->ALocalNetworkNumber() != number) return;
    if (show) {
        GameEntry::ui->OpenWindow(UIWindowId::UICommonWindow, UICommonWindowData{"Pelmar/SelectRole"});
    } else {
        GameEntry::ui->CloseWindow(UIWindowId::UICommonWindow);
    }
}

void PlayerJoinIndicator::PressEnabled() {
    // There is no test of the state here, so this also takes a ready slot back to the start.
    ShowOnly({newPress});
    if (HasAuthority()) cmdPressEnabled();
}

void PlayerJoinIndicator::ChooseCharacterEnabled(bool isInit) {
    // Tested before anything is shown or sent, so a refused call changes nothing here and sends
    // the host nothing.
    if (state == IndicatorState::READY || (isInit && state == IndicatorState::PICKLEVEL)) return;
    ShowOnly({chooseCharacter});
    ShowAdvice(true);
    if (HasAuthority()) cmdChooseCharacterEnabled();
}

void PlayerJoinIndicator::PickLevelEnabled() {
    ShowOnly({pickLevel, animalName, animalNameShadow});
    if (HasAuthority()) cmdPickLevelEnabled();
}

void PlayerJoinIndicator::ReadyEnabled() {
    ShowOnly({ready, animalName, animalNameShadow});
    if (HasAuthority()) cmdReadyEnabled();
}

void PlayerJoinIndicator::LocalJoining() {
    Log::Error("localJoin");
    // No command follows, so the synced state stays as it was; Update also stops looking for pads.
    ShowOnly({joining});
}

void PlayerJoinIndicator::SetTintColor(Color tint) {
    for (const auto& text : {press, newPress, pickLevel, chooseCharacter, animalName, ready}) text->color = tint;
    if (plugInPad) plugInPad->color = tint;
    if (HasAuthority()) cmdSetTintColor(tint);
}

void PlayerJoinIndicator::SetAnimalName(Animals newAnimal, bool wearsSkin) {
    // The command below carries the animal and not this text, so each machine writes the name for
    // itself.
    animalName->text = LocalizedAnimal(newAnimal, wearsSkin);
    animalNameShadow->text = animalName->text;
    altSkin = wearsSkin;
    ShowAdvice(false);
    if (HasAuthority()) cmdSetAnimalName(newAnimal, wearsSkin);
}

// On the host: keep it for those who join later, and tell those who are here.

void PlayerJoinIndicator::HostPressEnabled() {
    state = IndicatorState::PRESSA;
    rpcPressEnabled();
}

void PlayerJoinIndicator::HostChooseCharacterEnabled() {
    state = IndicatorState::CHOOSECHARACTER;
    rpcChooseCharacterEnabled();
}

void PlayerJoinIndicator::HostPickLevelEnabled() {
    state = IndicatorState::PICKLEVEL;
    rpcPickLevelEnabled();
}

void PlayerJoinIndicator::HostReadyEnabled() {
    // Wherever this state has arrived, ChooseCharacterEnabled refuses the slot until another state
    // replaces it.
    state = IndicatorState::READY;
    rpcReadyEnabled();
}

void PlayerJoinIndicator::HostSetAnimalName(Animals newAnimal, bool wearsSkin) {
    // HandleEvent reads this to write the name again when the language changes.
    animal = newAnimal;
    rpcSetAnimalName(newAnimal, wearsSkin);
}

void PlayerJoinIndicator::HostSetTintColor(Color tint) {
    color = tint;
    rpcSetTintColor(tint);
}

}  // namespace tarnwick
