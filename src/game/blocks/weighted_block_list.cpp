/*
 * Draws items with a chance in proportion to their weights. The draw relies on `totalWeight` being
 * the sum of the weights, but the skews change weights without touching it, so
 * RecomputeTotalWeights has to run between a skew and the next draw.
 */
#include "game/blocks/weighted_block_list.h"

#include "engine/core/random.h"
#include "game/blocks/placeable.h"

namespace tarnwick {

void WeightedBlockList::AddWeight(int idx, Ref<Placeable> placeable, int weight) {
    // `idx` must be a slot that the list already has: `at` throws for any other, and the list does
    // not grow.
    weightedBlocks.at(idx) = {placeable, weight};
    totalWeight += weight;
}

int WeightedBlockList::GetWeightForPlaceable(Ref<Placeable> placeable) const {
    for (const WeightedBlock& block : weightedBlocks) {
        if (block.placeable && block.placeable == placeable) return block.weight;
    }
    return -1;
}

int WeightedBlockList::GetRandomIndex() const {
    // With weights 2, 0 and 3, a draw of 1 falls to -1 at index 0. A draw of 2 falls to 0, stays
    // there over the weight 0 and reaches -3 at index 2, so an item of weight 0 is not picked.
    int draw = Random::Range(0, totalWeight);
    for (std::size_t i = 0; i < weightedBlocks.size(); ++i) {
        draw -= weightedBlocks[i].weight;
        if (draw < 0) return static_cast<int>(i);
    }
    Log::Error("Failed to grab random index");
    return -1;
}

Ref<Placeable> WeightedBlockList::GetRandomPlaceablePrefab() const {
    const int index = GetRandomIndex();
    return index < 0 ? nullptr : weightedBlocks[index].placeable;
}

void WeightedBlockList::Skew(float multiplier, const std::function<bool(const Placeable&)>& matches) {
    for (auto& [placeable, weight] : weightedBlocks) {
        // A weight of 3 skewed by 0.5 gives 1.5 and becomes 2.
        if (placeable && matches(*placeable)) weight = CeilToInt(static_cast<float>(weight) * multiplier);
    }
}

void WeightedBlockList::ApplySkew(PieceTag matchTag, float multiplier) {
    Skew(multiplier, [=](const Placeable& item) { return HasAny(item.placeableTag, matchTag); });
}

void WeightedBlockList::ApplySkewNot(PieceTag notTag, float multiplier) {
    Skew(multiplier, [=](const Placeable& item) { return !HasAny(item.placeableTag, notTag); });
}

void WeightedBlockList::ApplyAreaSkewAbove(float areaValue, float multiplier) {
    Skew(multiplier, [=](const Placeable& item) { return item.area > areaValue; });
}

void WeightedBlockList::ApplyAreaSkewBelow(float areaValue, float multiplier) {
    Skew(multiplier, [=](const Placeable& item) { return item.area < areaValue; });
}

void WeightedBlockList::RecomputeTotalWeights() {
    totalWeight = maxWeight = 0;
    for (const auto& [placeable, weight] : weightedBlocks) {
        if (!placeable) continue;
        totalWeight += weight;
        maxWeight = std::max(maxWeight, weight);
    }
}

}  // namespace tarnwick
