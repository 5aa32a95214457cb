/*
 * Checks how the frequencies in the shared RoomRules, where 0 turns an item off, reach a block's
 * looks and a group's pool, and how a weighted list draws and skews. A test that changes a
 * frequency twice builds on the first change.
 */
#include <map>

#include "content/items/item_table.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/block_group.h"
#include "game/blocks/pickable_block.h"
#include "game/rules/room_rules.h"
#include "support/piece_fixture.h"

namespace tarnwick {
namespace {

using PickableTest = PieceTest;

void SetFrequency(std::string_view item, int step) {
    RoomRules::Instance().itemFilter.At(ItemNamed(item).name).frequency = step;
}

TEST_F(PickableTest, AnItemThatIsOffIsCrossedOutExceptInTheBoxAndInFreePlay) {
    struct Case {
        GameMode mode;
        bool inLobby, inBox, crossedOut;
    };
    SetFrequency("Log", 0);
    for (const Case& each : {Case{GameMode::PARTY, false, false, true},
                             {GameMode::PARTY, false, true, false},
                             {GameMode::FREEPLAY, false, false, false},
                             {GameMode::FREEPLAY, true, false, true}}) {
        RoomRules::Instance().gameMode = each.mode;
        PickableBlock& block = ItemNamed("Log").pickableBlock->InstantiateFromPrototype();
        block.inLobby = each.inLobby;
        block.inPartybox = each.inBox;
        block.Enable();
        RunFrames();
        EXPECT_EQ(block.crossOut->IsEnabled(), each.crossedOut);
        EXPECT_EQ(block.artSprites[0]->color.a < 1, each.crossedOut);
    }
}

TEST_F(PickableTest, AGroupCountsEachAllowedItemOnceAndAVariantNeedsAllItsBases) {
    Placeable& variant = ItemNamed("BookStack");
    variant.filterOverride = {ItemNamed("Crate"), ItemNamed("Log")};
    auto& group = Spawn<BlockGroup>();
    group.randomPool = {ItemNamed("Crate"), ItemNamed("Crate"), ItemNamed("Log"), ItemNamed("SpikeBall"), variant};

    // Turning Log off removes Log and the variant, which needs both Crate and Log. Of the five
    // entries, two Crates and SpikeBall stay, so a repeated entry counts each time: 3.
    SetFrequency("Log", 0);
    EXPECT_EQ(group.FilterPool(), 3);
    EXPECT_FALSE(group.LacksVariety());

    SetFrequency("Crate", 0);
    EXPECT_EQ(group.FilterPool(), 1);
    EXPECT_TRUE(group.LacksVariety());
    EXPECT_EQ(group.GetRandomPickableBlockPrefab(), ItemNamed("SpikeBall").pickableBlock);
}

TEST_F(PickableTest, DrawsFollowTheWeightsAndSkewsRoundUp) {
    WeightedBlockList list(3);
    list.AddWeight(0, ItemNamed("Log"), 0);
    list.AddWeight(1, ItemNamed("SpikeBall"), 3);
    list.AddWeight(2, ItemNamed("StoneBlock"), 1);
    std::map<int, int> drawn;
    // A weight of 3 in a total of 4 should come up about 3000 times in 4000; the margin of 150 is
    // over five standard deviations. The zero weight must never be drawn.
    for (int i = 0; i < 4000; ++i) ++drawn[list.GetRandomIndex()];
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[1], 3000, 150);

    // SpikeBall goes from 3 to 4.5, rounded up to 5, and then doubles to 10. StoneBlock's 0.01
    // rounds up to 1, so no skew drops it.
    list.ApplySkew(PieceTag::Hazard, 1.5f);
    list.ApplySkewNot(PieceTag::Hazard, 0.01f);
    list.ApplyAreaSkewAbove(4, 9);
    list.ApplyAreaSkewBelow(4, 2);
    list.RecomputeTotalWeights();
    EXPECT_EQ(list.GetMaxWeight(), 10);
    EXPECT_EQ(list.totalWeight, 11);
    EXPECT_EQ(WeightedBlockList(2).GetRandomIndex(), -1);
}

}  // namespace
}  // namespace tarnwick
