/*
 * Checks coroutines that components own: when they resume within a frame, what ends them and how
 * they nest. Small routines write to a counter or a list of notes owned by the test, which then
 * runs frames and compares. One test steps a routine by hand, with neither owner nor engine loop.
 */
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

struct Host : Component {};

// `wait` and `text` are taken by value, so the coroutine keeps its own copies across the wait.
// `notes` is only a pointer, and its list must outlive the routine.
Routine Note(Notes* notes, Wait wait, std::string text) {
    co_await wait;
    notes->push_back(text);
}

Routine CountFrames(int* count) {
    for (;;) {
        ++*count;
        co_await NextFrame();
    }
}

Routine FailAfterAFrame() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

using RoutineTest = EngineTest;

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndThenOnceAFrame) {
    int count = 0;
    RoutineHandle routine = Spawn<Host>().StartRoutine(CountFrames(&count));
    EXPECT_EQ(count, 1);
    RunFrames(3);
    EXPECT_EQ(count, 4);
    routine.Stop();
    RunFrames();
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, WaitsEndAtTheirPlacesInTheFrame) {
    struct Hooks : Component {
        Notes* notes = nullptr;
        void FixedUpdate() override { notes->push_back("FixedUpdate"); }
        void Update() override { notes->push_back("Update"); }
        void LateUpdate() override { notes->push_back("LateUpdate"); }
    };
    Notes notes;
    auto& host = Spawn<Hooks>();
    host.notes = &notes;
    // Started in the reverse of the order expected below, so the result can only come from the
    // kind of wait.
    host.StartRoutine(Note(&notes, EndOfFrame(), "end"));
    host.StartRoutine(Note(&notes, NextFrame(), "frame"));
    host.StartRoutine(Note(&notes, NextStep(), "step"));
    RunSteps();
    EXPECT_THAT(notes, ElementsAre("FixedUpdate", "step", "Update", "frame", "LateUpdate", "end"));
}

TEST_F(RoutineTest, OnlyGameSecondsFollowTheTimeScale) {
    Notes notes;
    auto& host = Spawn<Host>();
    Time::SetScale(0.5f);
    host.StartRoutine(Note(&notes, Seconds(0.1f), "game"));
    host.StartRoutine(Note(&notes, RealSeconds(0.1f), "real"));
    // The counts fit frames of a sixtieth of a second: five make 0.083 s, eleven 0.183 s, twelve
    // 0.2 s. At half speed 0.1 game seconds take 0.2 real ones, hence the twelfth frame.
    RunFrames(5);
    EXPECT_TRUE(notes.empty());
    RunFrames(6);
    EXPECT_THAT(notes, ElementsAre("real"));
    RunFrames(1);
    EXPECT_THAT(notes, ElementsAre("real", "game"));
}

TEST_F(RoutineTest, EndsWithItsOwnerButOutlastsDisabling) {
    int disabled = 0, deactivated = 0, destroyed = 0;
    auto &a = Spawn<Host>(), &b = Spawn<Host>(), &c = Spawn<Host>();
    a.StartRoutine(CountFrames(&disabled));
    b.StartRoutine(CountFrames(&deactivated));
    c.StartRoutine(CountFrames(&destroyed));
    a.SetEnabled(false);
    b.SceneObject().SetActive(false);
    // On an inactive object the body is not even run to its first wait, so the counter stays at 1.
    // Activating the object again does not revive the earlier routine either.
    EXPECT_FALSE(b.StartRoutine(CountFrames(&deactivated)).IsRunning());
    b.SceneObject().SetActive(true);
    DestroyImmediate(c);
    RunFrames(2);
    EXPECT_EQ(disabled, 3);
    EXPECT_EQ(deactivated, 1);
    EXPECT_EQ(destroyed, 1);
}

Routine DestroyOwner(Host* host, Notes* notes) {
    // The owner dies while StartRoutine is still running this stretch. The code goes on to its
    // next wait and is never resumed, and `host` must not be touched after this line.
    DestroyImmediate(host->SceneObject());
    notes->push_back("same stretch");
    co_await NextFrame();
    notes->push_back("too late");
}

TEST_F(RoutineTest, MayDestroyItsOwnOwner) {
    Notes notes;
    auto& host = Spawn<Host>();
    host.StartRoutine(DestroyOwner(&host, &notes));
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre("same stretch"));
}

Routine Outer(Notes* notes) {
    co_await Note(notes, NextStep(), "inner");
    notes->push_back("outer");
    try {
        co_await FailAfterAFrame();
    } catch (const std::runtime_error& error) {
        notes->push_back(error.what());
    }
}

TEST_F(RoutineTest, NestsAndCanBeSteppedByHand) {
    Notes notes;
    Routine routine = Outer(&notes);
    EXPECT_TRUE(routine.Step());
    EXPECT_EQ(routine.CurrentWait().kind, Wait::Kind::Step);
    // This one step ends the inner routine, goes on in the outer one and stops at the wait inside
    // FailAfterAFrame. The third step throws there, the outer routine catches it and finishes, so
    // Step gives false.
    EXPECT_TRUE(routine.Step());
    EXPECT_THAT(notes, ElementsAre("inner", "outer"));
    EXPECT_FALSE(routine.Step());
    EXPECT_EQ(notes.back(), "broken");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    int count = 0;
    auto& host = Spawn<Host>();
    const RoutineHandle failing = host.StartRoutine(FailAfterAFrame());
    host.StartRoutine(CountFrames(&count));
    ExpectCaught();
    RunFrames(2);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Logged("routine of Host on Object: broken"), 1);
}

}  // namespace
}  // namespace tarnwick
