/*
 * Decides how a character looks and what it is called: animation sets and drawing order of its
 * animal, outfits, tint, and the names for sounds and display. SetSprites has to come first, as it
 * fits the outfitArt drawer whose pieces the outfit methods read and switch. SetOutfitsFromArray
 * puts pieces on or off and ends in OnOutfitsUpdated, which works out bodyHidden for Tint and
 * customItemSoundFx for CharacterSFXName. With authority the worn pieces are then sent as an array
 * of indices. Without a drawer the outfit methods find an empty list and switch nothing.
 */
#include <array>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/localization.h"
#include "game/character/animal_figure.h"
#include "game/character/art_matcher.h"
#include "game/character/character.h"
#include "game/character/character_opacity_controller.h"
#include "game/character/hold_b_to_give_up.h"
#include "game/character/name_tag.h"
#include "game/character/onlooker.h"
#include "game/core/animal_names.h"
#include "game/core/character_sprite_manager.h"
#include "game/core/hub_in_play.h"
#include "game/frame/game_tuning.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/player_join_indicator.h"

namespace tarnwick {
namespace {

using OutfitType = Outfit::OutfitType;

// The game player decides when there is one, even if the lobby player would answer differently.
// With neither, no skin is worn.
bool WearsSkin(const Character& character) {
    if (character.associatedGamePlayer) return character.associatedGamePlayer->IsWearingSkin();
    return character.associatedLobbyPlayer && character.associatedLobbyPlayer->IsWearingSkin();
}

// The list is a copy but its entries refer to the same pieces: switching a piece reaches the
// drawer, changing the list does not.
std::vector<Ref<Outfit>> OutfitsOf(const Character& character) {
    return character.outfitArt ? character.outfitArt->outfits : std::vector<Ref<Outfit>>();
}

bool AnyWornSkin(const std::vector<Ref<Outfit>>& outfits) {
    return std::any_of(outfits.begin(), outfits.end(),
                       [](const Ref<Outfit>& outfit) { return outfit->on && outfit->outfitType == OutfitType::Skin; });
}

/// A drawer that suits the animal already is kept, and with it what is worn.
void FitOutfitDrawer(Character& character, Animals animal) {
    if (character.outfitArt) {
        if (character.outfitArt->characterSprite == animal) return;
        // The pieces' renderers go before the drawer, while its outfit list can still be read.
        for (const Ref<Outfit>& outfit : character.outfitArt->outfits) {
            if (outfit->outputSpriteRenderer) DestroyImmediate(outfit->outputSpriteRenderer->SceneObject());
        }
        DestroyImmediate(character.outfitArt->SceneObject());
    }
    const auto drawer = character.allArtmatchers.find(animal);
    if (drawer == character.allArtmatchers.end()) return;
    character.outfitArt = Instantiate<ArtMatcher>(drawer->second, character.SceneObject());
    character.outfitArt->AttachArtMatcher(character);
}

void NameAnimalInHub(const Character& character, bool wearsSkin) {
    const Ref<HubInPlay> hub = HubInPlay::Current();
    if (!hub) return;
    const auto& indicators = hub->JoinIndicators();
    const Ref<LobbyPlayer> player = character.associatedLobbyPlayer;
    // The lobby player's number takes precedence, and the character's own is the fallback.
    const int number = player ? player->networkNumber : character.networkNumber;
    // Network numbers start at 1 and the indicators at 0: with four indicators 1 to 4 are valid,
    // and 4 reads index 3.
    if (number < 1 || number > std::ssize(indicators)) {
        Log::Error("Invalid network number");
        return;
    }
    PlayerJoinIndicator& indicator = *indicators[number - 1];
    // The name is set only when the skin differs from the one the indicator shows, so repeated
    // calls with the same skin do nothing.
    if (indicator.altSkin != wearsSkin) indicator.SetAnimalName(character.animalType, wearsSkin);
}

Color BodyTint(const Character& character) {
    // The zombie colour overrides both picking and cursors.
    if (character.isZombie) return CharacterSpriteManager::Instance()->GetZombieColour(character.animalType);
    const GameTuning& tuning = GameTuning::Instance();
    const std::size_t cursors = character.hoveredCursors.size();
    // A picked character turns negative under one cursor or more. An unpicked one is highlighted
    // by exactly one; with two it is neutral again.
    if (character.picked) return cursors > 0 ? tuning.characterNegativeColor : tuning.neutralColor;
    return cursors == 1 ? tuning.characterHighlightColor : tuning.neutralColor;
}

}  // namespace

void Character::SetSprites(Animals animal) {
    animalType = animal;
    const CharacterSpriteManager* sprites = CharacterSpriteManager::Instance();
    const auto library = sprites ? sprites->GetCharacterSprites(animal) : std::nullopt;
    // The animal is already stored at this point, so names and sounds follow it even when no
    // sprites are found.
    if (!library) return;

    sprite->GetComponent<AnimalFigure>()->animationSet = library->characterSpriteOverride;
    if (spectatorImage) spectatorImage->GetComponent<AnimalFigure>()->animationSet = library->spectatorSpriteOverride;

    // Each animal value gets a band of ten. Value 3 draws its body at 30 and its jetpack at 25,
    // which is still above the body of value 2 at 20.
    SetDrawingOrder(10 * static_cast<int>(animal));
    FitOutfitDrawer(*this, animal);
}

void Character::SetDrawingOrder(int order) {
    sprite->sortingOrder = jetpackParticles->sortingOrder = order;
    jetPackSr->sortingOrder = order - 5;
    // Comes last because the tag is matched to the sprite, which must have its new order by then.
    nameTag->MatchLayerOrder(*sprite);
}

// The array has one slot per outfit type, holding the index of the piece to wear. If slot 2 holds
// 7, piece 7 goes on provided it is of type 2, and the other selectable pieces of that type come
// off. A slot that is -1 or missing takes off its whole type. Pieces that are not selectable keep
// their state.
void Character::SetOutfitsFromArray(const std::vector<int>& outfits) {
    const std::vector<Ref<Outfit>> pieces = OutfitsOf(*this);
    for (int index = 0; index < std::ssize(pieces); ++index) {
        Outfit& piece = *pieces[index];
        if (!piece.IsSelectable()) continue;
        const auto type = static_cast<std::size_t>(piece.outfitType);
        piece.on = type < outfits.size() && outfits[type] == index;
        // A locked piece can still be worn when the array asks for it; it is marked as unlocked
        // for the time being, and unlocked itself stays false.
        if (piece.on && !piece.unlocked) piece.tempUnlocked = true;
    }
    OnOutfitsUpdated(pieces);
    if (HasAuthority()) TellEverybodyAboutOutfits();
}

// Gives the layout that SetOutfitsFromArray reads, with -1 for a type of which nothing is worn.
// Pieces with followThisOutfit set are left out, so they cannot claim a slot. Should two worn
// pieces share a type, the later index wins.
std::vector<int> Character::GetOutfitsAsArray() const {
    std::vector<int> worn(Outfit::kOutfitArrayLength, -1);
    const std::vector<Ref<Outfit>> pieces = OutfitsOf(*this);
    for (int index = 0; index < std::ssize(pieces); ++index) {
        const Outfit& piece = *pieces[index];
        if (piece.on && !piece.followThisOutfit) worn[static_cast<std::size_t>(piece.outfitType)] = index;
    }
    return worn;
}

// Combines the masks of all worn pieces, including those the array leaves out: masks 1 and 4 give
// 5.
int Character::GetOutfits() const {
    int bits = 0;
    for (const Ref<Outfit>& outfit : OutfitsOf(*this)) {
        if (outfit->on) bits |= outfit->outfitMaskNumber;
    }
    return bits;
}

void Character::OnOutfitsUpdated(std::vector<Ref<Outfit>> allOutfits) {
    // An empty list stands for the character's own outfits.
    if (allOutfits.empty()) allOutfits = OutfitsOf(*this);
    // Both flags are rebuilt from false, so taking off the last piece that hides the body brings
    // the body back.
    bodyHidden = false;
    customItemSoundFx = false;
    for (const Ref<Outfit>& outfit : allOutfits) {
        bodyHidden |= outfit->on && outfit->hidesAnimalBody;
        customItemSoundFx |= outfit->on && outfit->specialCharacterSoundFx;
    }
    // The skin is judged by the pieces themselves and not by WearsSkin, which asks the player
    // instead.
    if (picked) NameAnimalInHub(*this, AnyWornSkin(allOutfits));
}

void Character::TellEverybodyAboutOutfits() { cmdCommunicateOutfitsArray(GetOutfitsAsArray()); }

void Character::EnableZombieOutfit(bool enable) {
    if (!outfitArt) return;
    const std::vector<Ref<Outfit>>& outfits = outfitArt->outfits;
    const auto isZombieLook = [](const Ref<Outfit>& outfit, bool forSkin) {
        return outfit->outfitType == OutfitType::Zombie && outfit->zombieEyesForSkinX == forSkin;
    };
    // The look made for skins is used only if a skin is worn and the drawer has such a piece.
    // Otherwise the plain zombie look is switched, so a skin without its own look still gets one.
    const bool overSkin = AnyWornSkin(outfits) && std::any_of(outfits.begin(), outfits.end(), [&](const auto& outfit) {
                              return isZombieLook(outfit, true);
                          });
    for (const Ref<Outfit>& outfit : outfits) {
        if (!isZombieLook(outfit, overSkin)) continue;
        outfit->tempUnlocked = true;
        outfit->on = enable;
    }
    if (HasAuthority()) TellEverybodyAboutOutfits();
}

void Character::Tint() {
    // One opacity serves the body, jetpack, name tag and give-up ring, so they fade together.
    const float opacity = opacityController->currentOpacity;
    sprite->color = BodyTint(*this).WithAlpha(opacity);
    if (HasJetpack()) jetPackSr->color.a = opacity;
    nameTag->maxOpacity = opacity;
    giveUp.Ring().maxOpacity = opacity;

    AnimalFigure& figure = *sprite->GetComponent<AnimalFigure>();
    figure.scarfColor = picked ? playerColor : AnimalFigure::kPlainScarf;
    // A zombie that is also a ghost is drawn solid.
    figure.ghostly = isGhost && !isZombie;
    figure.bodyReplaced = bodyHidden && visible;
    if (spectatorImage) spectatorImage->GetComponent<AnimalFigure>()->scarfColor = figure.scarfColor;
}

std::string Character::CharacterSFXName() const {
    // Only the snake has a sound name of its own for such an item; for other animals the flag
    // makes no difference here.
    return animalType == Animals::SNAKE && customItemSoundFx ? "HoverboardSnake" : CharacterSFXNameNoCustom();
}

std::string Character::CharacterSFXNameNoCustom() const {
    const AnimalNames names = NamesOf(animalType);
    return WearsSkin(*this) ? names.skinSound : names.sound;
}

std::string Character::LocalizedName() const { return GetLocalizedAnimal(animalType, WearsSkin(*this)); }

std::string Character::LocalizedNameWinMessage() const {
    return GetLocalizedAnimalWinMessage(animalType, WearsSkin(*this));
}

std::string Character::GetLocalizedAnimal(Animals animal, bool altSkin) { return LocalizedAnimal(animal, altSkin); }

std::string Character::GetLocalizedAnimalWinMessage(Animals animal, bool altSkin) {
    return TranslatedAnimal("CharacterNames/WinMessage/", animal, altSkin);
}

// Returns the term to look up, not translated text, and makes no difference for skins.
std::string Character::GetLocalizedTermInSheet(Animals animal) {
    return std::string("CharacterNames/") + NamesOf(animal).term;
}

}  // namespace tarnwick
