/*
 * Checks that moving pieces survive being saved to XML and loaded again. Pieces are placed in
 * mid-air, the level is written to text, cleared and rebuilt from that text, and the new pieces
 * are found by id. Ids are the link between the two halves, because references to the old pieces
 * end with the clearing.
 */
#include <pugixml.hpp>

#include "game/blocks/ferris_wheel.h"
#include "game/blocks/treadmill.h"
#include "game/core/game_xml.h"
#include "game/snapshots/quick_saver.h"
#include "support/piece_fixture.h"

namespace tarnwick {
namespace {

struct MoverSnapshotTest : PieceTest {
    QuickSaver& store = Spawn<QuickSaver>("Store");

    // A frame passes so that the store has started before a test uses it.
    MoverSnapshotTest() { RunFrames(1); }

    std::string Snapshot() const { return GameXml::GetXmlStringFromDoc(*store.GetCurrentXmlSnapshot(true)); }

    /// Saves, clears the level, loads, and answers the snapshot.
    std::string SaveAndReload() {
        const std::string saved = Snapshot();
        // The roots are gathered first, so nothing is destroyed while the list of placeables is
        // being walked. Parts of one piece may add the same root several times; the check in the
        // second loop skips it once it is gone.
        std::vector<Ref<GameObject>> roots;
        for (const auto& piece : Placeable::allPlaceables) {
            if (piece && piece->placed) roots.emplace_back(&piece->SceneObject().Root());
        }
        for (const auto& root : roots) {
            if (root) DestroyImmediate(root);
        }
        EXPECT_TRUE(store.LoadXmlSnapshotFromString(saved));
        RunSteps(2);
        return saved;
    }

    Placeable& PutInTheAir(std::string_view item, Vec2 at) {
        Placeable& piece = Hold(item, at);
        piece.Place(1, true, true);
        RunSteps(2);
        return piece;
    }
};

TEST_F(MoverSnapshotTest, WheelsAndBeltsComeBackWithEveryPartAndTheirWay) {
    auto& wheel = static_cast<FerrisWheel&>(PutInTheAir("FerrisWheel", {-10, 10}));
    // A wheel turns clockwise unless told otherwise, so this direction can return only if it was
    // saved.
    wheel.SetRotationDirection(RotationDirections::CounterClockwise);
    const int wheelID = wheel.id, beltID = PutInTheAir("Treadmill", {0, 10}).id;
    const std::string saved = SaveAndReload();

    const auto again = [](int id) { return Placeable::FindByID(id); };
    const auto wheelAgain = again(wheelID).As<FerrisWheel>();
    ASSERT_TRUE(wheelAgain);
    EXPECT_EQ(wheelAgain->RotationDirection(), RotationDirections::CounterClockwise);
    for (const auto& car : wheelAgain->pieceParts) {
        ASSERT_TRUE(car && !car->markedForDestruction);
        EXPECT_FALSE(car->parentPiece) << "each car carries its own riders";
    }
    const auto belt = again(beltID).As<Treadmill>();
    ASSERT_TRUE(belt);
    for (const auto& tread : belt->pieceParts) ASSERT_TRUE(tread && !tread->markedForDestruction);
    // Saving the loaded level must give the same text, which also covers details not checked
    // above.
    EXPECT_EQ(Snapshot(), saved);
}

TEST_F(MoverSnapshotTest, AGluedVariantComesBackAsItsBase) {
    const int id = PutInTheAir("ShortPlankGlued", {0, 10}).id;
    SaveAndReload();
    const auto plank = Placeable::FindByID(id);
    ASSERT_TRUE(plank);
    // The id survives but the glue does not: the piece returns under the plain plank's name.
    EXPECT_EQ(plank->name, "ShortPlank");
}

}  // namespace
}  // namespace tarnwick
