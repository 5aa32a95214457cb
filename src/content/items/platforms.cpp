/*
 * Builds the plain solid platforms, which differ only in name, cells, sound and rarity. Each goes
 * through AddPlatform, which makes every cell ground and lets the item be coloured.
 */
#include "content/items/platforms.h"

#include "content/items/piece_builder.h"

namespace tarnwick {
namespace {

/// `material` chooses its sounds.
Placeable& AddPlatform(GameObject& root, const std::string& name, const Cells& cells, const char* material) {
    // The name also picks the sprite from the sheet, so the two must be changed together.
    Placeable& platform = AddSolidPiece(root, name, cells, "items/platforms#" + name);
    // Replaces the sound name that the piece took from its own name.
    platform.sfxEventName = material;
    // Spray paint colours it.
    platform.canSetCustomColor = platform.nonDefaultColors = true;
    return platform;
}

}  // namespace

void BuildCrate(GameObject& root) { AddPlatform(root, "Crate", Cells(1, 1), "Wood").baseRarity = Rarity::Common; }

void BuildShortPlank(GameObject& root) {
    AddPlatform(root, "ShortPlank", Cells(2, 1), "Wood").baseRarity = Rarity::Common;
}

void BuildLongPlank(GameObject& root) { AddPlatform(root, "LongPlank", Cells(4, 1), "Wood"); }
void BuildLog(GameObject& root) { AddPlatform(root, "Log", Cells(6, 1), "Timber"); }
void BuildStoneBlock(GameObject& root) { AddPlatform(root, "StoneBlock", Cells(2, 2), "Stone"); }
void BuildBrickCorner(GameObject& root) { AddPlatform(root, "BrickCorner", {"#..", "#..", "###"}, "Stone"); }
void BuildBookStack(GameObject& root) { AddPlatform(root, "BookStack", {"..#", ".##", "###"}, "Books"); }
// The gap in the lower row is neither ground nor footprint, so a piece of one cell fits into it.
void BuildGardenArch(GameObject& root) { AddPlatform(root, "GardenArch", Cells{"###", "#.#"}, "Hedge"); }

}  // namespace tarnwick
