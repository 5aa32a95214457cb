#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "game/blocks/piece_kinds.h"

namespace tarnwick {

class Placeable;

/// Items with whole weights, to draw from. It is a value: copy it, then skew the copy.
class WeightedBlockList {
public:
    struct WeightedBlock {
        Ref<Placeable> placeable;
        int weight = 0;
    };

    std::vector<WeightedBlock> weightedBlocks;
    /// A skew leaves this as it is until RecomputeTotalWeights.
    int totalWeight = 0;

    explicit WeightedBlockList(int size = 0) : weightedBlocks(size) {}
    WeightedBlockList Clone() const { return *this; }

    void AddWeight(int idx, Ref<Placeable> placeable, int weight);
    /// -1 for an item that is not in the list.
    int GetWeightForPlaceable(Ref<Placeable> placeable) const;
    /// As of the last RecomputeTotalWeights.
    int GetMaxWeight() const { return maxWeight; }
    bool IsEmpty() const { return totalWeight == 0; }

    /// -1, with an error line, when all weights are 0.
    int GetRandomIndex() const;
    Ref<Placeable> GetRandomPlaceablePrefab() const;

    // Each rounds up, so a positive weight stays positive.
    void ApplySkew(PieceTag matchTag, float multiplier);
    void ApplySkewNot(PieceTag notTag, float multiplier);
    void ApplyAreaSkewAbove(float areaValue, float multiplier);
    void ApplyAreaSkewBelow(float areaValue, float multiplier);
    void RecomputeTotalWeights();

private:
    void Skew(float multiplier, const std::function<bool(const Placeable&)>& matches);

    int maxWeight = 0;
};

}  // namespace tarnwick
