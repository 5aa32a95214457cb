#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/core/animals.h"
#include "game/core/game_event.h"

namespace tarnwick {

class SpriteRenderer;

/// One piece that an animal can wear. It draws nothing itself: the ArtMatcher above it does.
class Outfit : public Component, public IGameEventListener {
public:
    enum class OutfitType { Accessory, Body, Head, Skin, FollowOutfit, Zombie };
    /// The first four types are those that players choose.
    static constexpr int numOutfitTypes = 4;
    /// The length of the array in which worn pieces travel: for each type the piece's index, or -1.
    static constexpr int kOutfitArrayLength = 6;

    // Each animal's bits in the statistic "OutfitsUnlocked".
    enum class Brimble { Mohawk = 1, Suspenders = 2, FootballHelmet = 4, Arara = 8, Zombie = 16 };
    enum class Quandor { TopHat = 1, Bowtie = 2, Zebra = 4, RaceDay = 8, Zombie = 16 };
    enum class Sheep { PartyHat = 1, Sash = 2, Sunglasses = 4, BlackSheep = 8, Zombie = 16 };
    enum class Raccoon { Crown = 1, Necktie = 2, Hoodie = 4, RedPanda = 8, Zombie = 16 };
    enum class Chameleon { Goggles = 1, Cape = 2, Shirt = 4, Axolotl = 8, Zombie = 16 };
    enum class Squirrel { Headphones = 1, RainBoots = 2, WingSuit = 4, Skunk = 8, Zombie = 16 };
    enum class Bunny { Propeller = 1, Tutu = 2, Umbrella = 4, RegularBunny = 8, Zombie = 16 };
    enum class Elephant { ZestrelBody = 1, ZestrelHead = 2, Oxpecker = 4, Mammoth = 8, Zombie = 16 };
    enum class Monkey { Letterman = 1, ChefHat = 2, Backpack = 4, RobotMonkey = 8, Zombie = 16 };
    enum class Snake { Scarf = 1, Cap = 2, Hoverboard = 4, Cobra = 8, Zombie = 16 };
    enum class Hippo { Boots = 1, Floater = 2, Balloon = 4, Triceratops = 8, Zombie = 16 };
    enum class Turtle { NinjaMask = 1, TrojanHelmet = 2, PirateSuit = 4, Armadillo = 8, Zombie = 16 };

    std::string outfitString;
    OutfitType outfitType = OutfitType::Accessory;
    Animals associatedCharacter = Animals::NONE;
    int outfitMaskNumber = 0;  // its bit in that animal's enumeration
    Ref<Outfit> followThisOutfit;
    bool hidesAnimalBody = false;
    bool specialCharacterSoundFx = false;
    bool zombieEyesForSkinX = false;  // the zombie look that goes over a skin

    Sprite uiSprite;
    Vec2 uiSpriteOffset;
    float uiSpriteScale = 1;

    std::vector<Sprite> outputSprites;  // one for each frame of the body
    int layerNumber = 1;
    bool behindLayer = false;
    bool specialLayering = false;
    std::vector<bool> invertFrontBack;  // for each frame, with SpecialLayering
    float hueShift = 0;
    float saturationShift = 0;
    float valueShift = 0;
    float contrastShift = 1;
    bool colorize = false;

    bool on = false;
    bool unlocked = false;
    bool tempUnlocked = false;  // shown although this machine's player does not own it
    Ref<SpriteRenderer> outputSpriteRenderer;

    bool IsSelectable() const { return static_cast<int>(outfitType) < numOutfitTypes; }
    /// The piece that decides whether this one is worn and owned: the one it follows, else itself.
    const Outfit& Deciding() const { return followThisOutfit ? *followThisOutfit : *this; }
    /// What to add to the body's sorting order in that frame.
    int OrderFromBody(int frame) const;
    void ApplyHSVMaterialProperties(SpriteRenderer& renderer) const;

    void HandleEvent(GameEvent&) override { unlocked = true; }

private:
    void Awake() override;
};

}  // namespace tarnwick
