/*
 * Turns two constant lists of names and build functions into templates, and derives block numbers
 * from list positions. RegisterItems registers two templates for each entry, the piece and its
 * pickable, which find each other through the shared Templates registry. The remaining public
 * functions only look templates up by name, so RegisterItems has to run before them. Numbered
 * items and variants take the same path through Register and differ only in where their number
 * comes from.
 */
#include "content/items/item_table.h"

#include "content/items/blowers.h"
#include "content/items/bombs.h"
#include "content/items/coins.h"
#include "content/items/crumbling.h"
#include "content/items/gadget_traps.h"
#include "content/items/launchers.h"
#include "content/items/movers.h"
#include "content/items/pickable_builder.h"
#include "content/items/pickups.h"
#include "content/items/platforms.h"
#include "content/items/portals.h"
#include "content/items/shooters.h"
#include "content/items/still_traps.h"
#include "content/items/surfaces.h"
#include "content/items/traps.h"
#include "game/blocks/pickable_block.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_metadata.h"
#include "game/blocks/placeable_metadata_list.h"

namespace tarnwick {
namespace {

// One row of the lists below. The name is also the key under which the template is registered, so
// it must be unique across both lists. The base stays null for numbered items.
struct Item {
    const char* name;
    // Must leave a Placeable and a PlaceableMetadata on the root, because Register writes to both
    // as soon as this returns.
    void (*build)(GameObject& root);
    /// Of a variant.
    const char* base = nullptr;
};

// An item's place here is its block number, which files and peers carry: add to the end, and never remove.
const std::vector<Item> kItems{
    {"Crate", BuildCrate},
    {"ShortPlank", BuildShortPlank},
    {"LongPlank", BuildLongPlank},
    {"Log", BuildLog},
    {"StoneBlock", BuildStoneBlock},
    {"BrickCorner", BuildBrickCorner},
    {"BookStack", BuildBookStack},
    {"GardenArch", BuildGardenArch},
    {"SpikeBall", BuildSpikeBall},
    {"BarbedWire", BuildBarbedWire},
    {"Coin", BuildCoin},
    {"SpinningSaw", BuildSpinningSaw},
    {"LinearSaw", BuildLinearSaw},
    {"SwingingAxe", BuildSwingingAxe},
    {"WreckingBall", BuildWreckingBall},
    {"PressureSpikes", BuildPressureSpikes},
    {"Lighter", BuildLighter},
    {"FlippingBlock", BuildFlippingBlock},
    {"FireHydrant", BuildFireHydrant},
    {"SmallBomb", BuildSmallBomb},
    {"Bomb", BuildBomb},
    {"BigBomb", BuildBigBomb},
    {"Spraypaint", BuildSpraypaint},
    {"FloatingPlatform", BuildFloatingPlatform},
    {"RailPlatform", BuildRailPlatform},
    {"RotatingPlank", BuildRotatingPlank},
    {"RotatingCross", BuildRotatingCross},
    {"FerrisWheel", BuildFerrisWheel},
    {"Treadmill", BuildTreadmill},
    {"Honey", BuildHoney},
    {"Ice", BuildIce},
    {"Spring", BuildSpring},
    {"Crossbow", BuildCrossbow},
    {"FlamingBallLauncher", BuildFlamingBallLauncher},
    {"PaperPlaneLauncher", BuildPaperPlaneLauncher},
    {"AnimalCannon", BuildAnimalCannon},
    {"Teleporter", BuildTeleporter},
    {"TimedDoor", BuildTimedDoor},
    {"OneWayDoor", BuildOneWayDoor},
    {"HockeyShooter", BuildHockeyShooter},
    {"UpBlower", BuildUpBlower},
    {"CrumblingBlock", BuildCrumblingBlock},
    {"CollapsingBlock", BuildCollapsingBlock},
    {"Jetpack", BuildJetpack},
    {"JetpackDispenser", BuildJetpackDispenser},
    {"Stopwatch", BuildStopwatch},
    {"PunchingBlock", BuildPunchingBlock},
    {"Beehive", BuildBeehive},
    {"Blackhole", BuildBlackhole},
    {"PunchingPlant", BuildPunchingPlant},
    {"Magnet", BuildMagnet},
};

// Variants have no number. Each names its base item as its first FilterOverride, and peers name it by its place among
// that item's variants.
const std::vector<Item> kVariants{
    {"ShortPlankGlued", BuildShortPlankGlued, "ShortPlank"},
    {"LongPlankGlued", BuildLongPlankGlued, "LongPlank"},
    {"StoneBlockGlued", BuildStoneBlockGlued, "StoneBlock"},
};

int BlockNumberOf(std::string_view name);

// The piece needs its pickable and the pickable needs its piece. The pickable is registered
// second, so the piece's function holds just its name and looks it up when it runs, while the
// pickable's function can hold the finished piece template. The captures are copies, since these
// locals are gone by the time a template is built later.
void Register(const Item& item, int blockNumber) {
    const std::string pickableName = std::string(item.name) + " Pickable";
    const Template piece = Templates::Register(item.name, [=](GameObject& root) {
        item.build(root);
        // For a variant this is the number of its base: ShortPlankGlued gets 1, the same as
        // ShortPlank.
        root.GetComponent<PlaceableMetadata>()->blockSerializeIndex = blockNumber;
        // Last, because the pickable copies the finished art.
        root.GetComponent<Placeable>()->pickableBlock =
            Templates::Get(pickableName).Prototype().GetComponent<PickableBlock>();
    });
    Templates::Register(pickableName, [piece](GameObject& root) { BuildPickable(root, piece); });
}

// Compares the text of the names and returns the position of the first match, or -1 when no
// numbered item has the name. StoneBlock is the fifth entry and gives 4. Variants are not
// searched, so their names give -1 as well.
int BlockNumberOf(std::string_view name) {
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        if (kItems[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Keeps the order of the list, so that an index into the result means the same as an index into
// the list.
std::vector<Template> TemplatesOf(const std::vector<Item>& items) {
    std::vector<Template> templates;
    for (const Item& item : items) templates.push_back(Templates::Get(item.name));
    return templates;
}

}  // namespace

// Numbers are counted up in list order, starting from 0 for Crate. Variants do not advance the
// count. A variant whose base is misspelled would be registered with -1.
void RegisterItems() {
    int blockNumber = 0;
    for (const Item& item : kItems) Register(item, blockNumber++);
    // A snapshot keeps a variant as its base item.
    for (const Item& variant : kVariants) Register(variant, BlockNumberOf(variant.base));
}

// The list is filled inside a template's build function and then instantiated, so its fields are
// set before the scene's copy is made.
PlaceableMetadataList& AddBlockTable() {
    const Template table("PlaceableMetadataList", [](GameObject& root) {
        auto& list = root.AddComponent<PlaceableMetadataList>();
        // Indexed by block number: entry 4 is the StoneBlock template.
        list.allBlockTemplates = TemplatesOf(kItems);
        list.extraBlocks = TemplatesOf(kVariants);
        // A snapshot names a teleporter's twin, and needs to know which blocks are teleporters.
        list.teleporterTemplateMetadata = Templates::Get("Teleporter").Prototype().GetComponent<PlaceableMetadata>();
    });
    return Instantiate<PlaceableMetadataList>(table);
}

// Variants are left out, because they would shift positions away from block numbers; ItemNamed
// still finds them.
std::vector<Ref<Placeable>> AllItems() {
    std::vector<Ref<Placeable>> items;
    for (const Item& item : kItems) items.emplace_back(ItemNamed(item.name));
    return items;
}

Placeable& ItemNamed(std::string_view name) { return *Templates::Get(name).Prototype().GetComponent<Placeable>(); }

}  // namespace tarnwick
