/*
 * Pins down small helpers of the game with worked values: easing curves, looping indices, list and
 * text helpers, an object pool, sprite sorting and the force of a blast. The tests share the game
 * fixture but are otherwise independent of one another.
 */
#include "engine/render/sprite_renderer.h"
#include "game/blocks/sort_order.h"
#include "game/character/mod_explosion_character_force.h"
#include "game/core/easings.h"
#include "game/core/obj_pool.h"
#include "game/core/util_list.h"
#include "game/core/util_string.h"
#include "game/frame/modifiers.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using UtilitiesTest = GameTest;

TEST_F(UtilitiesTest, EveryEasingRunsFromZeroToOneThroughItsKnownValues) {
    using enum Easings::Functions;
    for (int index = 0; index <= 31; ++index) {
        const auto function = static_cast<Easings::Functions>(index);
        EXPECT_NEAR(Easings::Interpolate(0, function), 0, 1e-5) << index;
        EXPECT_NEAR(Easings::Interpolate(1, function), 1, 1e-5) << index;
    }
    // The end points alone cannot tell the curves apart. A quarter of the way in, QuadraticEaseOut
    // gives 1 - 0.75² = 0.4375, and BackEaseIn is below zero.
    const std::pair<Easings::Functions, float> atAQuarter[] = {
        {QuadraticEaseOut, 0.4375f}, {CubicEaseInOut, 0.0625f},  {SineEaseOut, 0.382683f},
        {BackEaseIn, -0.161152f},    {BounceEaseOut, 0.472656f}, {ExponentialEaseOut, 0.823223f},
    };
    for (const auto& [function, value] : atAQuarter) EXPECT_NEAR(Easings::Interpolate(0.25f, function), value, 1e-5);
}

TEST_F(UtilitiesTest, ListsAndTexts) {
    std::vector list{1, 2, 3, 4, 5};
    // Indices wrap both ways: 7 becomes 2, which holds 3, and -6 becomes 4.
    EXPECT_EQ(LoopArraysAndLists::Loop(list, 7), 3);
    EXPECT_EQ(LoopArraysAndLists::LoopID(list, -6), 4);
    // The last element fills the hole, so the order changes: {1, 5, 3, 4}, then index 3 is itself
    // the last and just goes.
    Util_ListT::SwapRemove(list, 1);
    Util_ListT::SwapRemove(list, 3);
    EXPECT_EQ(list, std::vector({1, 5, 3}));
    EXPECT_EQ(Util_String::CompactWhitespaces("  a \t b  "), "a b");
}

TEST_F(UtilitiesTest, APoolHandsOutTheLongestIdleAndDoublesWhenEmpty) {
    auto& pool = Spawn<ObjPool>();
    pool.Initialize(Template("Puck", [](GameObject&) {}), 2);
    const Ref<GameObject> first = pool.GetObjFromPool();
    first->SetActive(true);
    pool.AddObjToPool(*first);
    // The second return must not queue the object twice. Otherwise the third request below would
    // get it again, and the pool would stay at 2 instead of growing to 4.
    pool.AddObjToPool(*first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_NE(pool.GetObjFromPool().GetHandle(), first.GetHandle());
    EXPECT_EQ(first, &pool.GetObjFromPool());
    EXPECT_EQ(pool.PoolSize(), 2);

    const Ref<GameObject> returned = pool.GetObjFromPool();
    EXPECT_EQ(pool.PoolSize(), 4);
    pool.AddObjToPool(*returned);
    // The pool takes the idle objects with it, while one still handed out survives.
    Destroy(pool.SceneObject());
    RunFrames(2);
    EXPECT_FALSE(returned);
    EXPECT_TRUE(first);
}

TEST_F(UtilitiesTest, ASortOrderKeepsItsSpritesDistances) {
    GameObject& piece = GameObject::Create("Piece");
    const auto& back = AddSprite(piece, "effects/particles#dot", {}, {}, -1);
    auto& gone = AddSprite(piece, "effects/particles#dot");
    SortOrder order(piece, /*limitToArtSprites=*/true);
    // The sprite dies after the order has recorded it, so SetSortOrder has to pass over it.
    DestroyImmediate(gone.SceneObject());
    order.SetSortOrder(100);
    order.SetSortOrder(300);
    // Distances count from the recorded order, not from the last call: 300 - 1, not 399.
    EXPECT_EQ(back.sortingOrder, 299);
}

TEST_F(UtilitiesTest, ABlastWeakensTowardsItsEdgeAndLiftsAtItsCentre) {
    auto& blast = Spawn<ModExplosionCharacterForce>();
    blast.centerOfMass = blast.SceneObject();
    blast.strength = 10;
    blast.extraUp = 3;
    blast.edgeStrengthModifier = 0.5f;
    Modifiers::Instance().projectileExplosionMode = 2;
    // At the centre there is no direction to push in, which leaves extraUp alone. That lift stays
    // 3 at each distance, while the sideways push falls from 15 to 10.
    EXPECT_EQ(blast.ForceAt({0, 0}), Vec2(0, 3));
    EXPECT_EQ(blast.ForceAt({-1, 0}), Vec2(-15, 3));
    EXPECT_EQ(blast.ForceAt({8, 0}), Vec2(10, 3));
}

}  // namespace
}  // namespace tarnwick
