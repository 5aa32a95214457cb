#include "game/blocks/owning_piece.h"

#include "support/piece_fixture.h"

namespace tarnwick {
namespace {

using OwningPieceTest = PieceTest;

// Scenery holds no piece until one comes below it, in each of the ways that one can; the answer kept meanwhile must
// give way each time.
TEST_F(OwningPieceTest, ScenerySaysItHoldsNoPieceOnlyUntilOneComesBelowIt) {
    GameObject& scenery = GameObject::Create("Scenery");
    GameObject& shelf = scenery.AddChild("Shelf").AddChild("Board");
    GameObject& drawer = scenery.AddChild("Drawer");
    drawer.SetActive(false);
    Placeable& crate = Put("Crate", {3, 3});
    Placeable& barrel = Put("Crate", {6, 3});
    GameObject& crateArt = crate.SceneObject().AddChild("Art");

    EXPECT_EQ(OwningPiece::Of(crateArt), &crate);
    EXPECT_FALSE(OwningPiece::Of(scenery));
    EXPECT_FALSE(OwningPiece::Of(shelf));

    crate.SceneObject().SetParent(shelf);
    EXPECT_EQ(OwningPiece::Of(scenery), &crate) << "moved below it";
    EXPECT_EQ(OwningPiece::Of(shelf), &crate);

    barrel.SceneObject().SetParent(drawer);
    crate.SceneObject().SetParent(nullptr);
    EXPECT_FALSE(OwningPiece::Of(scenery)) << "the one below it is in a shut drawer";
    drawer.SetActive(true);
    EXPECT_EQ(OwningPiece::Of(scenery), &barrel) << "the drawer opened";

    barrel.SceneObject().SetParent(nullptr);
    EXPECT_FALSE(OwningPiece::Of(scenery));
    Placeable& late = shelf.AddChild("Late").AddComponent<Placeable>();
    EXPECT_EQ(OwningPiece::Of(scenery), &late) << "a piece made below it";
}

}  // namespace
}  // namespace tarnwick
