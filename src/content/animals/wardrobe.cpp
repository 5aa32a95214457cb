#include "content/animals/wardrobe.h"

#include "content/animals/animal_designs.h"
#include "content/animals/animal_figures.h"
#include "content/animals/animal_rig.h"
#include "game/character/animal_figure.h"
#include "game/character/art_matcher.h"
#include "game/character/character_sprite_manager.h"

namespace tarnwick {
namespace {

using OutfitType = Outfit::OutfitType;

struct OutfitDesign {
    Animals animal;
    const char* name;
    const char* art;  // the file in assets/art/animals/outfits; its view box frames the wardrobe's picture
    OutfitType type;
    int bit;
};

constexpr int Bit(auto part) { return static_cast<int>(part); }

// An animal's pieces are numbered in this order, after its zombie look at 0, and peers send those numbers.
// Add rows only at the end.
constexpr OutfitDesign kOutfitDesigns[] = {
    {Animals::BRIMBLE, "Mohawk", "brimble_mohawk", OutfitType::Head, Bit(Outfit::Brimble::Mohawk)},
    {Animals::QUANDOR, "TopHat", "quandor_top_hat", OutfitType::Head, Bit(Outfit::Quandor::TopHat)},
    {Animals::SHEEP, "PartyHat", "sheep_party_hat", OutfitType::Head, Bit(Outfit::Sheep::PartyHat)},
    {Animals::RACCOON, "Crown", "raccoon_crown", OutfitType::Head, Bit(Outfit::Raccoon::Crown)},
};
constexpr OutfitDesign kZombieLook{Animals::NONE, "Zombie", "zombie", OutfitType::Zombie, Bit(Outfit::Brimble::Zombie)};

std::string DrawerName(const AnimalDesign& animal) { return "ArtMatcher " + EnumName(animal.animal); }

void AddOutfit(ArtMatcher& drawer, const AnimalDesign& animal, const OutfitDesign& design) {
    const std::string art = std::string("outfits/") + design.art;
    auto& outfit = drawer.SceneObject().AddChild(design.name).AddComponent<Outfit>();
    outfit.outfitString = design.name;
    outfit.outfitType = design.type;
    outfit.AssociatedCharacter = animal.animal;
    outfit.OutfitMaskNumber = design.bit;
    outfit.LayerNumber = design.type == OutfitType::Head ? 3 : 1;  // the scarf lies between
    outfit.outputSprites = AnimalOverlayFrames(animal.art, art, ArtMatcher::MirrorsWhenSitting(animal.animal));
    if (outfit.IsSelectable()) {
        outfit.UISprite = "animals/" + art;
        outfit.UISpriteOffset = -outfit.UISprite.LocalRect().Center();
    }
    drawer.outfits.emplace_back(outfit);
}

void BuildDrawer(GameObject& root, const AnimalDesign& animal) {
    auto& drawer = root.AddComponent<ArtMatcher>();
    drawer.CharacterSprite = animal.animal;
    drawer.inputSprites = AnimalSprites()->GetCharacterSprites(animal.animal)->CharacterSpriteOverride->body;
    AddOutfit(drawer, animal, kZombieLook);
    for (const OutfitDesign& design : kOutfitDesigns) {
        if (design.animal == animal.animal) AddOutfit(drawer, animal, design);
    }
}

}  // namespace

void RegisterAnimals() {
    CharacterSpriteManager::SetInstance(AnimalSprites());
    for (const AnimalDesign& animal : kAnimalDesigns) {
        Templates::Register(DrawerName(animal), [&animal](GameObject& root) { BuildDrawer(root, animal); });
    }
}

std::vector<Template> OutfitDrawers() {
    std::vector<Template> drawers;
    for (const AnimalDesign& animal : kAnimalDesigns) drawers.push_back(Templates::Get(DrawerName(animal)));
    return drawers;
}

}  // namespace tarnwick
