/*
 * Runs an Invoker through game time and counts its callbacks: none before a full interval, then
 * one per interval, still going after Stop, replaced by a second Setup, and ended with its object.
 */
#include "game/services/invoker.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

using InvokerTest = EngineTest;

TEST_F(InvokerTest, AnInvokerCallsEveryIntervalFromItsSetUpAndEndsWithItsObject) {
    Invoker& repeater = Spawn<Invoker>("Invoker");
    int calls = 0;
    repeater.Setup([&calls] { ++calls; }, 2);
    RunSeconds(1.9);
    EXPECT_EQ(calls, 0) << "the first call comes one interval after the set-up";
    RunSeconds(0.2);
    EXPECT_EQ(calls, 1);
    repeater.Stop();
    RunSeconds(4);
    // 6.1 seconds have passed since the set-up, so calls fell at 2, 4 and 6.
    EXPECT_EQ(calls, 3) << "stopping leaves it running";

    // A second set-up takes the place of the first, and starts its own count.
    int others = 0;
    repeater.Setup([&others] { ++others; }, 3);
    RunSeconds(2.9);
    // The replaced callback would have been due at 8 seconds; this point is at 9.
    EXPECT_EQ(calls + others, 3);
    RunSeconds(0.2);
    EXPECT_EQ(others, 1);

    DestroyImmediate(Ref<GameObject>(repeater.SceneObject()));
    RunSeconds(6);
    EXPECT_EQ(others, 1);
}

}  // namespace
}  // namespace tarnwick
