/*
 * Lays the outfits of a player's character over the sprite of that player's cursor, one child
 * renderer for each outfit that has been shown. Enable switches the existing renderers off and,
 * when showing, has Setup look the character up by the cursor's network number. From then on
 * LateUpdate translates the cursor's current sprite into a frame number, and Draw puts each
 * outfit's picture for that frame on its renderer. `lastSprite` ties these together: pictures are
 * redrawn only when the cursor's sprite differs from it, so whatever hides or replaces the
 * renderers has to be followed by a reset of it.
 */
#include "game/cursors/cursor_art_matcher.h"

#include "engine/core/collections.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/art_matcher.h"
#include "game/character/character.h"
#include "game/character/outfit.h"
#include "game/cursors/cursor.h"

namespace tarnwick {
namespace {

// The first character with the number wins, and empty entries in the list are passed over. Null
// makes Setup strip the cursor of all outfits.
Ref<Character> CharacterOfPlayer(int networkNumber) {
    // Characters that nobody plays have the number 0.
    if (networkNumber == 0) return nullptr;
    for (const auto& character : Character::allCharacters) {
        if (character && character->networkNumber == networkNumber) return character;
    }
    return nullptr;
}

}  // namespace

void CursorArtMatcher::Enable(bool show) {
    // Forgetting the last sprite forces a redraw. Without this, a cursor that comes back with the
    // same picture would pass the sprite check in LateUpdate, and the renderers switched off below
    // would stay off.
    lastSprite = {};
    active = show;
    for (const auto& [index, holder] : outputSpriteHolders) holder->SetEnabled(false);
    if (show) Setup();
}

void CursorArtMatcher::Setup() {
    const Ref<Character> wearer = CharacterOfPlayer(GetComponent<Cursor>()->networkNumber);
    // The animal and the outfits are compared as well as the character, because the same character
    // can change either. When all three match, the existing renderers are kept for reuse.
    if (wearer && wearer == character && wearer->animalType == animal &&
        wearer->GetOutfitsAsArray() == characterOutfitsArray) {
        return;
    }

    // The exchange empties the map before the first object is destroyed, so no entry is left that
    // refers to a destroyed renderer. The whole child object goes, not only its renderer.
    for (const auto& [index, holder] : std::exchange(outputSpriteHolders, {})) Destroy(holder->SceneObject());
    character = wearer;
    // It belonged to the previous character. LateUpdate finds the new one when it next needs it.
    artMatcher = nullptr;
    if (!character) return;
    animal = character->animalType;
    characterOutfitsArray = character->GetOutfitsAsArray();
}

void CursorArtMatcher::LateUpdate() {
    if (!active || !character) return;
    // Done ahead of the sprite check, since the cursor's tint can change while its picture stays
    // the same.
    for (const auto& [index, holder] : outputSpriteHolders) holder->color = followTarget->color;
    if (!artMatcher) artMatcher = character->GetComponentInChildren<ArtMatcher>(Search::IncludeInactive);
    if (!artMatcher || followTarget->sprite == lastSprite) return;

    const std::optional<int> frame = artMatcher->SpriteInt(followTarget->sprite);
    // `lastSprite` is left alone here, so a sprite without a frame number is looked up again on
    // the next pass, and the outfits keep their previous pictures until then.
    if (!frame) return;
    for (int index = 0; index < Count(artMatcher->outfits); ++index) Draw(index, *artMatcher->outfits[index], *frame);
    lastSprite = followTarget->sprite;
}

void CursorArtMatcher::Draw(int index, const Outfit& outfit, int frame) {
    // The deciding outfit settles only whether this one shows; the picture, the name and the order
    // come from `outfit` itself. An outfit that is on but locked is hidden for a character this
    // machine has authority over, and shown for one it does not.
    const Outfit& deciding = outfit.Deciding();
    // What another device's player wears need not be unlocked here.
    const bool shown = deciding.on && (deciding.unlocked || deciding.tempUnlocked || !character->HasAuthority());
    // An outfit that was never shown gets no renderer. One that already has a renderer goes on, so
    // that it is switched off below.
    if (!shown && !outputSpriteHolders.contains(index)) return;

    // The lookup inserts an empty entry for a new index, and the reference lets the lines below
    // fill it in place.
    Ref<SpriteRenderer>& holder = outputSpriteHolders[index];
    if (!holder) {
        holder = followTarget->SceneObject().AddChild(outfit.outfitString).AddComponent<SpriteRenderer>();
        holder->color = followTarget->color;
        outfit.ApplyHSVMaterialProperties(*holder);
    }
    holder->SetEnabled(shown);
    holder->sprite = outfit.outputSprites.at(frame);
    holder->sortingLayer = followTarget->sortingLayer;
    // The offset can differ from frame to frame: with the cursor at order 10, an offset of 2 draws
    // at 12, over the animal, and one of -1 at 9, behind it.
    holder->sortingOrder = followTarget->sortingOrder + outfit.OrderFromBody(frame);
    // The outfit stands in for the whole animal. LateUpdate still reads the sprite and colour of
    // the hidden renderer, so the outfits go on following it.
    if (shown && outfit.hidesAnimalBody) followTarget->SetEnabled(false);
}

}  // namespace tarnwick
