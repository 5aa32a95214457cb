/*
 * Checks a pool of reusable smoke puffs: how it fills over frames and survives a scene change, how
 * the oldest puff is reused, and where a puff is placed. Spawning yields nothing before the pool
 * is filled, so the later tests first run 194 frames, the total after which the first test finds
 * it ready.
 */
#include "game/character/smoke_pool.h"

#include "content/effects/smoke.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "game/character/smoke_effect.h"
#include "game/core/layers.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

using enum SmokePool::SmokeType;

struct SmokePoolTest : EngineTest {
    SmokePool& pool = AddSmokePool();
};

TEST_F(SmokePoolTest, FillsOverFramesAndOutlivesScenesAndRivals) {
    EXPECT_FALSE(pool.SpawnSmoke(POOF, {}));
    RunFrames(100);
    EXPECT_FALSE(pool.initialized);

    // The next scene brings a pool of its own, yet the first one must remain the single instance
    // and go on filling from where it was.
    Scenes::Register("Next", [] { AddSmokePool(); });
    Scenes::Load("Next");
    RunFrames(94);
    EXPECT_TRUE(pool.initialized);
    EXPECT_EQ(pool.SceneObject().ChildCount(), 192);
    EXPECT_EQ(&SmokePool::Instance(), &pool);
    EXPECT_EQ(GameObject::FindAllOfType<SmokePool>().size(), 1u);
    EXPECT_FALSE(pool.SpawnSmoke(static_cast<SmokePool::SmokeType>(9), {}));
    EXPECT_EQ(Logged("no art"), 0);
}

TEST_F(SmokePoolTest, TheOldestPuffStartsOverAndKeepsItsLayer) {
    RunFrames(194);
    const Ref<SmokeEffect> first = pool.SpawnSmoke(JUMP, {}, 1, colors::kRed, "UI");
    // The first puff and these 15 are all different, so the 17th spawn is the one that comes back
    // to the first.
    for (int i = 0; i < 15; ++i) EXPECT_NE(pool.SpawnSmoke(JUMP, {}), first);
    RunSeconds(0.2);
    EXPECT_EQ(pool.SpawnSmoke(JUMP, {}), first);
    // The second spawn named no layer, so the puff is still on the one from its first use.
    EXPECT_EQ(first->SceneObject().Layer(), layers::kUI);
    RunSeconds(0.2);
    // By now 0.4 seconds have passed since the first spawn but 0.2 since the restart, so a visible
    // puff proves that its time began anew.
    EXPECT_TRUE(first->spriteRenderer->IsEnabled());
    RunSeconds(0.2);
    EXPECT_FALSE(first->spriteRenderer->IsEnabled());

    for (int i = 0; i < 16; ++i) pool.SpawnSmoke(JUMP, {});
    RunSeconds(0.1);
    EXPECT_TRUE(first->spriteRenderer->IsEnabled());
    RunSeconds(0.3);
    EXPECT_FALSE(first->spriteRenderer->IsEnabled());
}

TEST_F(SmokePoolTest, PlacesPuffsByOffsetOrByAnotherObject) {
    RunFrames(194);
    const Ref<SmokeEffect> jump = pool.SpawnSmoke(JUMP, {5, 0, 0}, 2);
    const Ref<SmokeEffect> multi = pool.SpawnSmoke(MULTIJUMP, {5, 0, 0}, 2);
    // The scale of 2 stretches the offset of JUMP but not that of MULTIJUMP, which merely grows in
    // size.
    EXPECT_EQ(jump->SceneObject().Position(), Vec3(5, 0, 0) + 2.0f * jump->positionOffset);
    EXPECT_EQ(multi->SceneObject().Position(), Vec3(5, 0, 0) + multi->positionOffset);
    EXPECT_EQ(multi->SceneObject().LocalScale(), 2.0f * multi->defaultScale);

    GameObject& muzzle = GameObject::Create("Cannon").AddChild("Muzzle", {1, 0});
    muzzle.Root().SetRotation(90);
    // Eight spawns use up this type's puffs, so the ninth reuses a blue one and, given no colour,
    // keeps it.
    for (int i = 0; i < 8; ++i) pool.SpawnSmokeTransform(AnimalCannonBlur, muzzle, colors::kBlue);
    const Ref<SmokeEffect> blur = pool.SpawnSmokeTransform(AnimalCannonBlur, muzzle);
    EXPECT_EQ(blur->SceneObject().Position2D(), Vec2(0, 1));
    EXPECT_EQ(blur->SceneObject().Rotation(), 90);
    EXPECT_EQ(blur->spriteRenderer->color, colors::kBlue);
}

}  // namespace
}  // namespace tarnwick
