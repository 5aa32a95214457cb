#pragma once

#include "engine/scene/template.h"
#include "game/blocks/pickable_block.h"
#include "game/blocks/placeable.h"

namespace tarnwick {

/// A block template with nothing but its catalogue data. Its object is named "<name> Template".
inline Template SampleBlock(const std::string& name, Rarity rarity = Rarity::Normal,
                            std::vector<Template> overrides = {}) {
    return Template(name + " Template", [=](GameObject& root) {
        auto& piece = root.AddComponent<Placeable>();
        piece.name = name;
        piece.baseRarity = rarity;
        piece.pickableBlock = root.AddChild("Pickable").AddComponent<PickableBlock>();
        piece.pickableBlock->placeablePrefab = piece;
        for (const Template& other : overrides)
            piece.filterOverride.push_back(other.Prototype().GetComponent<Placeable>());
    });
}

}  // namespace tarnwick
