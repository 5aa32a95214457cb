/*
 * Shows a player's lives as portrait icons, or as one icon with a number when there are more lives
 * than icons. SetNumLives redraws on a change or when forced, while Update follows canRespawn each
 * frame, showing the button and making the icons swell and shrink.
 */
#include "game/match/lives_display_box.h"

#include "engine/core/collections.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/hold_b_to_give_up.h"
#include "game/core/character_sprite_manager.h"

namespace tarnwick {
namespace {

constexpr float kWobbleHalfPeriod = 0.3f;

}  // namespace

void LivesDisplayBox::Initialize(Animals animal) {
    for (const auto& icon : lifeSprites)
        icon->sprite = CharacterSpriteManager::Instance()->GetCharacterPortrait(animal);
    respawnButton->SetText(Translate("InGameText/Respawn"));
    respawnButton->InstantHide();
    SceneObject().SetActive(animal != Animals::HostUse);
}

void LivesDisplayBox::SetNumLives(int lives, bool forceUpdate) {
    // The new count is stored before the redraw reads it. forceUpdate draws even an unchanged
    // count, such as a first 0, which lastShownLives already holds.
    if (std::exchange(lastShownLives, lives) != lives || forceUpdate) UpdateSprites();
}

void LivesDisplayBox::UpdateSprites() {
    // With 5 icons, 7 lives give one icon and " x 7", 5 lives give five icons, and 0 lives hide
    // the backing too.
    const bool counted = lastShownLives > Count(lifeSprites);
    const int iconsShown = counted ? 1 : lastShownLives;
    for (int i = 0; i < Count(lifeSprites); ++i) lifeSprites[i]->SceneObject().SetActive(i < iconsShown);
    lifeText->SceneObject().SetActive(counted);
    lifeText->text = fmt::format(" x {}", lastShownLives);
    backing->SetActive(iconsShown > 0);
}

void LivesDisplayBox::FillRespawnButton(float amount) {
    if (amount > 0 && !respawnButton->visible) respawnButton->Show();
    if (respawnButton->visible) respawnButton->SetPulse(amount <= 0);
    respawnButton->SetFillAmount(amount);
}

void LivesDisplayBox::Update() {
    if (canRespawn) {
        respawnButton->Show();
        if (!wobbleTime) StartWobble();
    } else {
        respawnButton->Hide();
        if (wobbleTime) StopWobble();
    }
    if (!wobbleTime) return;
    // PingPong runs from 0 to 0.3 and back, so the scale is 1.2 at 0 s, 1 at 0.15 s, 0.8 at 0.3 s
    // and 1.2 again at 0.6 s.
    ScaleIcons(Lerp(1.2f, 0.8f, PingPong(*wobbleTime, kWobbleHalfPeriod) / kWobbleHalfPeriod));
    *wobbleTime += Time::Delta();
}

void LivesDisplayBox::StopWobble() {
    wobbleTime.reset();
    ScaleIcons(1);
}

void LivesDisplayBox::ScaleIcons(float scale) {
    for (const auto& icon : lifeSprites) icon->SceneObject().SetLocalScale(scale);
}

}  // namespace tarnwick
