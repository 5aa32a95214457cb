/*
 * Looks up the followed renderer's sprite in `inputSprites` and uses the index it finds to pick a
 * picture for each piece that may be shown. AttachArtMatcher has to come first, as LateUpdate does
 * nothing without a character and a target. The two switches then change `followTarget`, from
 * which the sprite, the order and the tint are read, and hang the existing pictures under it.
 */
#include "game/character/art_matcher.h"

#include "engine/render/sprite_renderer.h"
#include "game/character/animal_figure.h"
#include "game/character/character.h"
#include "game/character/character_opacity_controller.h"
#include "game/character/onlooker.h"

namespace tarnwick {

bool ArtMatcher::MirrorsWhenSitting(Animals animal) {
    using enum Animals;
    return animal != SHEEP && animal != CHAMELEON && animal != SQUIRREL && animal != ROBOT && animal != TURTLE;
}

void ArtMatcher::AttachArtMatcher(Character& wearer) {
    character = wearer;
    followTarget = wearer.sprite;
    SceneObject().SetParent(wearer.sprite->SceneObject());
}

void ArtMatcher::SwitchToSpectator() {
    if (!character->spectatorImage) return;
    character->EnableZombieOutfit(false);
    Follow(*character->spectatorImage->GetComponent<SpriteRenderer>(), true);
}

void ArtMatcher::SwitchToCharacter() { Follow(*character->sprite, false); }

// Only the pictures move. The spectator image is put elsewhere in the level, and the pieces must stay with the
// character, where its cursors look for them.
void ArtMatcher::Follow(SpriteRenderer& target, bool spectating) {
    spectatorMode = spectating;
    followTarget = target;
    target.SetEnabled(!character->bodyHidden);
    for (const Ref<Outfit>& outfit : outfits) {
        // A piece that was never drawn has no renderer yet; Draw will make one under the target of
        // that moment.
        if (!outfit->outputSpriteRenderer) continue;
        outfit->outputSpriteRenderer->SceneObject().SetParent(target.SceneObject(), Keep::LocalPose);
    }
}

Ref<Outfit> ArtMatcher::GetDefaultForcedOutfit(int type) const {
    return type >= 0 && type < std::ssize(defaultOutfits) ? defaultOutfits[type] : nullptr;
}

std::optional<int> ArtMatcher::SpriteInt(Sprite bodyFrame) const {
    const auto found = std::find(inputSprites.begin(), inputSprites.end(), bodyFrame);
    if (!bodyFrame || found == inputSprites.end()) return std::nullopt;
    return static_cast<int>(found - inputSprites.begin());
}

// AnimalFigure sets the body's sprite in its own LateUpdate, so running before it would match the
// pieces to the last frame's picture.
int ArtMatcher::ExecutionOrder() const { return AnimalFigure::kOrder + 1; }

void ArtMatcher::LateUpdate() {
    if (!followTarget || !character) return;
    const std::optional<int> frame = SpriteInt(followTarget->sprite);
    // On a picture that is not in the list, the pieces keep what they showed before.
    if (!frame) return;

    for (const Ref<Outfit>& outfit : outfits) {
        WearIfForced(*outfit);
        // Where nobody watches, the pieces have no frames, and what is worn is all that counts.
        const bool shown = IsShown(*outfit) && !outfit->outputSprites.empty();
        if (shown) Draw(*outfit, *frame);
        if (outfit->outputSpriteRenderer) outfit->outputSpriteRenderer->SetEnabled(shown);
    }
}

void ArtMatcher::WearIfForced(Outfit& outfit) const {
    if (!GetDefaultForcedOutfit(outfit.outfitType)) return;
    const auto wornOfItsType = [&](const Ref<Outfit>& other) {
        return other->on && other->outfitType == outfit.outfitType;
    };
    if (std::none_of(outfits.begin(), outfits.end(), wornOfItsType)) outfit.on = true;
}

// A copy without authority goes by `visible` alone; unlocks are tested only for the owner. A
// hidden owner in spectator mode still shows an unlocked piece, while with `visible` false the
// same piece is off on the other copies.
bool ArtMatcher::IsShown(const Outfit& outfit) const {
    const Outfit& deciding = outfit.Deciding();
    if (!deciding.on) return false;
    if (!character->HasAuthority()) return character->visible;
    return (character->visible || spectatorMode) && (deciding.unlocked || deciding.tempUnlocked);
}

void ArtMatcher::Draw(Outfit& outfit, int frame) const {
    if (!outfit.outputSpriteRenderer) {
        GameObject& picture = followTarget->SceneObject().AddChild(outfit.outfitString);
        outfit.outputSpriteRenderer = picture.AddComponent<SpriteRenderer>();
        outfit.ApplyHSVMaterialProperties(*outfit.outputSpriteRenderer);
    }
    SpriteRenderer& renderer = *outfit.outputSpriteRenderer;
    // The index comes from `inputSprites`, so a drawn piece needs a picture for each index there:
    // frame 12 takes at least 13.
    renderer.sprite = outfit.outputSprites.at(frame);
    renderer.flipX = character->sitting && MirrorsWhenSitting(character->animalType);
    renderer.sortingLayer = followTarget->sortingLayer;
    renderer.sortingOrder = followTarget->sortingOrder + outfit.OrderFromBody(frame);

    const bool tinted = outfit.outfitType != Outfit::OutfitType::Zombie;
    renderer.greyIsNeutral = tinted && followTarget->greyIsNeutral;
    renderer.color = tinted ? followTarget->color : colors::kWhite;
    // Comes after the color, whose own alpha it replaces, so an untinted zombie piece fades with
    // the rest.
    renderer.color.a = character->opacityController->currentOpacity;
}

}  // namespace tarnwick
