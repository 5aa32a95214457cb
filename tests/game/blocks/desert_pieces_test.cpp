/*
 * Builds a small map with an idol, its boulder and a sphinx, and checks how they move during a
 * round. SetUp places the map's pieces and runs two steps before the tests look for them. Picking
 * up the idol sets off the boulder it is linked to, and the way the idol is dropped decides
 * whether the stone stays or comes back.
 */
#include "engine/map/tiled_map.h"
#include "game/blocks/boulder.h"
#include "game/blocks/coin_idol.h"
#include "game/blocks/sphynx_move.h"
#include "rider_fixture.h"

namespace tarnwick {
namespace {

/// An idol at (8, 3.5) whose stone lies two cells to its left and rolls six right and four down, and a sphinx at
/// (20, 0).
constexpr const char* kTomb = R"({"type": "map", "width": 30, "height": 10, "tilewidth": 48, "tileheight": 48,
    "layers": [{"type": "objectgroup", "objects": [
      {"id": 1, "name": "Idol", "type": "IdolAndBoulder", "x": 408, "y": 288, "point": true, "properties": [
        {"name": "boulderX", "type": "float", "value": -2}, {"name": "boulderY", "type": "float", "value": 0},
        {"name": "rollX", "type": "float", "value": 6}, {"name": "rollY", "type": "float", "value": -4},
        {"name": "rollTime", "type": "float", "value": 1}]},
      {"id": 2, "name": "Sphinx", "type": "Sphinx", "x": 984, "y": 456, "point": true}]}]})";

class DesertPieces : public RiderTest {
public:
    void SetUp() override {
        BuildTiledMap(kTomb);
        for (const auto& piece : GameObject::FindAllOfType<Placeable>()) piece->Place(0);
        RunSteps(2);
        idol = GameObject::FindFirstOfType<CoinIdol>();
        boulder = GameObject::FindFirstOfType<Boulder>();
    }

    // Looked up by path, so the first part must match the name that the map gives the idol.
    Vec2 Stone() const { return GameObject::Find("Idol/Boulder/Stone")->Position2D(); }

    Ref<CoinIdol> idol;
    Ref<Boulder> boulder;
};

TEST_F(DesertPieces, TheSphinxStirsOnlyWhilePlayersRun) {
    // How far its head and tail are turned from their rest.
    const auto head = [] {
        float turned = 0;
        for (const auto& part : GameObject::FindFirstOfType<SphynxMove>()->SceneObject().Children()) {
            // Folds the angle into -180 to 180 before taking its size, so a small turn backward
            // counts as small: 350 becomes 530, repeats to 170, and gives -10, a turn of 10.
            turned += std::abs(Repeat(part->Rotation() + 180, 360) - 180);
        }
        return turned;
    };
    const float rest = head();
    RunSteps(100);
    EXPECT_EQ(head(), rest);
    Run();
    RunSteps(50);
    EXPECT_NE(head(), rest);
    ToPlacing();
    RunSteps(2);
    EXPECT_EQ(head(), rest);
}

TEST_F(DesertPieces, TakingTheIdolRollsTheStoneOnceAndItsReturnBringsTheStoneBack) {
    // The lookups in SetUp may find nothing, and the code below dereferences the idol.
    ASSERT_TRUE(idol && boulder);
    EXPECT_EQ(idol->boulderTrap, boulder);
    const Vec2 home = Stone();
    StartRun();
    Character& thief = AddPlayer({8, 3});
    Go();
    RunSteps(5);
    idol->Pickup(thief);
    RunSteps(60);
    // The map gives rollX as 6, so the stone comes to rest six cells to the right of its start.
    EXPECT_NEAR(Stone().x, home.x + 6, 0.05f);
    EXPECT_TRUE(idol->triggered);

    // Dropped and taken again: the stone stays where it came to rest.
    idol->Drop(8, 3, false);
    RunSteps(5);
    idol->Pickup(thief);
    RunSteps(5);
    EXPECT_NEAR(Stone().x, home.x + 6, 0.05f);

    // With true as the last argument the idol goes home, which clears the trigger and brings the
    // stone back. The drop with false above left both as they were.
    idol->Drop(8, 3, true);
    RunSteps(120);
    EXPECT_FALSE(idol->triggered);
    EXPECT_LT(Distance(Stone(), home), 0.05f);
}

}  // namespace
}  // namespace tarnwick
