/*
 * Checks the table that numbers blocks: an index by name, a template by name, a pickable by index,
 * and a variant by its place after its base. The fixture registers two numbered blocks and three
 * more outside the numbering, so the tests can tell a block with an index of its own from one that
 * is reached through its base.
 */
#include "game/blocks/placeable_metadata_list.h"
#include "support/game_fixture.h"
#include "support/sample_blocks.h"

namespace tarnwick {
namespace {

struct BlockTableTest : GameTest {
    Template plank = SampleBlock("Plank");
    Template saw = SampleBlock("Saw");
    Template bigSaw = SampleBlock("Big saw", Rarity::Normal, {saw});
    Ref<PlaceableMetadataList> table;

    BlockTableTest() {
        UseBlocks({plank, saw}, {SampleBlock("Orphan"), SampleBlock("Small saw", Rarity::Normal, {saw}), bigSaw});
        table = PlaceableMetadataList::Instance();
    }

    static Placeable& PieceOf(const Template& block) { return *block.Prototype().GetComponent<Placeable>(); }
};

TEST_F(BlockTableTest, FindsNumberedBlocksOnlyAndOutlastsASecondTable) {
    BootToEmptyScene();
    ASSERT_EQ(PlaceableMetadataList::Instance(), table);
    EXPECT_EQ(GameObject::FindAllOfType<PlaceableMetadataList>().size(), 1u);

    EXPECT_EQ(table->GetIndexForPlaceable("Saw"), 1);
    EXPECT_EQ(table->GetIndexForPlaceable("Big saw"), -1);
    EXPECT_EQ(table->GetTemplateFormName("Saw Template"), saw);
    EXPECT_EQ(table->GetPickableByIndex(1), PieceOf(saw).pickableBlock);
    EXPECT_FALSE(table->GetPickableByIndex(-1));
    // Two blocks are numbered, so 1 is the last index and 2 lies just past the end.
    EXPECT_FALSE(table->GetPickableByIndex(2));
}

TEST_F(BlockTableTest, NamesAVariantByItsPlaceAfterItsBase) {
    const PickableBlock& base = *PieceOf(saw).pickableBlock;
    // Small saw and Big saw both name saw as their base and are registered in that order, so Big
    // saw is variant 2. Place 0 is the base itself.
    EXPECT_EQ(table->FindVariantIndex(PieceOf(bigSaw)), 2);
    EXPECT_EQ(table->GetPickableForVariantIndex(base, 0), &base);
    EXPECT_EQ(table->GetPickableForVariantIndex(base, 2), PieceOf(bigSaw).pickableBlock);

    EXPECT_FALSE(table->GetPickableForVariantIndex(base, 3));
    EXPECT_FALSE(table->GetPickableForVariantIndex(base, -1));
    // Plank is nobody's base, so even place 0, which gives saw back above, yields no pickable
    // here.
    EXPECT_FALSE(table->GetPickableForVariantIndex(*PieceOf(plank).pickableBlock, 0));
    EXPECT_EQ(table->FindVariantIndex(PieceOf(plank)), -1);
    EXPECT_EQ(Logged("seems invalid."), 2);
}

}  // namespace
}  // namespace tarnwick
