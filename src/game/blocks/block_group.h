#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/blocks/weighted_block_list.h"

namespace tarnwick {

class PickableBlock;

/// A pool of items to hand out, under the item filter as it was when the pool was last filtered.
class BlockGroup : public Component {
public:
    /// Prototypes. Listing one twice does not make it likelier.
    std::vector<Ref<Placeable>> randomPool;
    // The levels that the group suits.
    float challenge = 0;
    float area = 0;

    int numberUniqueBlocks = 0;
    int numberUniqueBlocksFiltered = 0;

    /// Returns how many entries of the pool the filter allows.
    int FilterPool();
    static int GetItemFilterWeight(Placeable& item, int count);

    Ref<PickableBlock> GetRandomPickableBlockPrefab();
    /// Fewer than half of its items are allowed.
    bool LacksVariety();

private:
    void EnsureFiltered();

    std::optional<WeightedBlockList> weightedList;
};

}  // namespace tarnwick
