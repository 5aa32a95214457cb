/*
 * Turns one table of outfit pieces into a drawer for each animal and into the pictures the
 * wardrobe shows. RegisterAnimals puts AnimalSprites() in use and registers a template per animal,
 * whose builder, BuildDrawer, takes the body sprites from the same source and adds an Outfit child
 * for the zombie look and for each of that animal's rows. OutfitDrawers finds those templates by
 * name, so RegisterAnimals has to run first. OutfitPicture depends on neither, since it reads the
 * table alone.
 */
#include "content/animals/wardrobe.h"

#include "content/animals/animal_designs.h"
#include "content/animals/animal_figures.h"
#include "content/animals/animal_rig.h"
#include "engine/ui/ui.h"
#include "game/character/animal_figure.h"
#include "game/character/art_matcher.h"
#include "game/core/character_sprite_manager.h"

namespace tarnwick {
namespace {

using OutfitType = Outfit::OutfitType;

// One piece of one animal. A bit is unique only within its animal, so a lookup has to compare
// both.
struct OutfitDesign {
    Animals animal;
    // Becomes both the child object's name and the outfit's outfitString.
    const char* name;
    const char* art;  // the file in assets/art/animals/outfits; its view box frames the wardrobe's picture
    OutfitType type;
    // Taken from the animal's own set of names in Outfit; the rows of Animals::ROBOT take theirs
    // from Outfit::Bunny.
    int bit;
    /// Hats, and whatever is worn at the throat, lie over the scarf; clothes and skins under it.
    bool overScarf = false;
};

// Takes `auto` because every animal's pieces are declared in a scope of their own, and one
// function has to convert them all.
constexpr int Bit(auto part) { return static_cast<int>(part); }

constexpr bool kOverScarf = true;

// An animal's pieces are numbered in this order, after its zombie look at 0, and peers send those numbers.
// Add rows only at the end. Every bit of every animal has its row, and the unlock boxes offer only these.
constexpr OutfitDesign kOutfitDesigns[] = {
    {Animals::BRIMBLE, "Mohawk", "brimble_mohawk", OutfitType::Head, Bit(Outfit::Brimble::Mohawk), kOverScarf},
    {Animals::QUANDOR, "TopHat", "quandor_top_hat", OutfitType::Head, Bit(Outfit::Quandor::TopHat), kOverScarf},
    {Animals::SHEEP, "PartyHat", "sheep_party_hat", OutfitType::Head, Bit(Outfit::Sheep::PartyHat), kOverScarf},
    {Animals::RACCOON, "Crown", "raccoon_crown", OutfitType::Head, Bit(Outfit::Raccoon::Crown), kOverScarf},

    {Animals::BRIMBLE, "Suspenders", "brimble_suspenders", OutfitType::Body, Bit(Outfit::Brimble::Suspenders)},
    {Animals::BRIMBLE, "FootballHelmet", "brimble_football_helmet", OutfitType::Head,
     Bit(Outfit::Brimble::FootballHelmet), kOverScarf},
    {Animals::BRIMBLE, "Arara", "brimble_arara", OutfitType::Skin, Bit(Outfit::Brimble::Arara)},
    {Animals::QUANDOR, "Bowtie", "quandor_bowtie", OutfitType::Accessory, Bit(Outfit::Quandor::Bowtie), kOverScarf},
    {Animals::QUANDOR, "Zebra", "quandor_zebra", OutfitType::Skin, Bit(Outfit::Quandor::Zebra)},
    {Animals::QUANDOR, "RaceDay", "quandor_race_day", OutfitType::Body, Bit(Outfit::Quandor::RaceDay)},
    {Animals::SHEEP, "Sash", "sheep_sash", OutfitType::Body, Bit(Outfit::Sheep::Sash)},
    {Animals::SHEEP, "Sunglasses", "sheep_sunglasses", OutfitType::Accessory, Bit(Outfit::Sheep::Sunglasses),
     kOverScarf},
    {Animals::SHEEP, "BlackSheep", "sheep_black_sheep", OutfitType::Skin, Bit(Outfit::Sheep::BlackSheep)},
    {Animals::RACCOON, "Necktie", "raccoon_necktie", OutfitType::Accessory, Bit(Outfit::Raccoon::Necktie), kOverScarf},
    {Animals::RACCOON, "Hoodie", "raccoon_hoodie", OutfitType::Body, Bit(Outfit::Raccoon::Hoodie)},
    {Animals::RACCOON, "RedPanda", "raccoon_red_panda", OutfitType::Skin, Bit(Outfit::Raccoon::RedPanda)},
    {Animals::CHAMELEON, "Goggles", "chameleon_goggles", OutfitType::Accessory, Bit(Outfit::Chameleon::Goggles),
     kOverScarf},
    {Animals::CHAMELEON, "Cape", "chameleon_cape", OutfitType::Body, Bit(Outfit::Chameleon::Cape)},
    {Animals::CHAMELEON, "Shirt", "chameleon_shirt", OutfitType::Body, Bit(Outfit::Chameleon::Shirt)},
    {Animals::CHAMELEON, "Axolotl", "chameleon_axolotl", OutfitType::Skin, Bit(Outfit::Chameleon::Axolotl)},
    {Animals::SQUIRREL, "Headphones", "squirrel_headphones", OutfitType::Head, Bit(Outfit::Squirrel::Headphones),
     kOverScarf},
    {Animals::SQUIRREL, "RainBoots", "squirrel_rain_boots", OutfitType::Accessory, Bit(Outfit::Squirrel::RainBoots)},
    {Animals::SQUIRREL, "WingSuit", "squirrel_wing_suit", OutfitType::Body, Bit(Outfit::Squirrel::WingSuit)},
    {Animals::SQUIRREL, "Skunk", "squirrel_skunk", OutfitType::Skin, Bit(Outfit::Squirrel::Skunk)},
    {Animals::ROBOT, "Propeller", "robot_propeller", OutfitType::Head, Bit(Outfit::Bunny::Propeller), kOverScarf},
    {Animals::ROBOT, "Tutu", "robot_tutu", OutfitType::Body, Bit(Outfit::Bunny::Tutu)},
    {Animals::ROBOT, "Umbrella", "robot_umbrella", OutfitType::Accessory, Bit(Outfit::Bunny::Umbrella), kOverScarf},
    {Animals::ROBOT, "RegularBunny", "robot_regular_bunny", OutfitType::Skin, Bit(Outfit::Bunny::RegularBunny)},
    {Animals::ELEPHANT, "Zestrel_Body", "elephant_aerobics", OutfitType::Body, Bit(Outfit::Elephant::ZestrelBody)},
    {Animals::ELEPHANT, "Zestrel_Head", "elephant_headband", OutfitType::Head, Bit(Outfit::Elephant::ZestrelHead),
     kOverScarf},
    {Animals::ELEPHANT, "Oxpecker", "elephant_oxpecker", OutfitType::Accessory, Bit(Outfit::Elephant::Oxpecker),
     kOverScarf},
    {Animals::ELEPHANT, "Mammoth", "elephant_mammoth", OutfitType::Skin, Bit(Outfit::Elephant::Mammoth)},
    {Animals::MONKEY, "Letterman", "monkey_letterman", OutfitType::Body, Bit(Outfit::Monkey::Letterman)},
    {Animals::MONKEY, "ChefHat", "monkey_chef_hat", OutfitType::Head, Bit(Outfit::Monkey::ChefHat), kOverScarf},
    {Animals::MONKEY, "Backpack", "monkey_backpack", OutfitType::Accessory, Bit(Outfit::Monkey::Backpack)},
    {Animals::MONKEY, "RobotMonkey", "monkey_robot_monkey", OutfitType::Skin, Bit(Outfit::Monkey::RobotMonkey)},
    {Animals::SNAKE, "Scarf", "snake_scarf", OutfitType::Accessory, Bit(Outfit::Snake::Scarf), kOverScarf},
    {Animals::SNAKE, "Cap", "snake_cap", OutfitType::Head, Bit(Outfit::Snake::Cap), kOverScarf},
    {Animals::SNAKE, "Hoverboard", "snake_hoverboard", OutfitType::Accessory, Bit(Outfit::Snake::Hoverboard)},
    {Animals::SNAKE, "Cobra", "snake_cobra", OutfitType::Skin, Bit(Outfit::Snake::Cobra)},
    {Animals::HIPPO, "Boots", "hippo_boots", OutfitType::Accessory, Bit(Outfit::Hippo::Boots)},
    {Animals::HIPPO, "Floater", "hippo_floater", OutfitType::Body, Bit(Outfit::Hippo::Floater)},
    {Animals::HIPPO, "Balloon", "hippo_balloon", OutfitType::Accessory, Bit(Outfit::Hippo::Balloon)},
    {Animals::HIPPO, "Triceratops", "hippo_triceratops", OutfitType::Skin, Bit(Outfit::Hippo::Triceratops)},
    {Animals::TURTLE, "NinjaMask", "turtle_ninja_mask", OutfitType::Head, Bit(Outfit::Turtle::NinjaMask), kOverScarf},
    {Animals::TURTLE, "TrojanHelmet", "turtle_trojan_helmet", OutfitType::Head, Bit(Outfit::Turtle::TrojanHelmet),
     kOverScarf},
    {Animals::TURTLE, "PirateSuit", "turtle_pirate_suit", OutfitType::Body, Bit(Outfit::Turtle::PirateSuit)},
    {Animals::TURTLE, "Armadillo", "turtle_armadillo", OutfitType::Skin, Bit(Outfit::Turtle::Armadillo)},
};
// Kept out of the table because it is given to every animal, with the same bit. Its animal is
// NONE, so AddOutfit must take the animal from its other parameter.
constexpr OutfitDesign kZombieLook{Animals::NONE, "Zombie", "zombie", OutfitType::Zombie, Bit(Outfit::Brimble::Zombie)};

// Registering and looking up both go through this name, which keeps the two in step.
std::string DrawerName(const AnimalDesign& animal) { return "ArtMatcher " + EnumName(animal.animal); }

// Relative to the animals' art: "brimble_mohawk" gives "outfits/brimble_mohawk", and the callers
// that want a sprite put "animals/" in front.
std::string OutfitArt(const OutfitDesign& design) { return std::string("outfits/") + design.art; }

// Appends one piece to the drawer. The order of the calls fixes the pieces' numbers, so it must be
// the same on every machine.
void AddOutfit(ArtMatcher& drawer, const AnimalDesign& animal, const OutfitDesign& design) {
    const std::string art = OutfitArt(design);
    auto& outfit = drawer.SceneObject().AddChild(design.name).AddComponent<Outfit>();
    outfit.outfitString = design.name;
    outfit.outfitType = design.type;
    outfit.associatedCharacter = animal.animal;
    outfit.outfitMaskNumber = design.bit;
    // The scarf's layer stays free on purpose: a Mohawk gets 3 and Suspenders 1. Pieces on the
    // same side of the scarf share a number.
    outfit.layerNumber = design.overScarf ? 3 : 1;  // the scarf lies at 2
    // Asked for the animal, not the piece, so all of an animal's frames are made the same way.
    const bool mirrors = ArtMatcher::MirrorsWhenSitting(animal.animal);
    // A skin is a whole figure, drawn in the body's place; other pieces go over the body.
    outfit.hidesAnimalBody = design.type == OutfitType::Skin;
    // On its hoverboard the snake hums and whirs instead of slithering.
    outfit.specialCharacterSoundFx = animal.animal == Animals::SNAKE && design.bit == Bit(Outfit::Snake::Hoverboard);
    // A machine that nobody watches never draws a piece, and a drawer's frames are most of what it weighs.
    if (Ui::IsWatched()) {
        // Reads hidesAnimalBody, so that has to be set before. Unwatched, outputSprites keeps its
        // default, and the outfit is still added below.
        outfit.outputSprites = outfit.hidesAnimalBody ? AnimalSkinFrames(animal.art, art, mirrors)
                                                      : AnimalOverlayFrames(animal.art, art, mirrors);
    }
    // The outfit itself answers this, so its type, animal and bit are filled in first.
    if (outfit.IsSelectable()) {
        outfit.uiSprite = "animals/" + art;
        // Moves the picture's centre to the origin: a rectangle centred on (0.2, 1.5) gives the
        // offset (-0.2, -1.5). It reads uiSprite, which must therefore be set first.
        outfit.uiSpriteOffset = -outfit.uiSprite.LocalRect().Center();
    }
    // Done whether or not frames were made, so that a piece has the same number on watched and
    // unwatched machines.
    drawer.outfits.emplace_back(outfit);
}

void BuildDrawer(GameObject& root, const AnimalDesign& animal) {
    auto& drawer = root.AddComponent<ArtMatcher>();
    drawer.characterSprite = animal.animal;
    // This chain is followed without a test, so every animal in kAnimalDesigns needs sprites with
    // an override.
    drawer.inputSprites = AnimalSprites()->GetCharacterSprites(animal.animal)->characterSpriteOverride->body;
    AddOutfit(drawer, animal, kZombieLook);
    // Numbers count only the animal's own rows. Brimble's Mohawk is 1, Suspenders 2,
    // FootballHelmet 3 and Arara 4, although other animals' rows stand between them; moving a row
    // past another of the same animal would swap their numbers.
    for (const OutfitDesign& design : kOutfitDesigns) {
        if (design.animal == animal.animal) AddOutfit(drawer, animal, design);
    }
}

}  // namespace

void RegisterAnimals() {
    CharacterSpriteManager::SetInstance(AnimalSprites());
    // The loop variable has to stay a reference: the builder keeps it after the loop has ended,
    // which works because it refers to an element of the lasting table. A copy would be gone by
    // then.
    for (const AnimalDesign& animal : kAnimalDesigns) {
        Templates::Register(DrawerName(animal), [&animal](GameObject& root) { BuildDrawer(root, animal); });
    }
}

std::map<Animals, Template> OutfitDrawers() {
    std::map<Animals, Template> drawers;
    // Asks for the same names that RegisterAnimals registered, so an animal added to
    // kAnimalDesigns appears here without further work.
    for (const AnimalDesign& animal : kAnimalDesigns) drawers[animal.animal] = Templates::Get(DrawerName(animal));
    return drawers;
}

// Expects a single bit, not a mask of several: 3, for bits 1 and 2 together, equals no row's bit
// and gives the empty sprite. The zombie look has no row, so its picture is never returned.
Sprite OutfitPicture(Animals animal, int outfitBit) {
    for (const OutfitDesign& design : kOutfitDesigns) {
        if (design.animal == animal && design.bit == outfitBit) return Sprite("animals/" + OutfitArt(design));
    }
    return {};
}

}  // namespace tarnwick
