#include "game/blocks/block_group.h"

#include "engine/core/random.h"
#include "game/blocks/placeable.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

int BlockGroup::filterPool() {
    std::vector<Ref<Placeable>> distinct;
    OrderedMap<Ref<Placeable>, int> occurrences;
    int allowedEntries = 0;
    for (const auto& item : RandomPool) {
        AddUnique(distinct, item);
        if (!item->IsAllowedByItemFilter()) continue;
        ++occurrences[item];
        ++allowedEntries;
    }
    NumberUniqueBlocks = Count(distinct);
    NumberUniqueBlocksFiltered = Count(occurrences);

    weightedList.emplace(NumberUniqueBlocksFiltered);
    int slot = 0;
    for (const auto& [item, count] : occurrences)
        weightedList->AddWeight(slot++, item, GetItemFilterWeight(*item, count));
    return allowedEntries;
}

int BlockGroup::GetItemFilterWeight(Placeable& item, int count) {
    if (count == 0) return 0;
    const Placeable& key = item.FilterOverride.empty() ? item : *item.FilterOverride.front();
    return GetWeightFromStepValue(RoomRules::Instance().itemFilter.At(key.Name).Frequency);
}

void BlockGroup::EnsureFiltered() {
    if (!weightedList) filterPool();
}

Ref<PickableBlock> BlockGroup::GetRandomPickableBlockPrefab() {
    EnsureFiltered();
    const Ref<Placeable> item = weightedList->GetRandomPlaceablePrefab();
    return item ? item->PickableBlock : nullptr;
}

Ref<PickableBlock> BlockGroup::GetRandomPickableBlockPrefabUnfiltered() const {
    return Random::Pick(RandomPool)->PickableBlock;
}

bool BlockGroup::LacksVariety() {
    EnsureFiltered();
    return NumberUniqueBlocks > 2 * NumberUniqueBlocksFiltered;
}

bool BlockGroup::HasBlocksAfterFiltering() {
    EnsureFiltered();
    return NumberUniqueBlocksFiltered > 0;
}

}  // namespace tarnwick
