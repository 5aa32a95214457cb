/*
 * Draws random blocks from a weighted list that is built from the pool at first need and then kept
 * until FilterPool is called again.
 */
#include "game/blocks/block_group.h"

#include "engine/core/random.h"
#include "game/blocks/placeable.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

int BlockGroup::FilterPool() {
    std::vector<Ref<Placeable>> distinct;
    OrderedMap<Ref<Placeable>, int> occurrences;
    int allowedEntries = 0;
    for (const auto& item : randomPool) {
        AddUnique(distinct, item);
        if (!item->IsAllowedByItemFilter()) continue;
        ++occurrences[item];
        ++allowedEntries;
    }
    numberUniqueBlocks = Count(distinct);
    numberUniqueBlocksFiltered = Count(occurrences);

    weightedList.emplace(numberUniqueBlocksFiltered);
    int slot = 0;
    for (const auto& [item, count] : occurrences)
        weightedList->AddWeight(slot++, item, GetItemFilterWeight(*item, count));
    return allowedEntries;
}

int BlockGroup::GetItemFilterWeight(Placeable& item, int count) {
    if (count == 0) return 0;
    // An item with overrides is looked up under the name of the first one, not its own.
    const Placeable& key = item.filterOverride.empty() ? item : *item.filterOverride.front();
    return GetWeightFromStepValue(RoomRules::Instance().itemFilter.At(key.name).frequency);
}

void BlockGroup::EnsureFiltered() {
    if (!weightedList) FilterPool();
}

Ref<PickableBlock> BlockGroup::GetRandomPickableBlockPrefab() {
    EnsureFiltered();
    const Ref<Placeable> item = weightedList->GetRandomPlaceablePrefab();
    return item ? item->pickableBlock : nullptr;
}

bool BlockGroup::LacksVariety() {
    EnsureFiltered();
    // Of 10 distinct items, 4 allowed ones give 10 > 8, which is too few; 5 give 10 > 10, which is
    // enough. An empty pool does not lack variety.
    return numberUniqueBlocks > 2 * numberUniqueBlocksFiltered;
}

}  // namespace tarnwick
