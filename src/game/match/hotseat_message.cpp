/*
 * Shows a timed message with the portraits of the players who share a controller. ShowMessage
 * picks a row of portraits and plus signs by the number of players, chooses the texts and starts
 * the timer; Update counts it down and hides everything. The controller picture is switched
 * separately from the rest, so Hide clears it as well.
 */
#include "game/match/hotseat_message.h"

#include "engine/core/collections.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/core/character_sprite_manager.h"
#include "game/input/controller.h"
#include "game/input/multi_controller_ui_manager.h"
#include "game/net/player.h"

namespace tarnwick {
namespace {

// Indices into the portrait and plus lists. One previous player uses portraits 1 and 2 with plus
// 1; two use 4 to 6 with 3 and 4; three use 0 to 3 with 0 to 2.
struct SharingLayout {
    int firstPortrait;
    int firstPlus;
};

/// By the number of previous players less 1.
constexpr SharingLayout kSharingLayouts[] = {{1, 1}, {4, 3}, {0, 0}};

}  // namespace

void HotseatMessage::ShowMessage(const Player& addedPlayer, const std::vector<Ref<Player>>& previousPlayers, float time,
                                 bool canChooseAnother, bool othersTakeTurns) {
    if (previousPlayers.empty()) return;
    // The code below only switches portraits and signs on, so it has to start from a hidden
    // message.
    Hide(true);

    // Capped at three: of four previous players the first three are shown, and the added one takes
    // the last portrait.
    const int previous = std::min(Count(previousPlayers), Count(kSharingLayouts));
    const SharingLayout& layout = kSharingLayouts[previous - 1];
    for (int i = 0; i < previous; ++i) {
        ShowPortrait(layout.firstPortrait + i, *previousPlayers[i]);
        pluses.at(layout.firstPlus + i)->SetEnabled(true);
    }
    ShowPortrait(layout.firstPortrait + previous, addedPlayer);
    SetControllerImage(addedPlayer.controller);

    // Without an everybodyText the sharing text stays on even when others take turns, so there is
    // always one of them.
    sharingText->SetEnabled(!othersTakeTurns || !everybodyText);
    if (everybodyText) everybodyText->SetEnabled(othersTakeTurns);
    instructionText->SetEnabled(canChooseAnother);
    pickLevelText->SetEnabled(!canChooseAnother);
    background->SetEnabled(true);
    SetVisible(true);
    showTimer = 0;
    // A time of 0 or less never runs out, as Update then leaves the message alone.
    showTime = time;
}

void HotseatMessage::ShowPortrait(int slot, const Player& player) {
    const Animals animal = player.character ? player.character->animalType.Get() : Animals::NONE;
    Image& portrait = *characterPortraits.at(slot);
    portrait.sprite = CharacterSpriteManager::Instance()->GetCharacterPortrait(animal);
    portrait.SetEnabled(true);
}

void HotseatMessage::SetControllerImage(Ref<Controller> controller) {
    HideControllerImage();
    // No controller, or a type without its own picture, falls back to the generic one.
    const auto own = controller ? controllerImages.find(MultiControllerUIManager::GetControllerType(*controller))
                                : controllerImages.end();
    GameObject& picture = own != controllerImages.end() ? *own->second : *genericControllerImage;
    picture.SetActive(true);
    for (const auto& image : picture.GetComponentsInChildren<Image>()) image->SetEnabled(true);
}

void HotseatMessage::HideControllerImage() {
    for (const auto& entry : controllerImages) entry.second->SetActive(false);
    genericControllerImage->SetActive(false);
}

void HotseatMessage::Hide(bool) {
    UIGraphic::Hide(true);
    HideControllerImage();
}

void HotseatMessage::Update() {
    UIGraphic::Update();
    if (showTime <= 0) return;
    showTimer += Time::UnscaledDelta();
    // With a time of 3 and a fadeTime of 0.5 it hides after 3.5 seconds. Unscaled time keeps this
    // going while the game is paused or slowed.
    if (showTimer < showTime + fadeTime) return;
    Hide(false);
    showTime = 0;
}

}  // namespace tarnwick
