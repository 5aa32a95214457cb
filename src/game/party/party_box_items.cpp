/*
 * Fills the party box with pieces to pick from and spawns them over the network. TakeBaseWeights
 * must run first, because it turns the item filter and rarities into the base weights that later
 * draws start from. ChoosePieces then gathers voted, forced and random pieces, in that order, and
 * rebuilds the working weights from the base on each call. LayOutAndSpawn finally sets the
 * shuffled pieces in a ring and spawns them.
 */
#include "game/party/party_box.h"

#include "engine/core/random.h"
#include "engine/net/net_client.h"
#include "engine/net/net_host.h"
#include "game/blocks/block_group.h"
#include "game/blocks/pickable_block.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/core/layers.h"
#include "game/frame/game_tuning.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

constexpr float kMiddlingArea = 4;

// Gives the items the weight they have in the base list, so bombs and coins obey the same item
// filter as ordinary draws. A negative base weight counts as 0.
WeightedBlockList WeightsOf(const std::vector<Ref<Placeable>>& items, const WeightedBlockList& base) {
    WeightedBlockList list(Count(items));
    for (int i = 0; i < Count(items); ++i)
        list.AddWeight(i, items[i], std::max(base.GetWeightForPlaceable(items[i]), 0));
    return list;
}

// The weights do not change between draws, so one item can come up several times. A draw that
// gives null is skipped, not repeated, and fewer than `count` items may be added.
void DrawInto(std::vector<Ref<Placeable>>& drawn, const WeightedBlockList& weights, int count) {
    if (weights.weightedBlocks.empty()) return;
    for (int i = 0; i < count; ++i) {
        if (const auto item = weights.GetRandomPlaceablePrefab()) drawn.push_back(item);
    }
}

}  // namespace

void PartyBox::TakeBaseWeights() {
    const PlaceableMetadataList& table = *PlaceableMetadataList::Instance();
    baseBlockWeights = WeightedBlockList(table.AllBlockListLength());
    for (int i = 0; i < table.AllBlockListLength(); ++i) {
        const Ref<Placeable> item = table.GetPlaceableByIndex(i);
        // A set piece gets no entry at all, while a NeverPick item gets one with weight 0.
        if (item->isSetPiece) continue;
        const bool neverPicked = item->baseRarity == Rarity::NeverPick;
        baseBlockWeights.AddWeight(i, item, neverPicked ? 0 : BlockGroup::GetItemFilterWeight(*item, 1));
    }

    filteredVariantList = table.PlaceableVariants();
    for (auto& entry : filteredVariantList) {
        // Has to follow the loop above, since it reads the base weights. Only a variant with its
        // own filter override can be dropped here.
        std::erase_if(entry.second, [this](const Ref<Placeable>& item) {
            return !item->filterOverride.empty() && baseBlockWeights.GetWeightForPlaceable(item) == 0;
        });
    }

    bombPrefabWeights = WeightsOf(bombPrefab, baseBlockWeights);
    if (coinPrefab) coinPrefabWeights = WeightsOf({coinPrefab}, baseBlockWeights);
}

void PartyBox::RegisterPickables() const {
    const PlaceableMetadataList& table = *PlaceableMetadataList::Instance();
    for (const auto* items : {&table.allBlockTemplates, &table.extraBlocks}) {
        for (const Template& item : *items) {
            if (const auto pickable = item.Prototype().GetComponent<Placeable>()->pickableBlock) {
                NetClient::RegisterSpawnable(Template::Of(pickable->SceneObject()));
            } else {
                Log::Info("This block doesn't have a pickable, might cause problems:{}", item.Name());
            }
        }
    }
}

void PartyBox::ComputeEffectiveBlockWeights() {
    WeightedBlockList& weights = currentBlockWeights;
    // Starting from the base each time keeps the skews of earlier calls from piling up.
    weights = baseBlockWeights;
    switch (blockSelectionMode) {
        case BlockSelectionMode::ForcePlatforms:
            weights.ApplySkewNot(PieceTag::StaticBlock | PieceTag::Coin | PieceTag::MovingPlatform, 0.01f);
            break;
        case BlockSelectionMode::ForceStartMostlyPlatforms:
            weights.ApplySkew(PieceTag::StaticBlock, 1.5f);
            weights.ApplySkewNot(PieceTag::StaticBlock | PieceTag::Hazard, 0.8f);
            weights.ApplySkew(PieceTag::Hazard, 0.1f);
            weights.ApplySkew(PieceTag::Bomb, 0.001f);
            break;
        case BlockSelectionMode::Random:
            SkewByDifficulty();
            SkewByDensity();
            break;
    }
    weights.RecomputeTotalWeights();
    // When the skews leave nothing to draw, the selection mode is given up for this call and the
    // plain base weights serve.
    if (weights.IsEmpty()) {
        Log::Info("Block Weight Computation result in an empty set of blocks.  Using base blocks.");
        weights = baseBlockWeights;
    }
}

void PartyBox::SkewByDifficulty() {
    WeightedBlockList& weights = currentBlockWeights;
    if (difficulty < 0.5f) {
        // Grows from 0 near difficulty 0.5 to 0.5 at difficulty 0. At 0.25 it is 0.25, so static
        // blocks get 1.25 and attachments and hazards 0.75.
        const float ease = (1 - 2 * difficulty) * 0.5f;
        weights.ApplySkew(PieceTag::StaticBlock, 1 + ease);
        weights.ApplySkew(PieceTag::Attachment | PieceTag::Hazard, 1 - ease);
    } else {
        // Runs from 0 at difficulty 0.5 to 1 at 1. At 0.75 it is 0.5: hazards get 2.25,
        // attachments and dynamic blocks 1.5, static blocks 0.75.
        const float hardness = (difficulty - 0.5f) * 2;
        weights.ApplySkew(PieceTag::Hazard, (1 + hardness) * 1.5f);
        weights.ApplySkew(PieceTag::Attachment | PieceTag::DynamicBlock, 1 + hardness);
        weights.ApplySkew(PieceTag::StaticBlock, 1 - 0.5f * hardness);
    }
}

void PartyBox::SkewByDensity() {
    WeightedBlockList& weights = currentBlockWeights;
    if (density < 0.5f) {
        // At density 0.25 this is 0.25: bombs get 1.25, moving and dynamic pieces 0.75, areas
        // above the middle 0.375 and those below it 0.625.
        const float thinning = (1 - 2 * density) * 0.5f;
        weights.ApplySkew(PieceTag::MovingPlatform | PieceTag::DynamicBlock, 1 - thinning);
        weights.ApplySkew(PieceTag::Bomb, 1 + thinning);
        weights.ApplyAreaSkewAbove(kMiddlingArea, (1 - thinning) * 0.5f);
        weights.ApplyAreaSkewBelow(kMiddlingArea, (1 + thinning) * 0.5f);
    } else {
        const float filling = density - 0.5f;
        weights.ApplySkew(PieceTag::MovingPlatform | PieceTag::Attachment | PieceTag::DynamicBlock, 1 + filling);
        weights.ApplySkew(PieceTag::Bomb, 1 - filling);
        weights.ApplyAreaSkewAbove(kMiddlingArea, 1 + filling);
        weights.ApplyAreaSkewBelow(kMiddlingArea, 1 - filling);
    }
}

Ref<PickableBlock> PartyBox::SelectRandomPiece() const {
    const Ref<Placeable> item = currentBlockWeights.GetRandomPlaceablePrefab();
    if (!item) {
        Log::Error("Could not get random block.");
        return nullptr;
    }
    const auto variants = filteredVariantList.find(item);
    // The plain item is used without a glue prefab, without a variant list or with fewer than two
    // entries, as the draw below starts at entry 1.
    if (!gluePrefab || variants == filteredVariantList.end() || Count(variants->second) < 2) return item->pickableBlock;

    const auto glueStep = static_cast<float>(RoomRules::Instance().itemFilter.At(gluePrefab->name).frequency);
    // With a modifier of 0, glue at half its maximum frequency gives a chance of 0.45 and at full
    // frequency 0.9, so a plain item stays possible.
    const float glueChance = (glueStep / BlockData::maxFrequency + item->useGluedVariantModifier) * 0.9f;
    if (Random::Value() >= glueChance) return item->pickableBlock;
    return variants->second[Random::Range(1, Count(variants->second))]->pickableBlock;
}

std::vector<Ref<Placeable>> PartyBox::GenerateAdditionalPieces(int forcedBombs, int forcedCoins) const {
    std::vector<Ref<Placeable>> drawn;
    DrawInto(drawn, bombPrefabWeights, forcedBombs);
    DrawInto(drawn, coinPrefabWeights, forcedCoins);
    return drawn;
}

void PartyBox::ChoosePieces(int amount, const std::vector<Ref<Placeable>>& forceBlocks) {
    Trace(fmt::format("PartyBox: Choose pieces: {} blocks and {} forced block(s).", amount, forceBlocks.size()));
    ClearPieces();

    // Taking the list out empties it, so votes beyond the amount are dropped, not kept for the
    // next box. With amount 5, two votes and four allowed forced blocks, three forced blocks fit
    // and nothing is drawn at random.
    for (const auto& voted : std::exchange(twitchSelectedItems, {})) {
        if (Count(pieces) >= amount) break;
        AddPiece(*voted, "twitch selected item");
        pieces.back()->isTwitchItem = true;
    }
    for (const auto& forced : forceBlocks) {
        if (Count(pieces) < amount && forced->IsAllowedByItemFilter()) AddPiece(*forced->pickableBlock, "forced block");
    }
    ComputeEffectiveBlockWeights();
    // The number is fixed before the loop, so a failed draw leaves the box one piece short instead
    // of being tried again.
    for (int missing = amount - Count(pieces); missing > 0; --missing) {
        if (const auto drawn = SelectRandomPiece()) {
            AddPiece(*drawn, "random block");
        } else {
            Log::Error("Could not select a random block.");
        }
    }

    // Places on the ring follow the index, so without the shuffle voted and forced pieces would
    // come first.
    Random::Shuffle(pieces);
    LayOutAndSpawn();
}

void PartyBox::AddPiece(const PickableBlock& prototype, const char* origin) {
    pieces.emplace_back(prototype.InstantiateFromPrototype(carton));
    Trace(fmt::format("PartyBox: Added {}: {}", origin, pieces.back()->Name()));
}

void PartyBox::LayOutAndSpawn() {
    Trace(fmt::format("PartyBox: Positioning {} instantiated blocks in party box", pieces.size()));
    for (int i = 0; i < Count(pieces); ++i) {
        PickableBlock& piece = *pieces[i];
        const float radius = placementRadius + Random::Range(-radiusRange / 2, radiusRange / 2);
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(pieces.size());
        const Vec3 place = placementOffset + WithZ(Direction(angle) * radius);

        // The piece gets its flags, place and scale before Enable and Spawn, so it is fully set up
        // when it goes live.
        piece.inPartybox = true;
        piece.findPartyBox = true;
        piece.useStartPosition = true;
        piece.startPosition = place;
        piece.SceneObject().SetLocalPosition(place);
        piece.SceneObject().SetLayerRecursively(layers::kUI);
        piece.ChangeArtLayer(sorting::kBackground2);
        piece.SetInitialScale(GameTuning::Instance().partyBoxItemScale * piece.partyBoxScale);
        piece.Enable();
        NetHost::Spawn(piece.SceneObject());
        Trace(fmt::format("PartyBox: Spawned {} over the network.", piece.Name()));
    }
}

void PartyBox::ClearPieces() {
    // The member is emptied before the objects are destroyed, and a null piece is skipped.
    for (const auto& piece : std::exchange(pieces, {})) {
        if (piece) Destroy(piece->SceneObject());
    }
    Trace("PartyBox: Cleared Pieces");
}

}  // namespace tarnwick
