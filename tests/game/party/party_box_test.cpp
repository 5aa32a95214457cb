#include "game/party/party_box.h"
#include "content/items/item_table.h"
#include "engine/scene/template.h"
#include "game/blocks/pickable_block.h"
#include "support/piece_fixture.h"

namespace tarnwick {
namespace {

using PartyBoxTest = PieceTest;

TEST_F(PartyBoxTest, AnItemThatCameWithoutItsBoxFindsOneInTheSceneAndGoesIntoItsCarton) {
    // As on a client, to which the host sends the item without a parent.
    const PartyBox& box = Instantiate<PartyBox>(Templates::Get("PartyBox"));
    RunFrames();
    PickableBlock& item = ItemNamed("Log").pickableBlock->InstantiateFromPrototype();
    item.findPartyBox = true;
    RunFrames();
    ASSERT_TRUE(box.carton);
    EXPECT_EQ(item.SceneObject().Parent(), box.carton);
}

}  // namespace
}  // namespace tarnwick
