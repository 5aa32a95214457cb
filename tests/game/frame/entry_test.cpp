/*
 * Follows the game from its entry component through the startup scenes to the main menu, and tests
 * the state machines and coroutines that run there. Traced components and states add characters to
 * one shared string, so a single comparison proves both which calls came and in what order. The
 * scene tests advance simulated time and look at the active scene's name. The last test feeds key
 * events through the input fixture and watches for the window they open.
 */
#include "content/content.h"
#include "content/screens/startup_scenes.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/core/debug_switches.h"
#include "game/core/worker_thread_manager.h"
#include "game/frame/coroutine_component.h"
#include "game/frame/fsm_component.h"
#include "game/frame/game_entry.h"
#include "game/frame/game_tuning.h"
#include "game/frame/ui_component.h"
#include "game/net/scene_manager_wrapper.h"
#include "game/startup/procedure_component.h"
#include "game/startup/procedure_launch.h"
#include "game/startup/start_game_state.h"
#include "support/engine_input_fixture.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

/// What the traced components and states did, from the start of each test.
std::string trace;

template <char Name>
struct TracedComponent : ComponentBase {
    // A start leaves the letter with an exclamation mark and an update the bare letter, so
    // "b!a!ba" reads as two starts followed by one update of each.
    void OnStart() override { trace += {Name, '!'}; }
    void OnUpdate(float, float) override { trace += Name; }
};

class EntryTest : public GameTest {
public:
    // The string outlives each test, so it is emptied before the body runs.
    EntryTest() { trace.clear(); }
};

TEST_F(EntryTest, StartsAndUpdatesTheFirstComponentOfEachClassInTheOrderTheyRegistered) {
    Scenes::Register("Trial", [this] {
        Spawn<TracedComponent<'b'>>();
        Spawn<TracedComponent<'a'>>();
        // This second component of a class already registered should leave no mark in the trace.
        Spawn<TracedComponent<'b'>>();
        AddRunLongObjects();
    });
    EnterScene("Trial");
    EXPECT_EQ(trace, "b!a!ba");
    EXPECT_TRUE(GameEntry::procedure->CurrentStateIsTarget<ProcedureLaunch>());

    trace.clear();
    Spawn<TracedComponent<'c'>>();
    RunFrames();
    EXPECT_EQ(trace, "bac") << "a latecomer is updated, but never started";
}

TEST_F(EntryTest, AMissingComponentStopsTheStartButNotTheUpdates) {
    Spawn<TracedComponent<'a'>>();
    Spawn<GameEntry>();
    ExpectCaught();
    RunFrames(2);
    // Two updates and no "a!": the failed start reached none of the components, yet the frames
    // went on.
    EXPECT_EQ(trace, "aa");
    EXPECT_EQ(Logged("Components set up"), 0);
}

TEST_F(EntryTest, GoesFromTheSloganThroughInitToTheMenuAndKeepsItsServices) {
    EnterScene(kFirstScene);
    // The first scene lasts about three seconds: it must still be there at 2.9 and be gone within
    // another 0.3.
    RunSeconds(2.9);
    EXPECT_EQ(Scenes::ActiveName(), kFirstScene);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Init"; }, 0.3));
    ASSERT_TRUE(RunUntil(SceneManagerWrapper::IsInMainMenu, 5));

    EXPECT_TRUE(WorkerThreadManager::Instance().IsInitialized());
    EXPECT_TRUE(GameEntry::ui);
    EXPECT_FALSE(GameObject::FindFirstOfType<StartGameState>());
    // Being logged only once shows that the components were not set up again in the later scenes.
    EXPECT_EQ(Logged("Components set up"), 1);
}

TEST_F(EntryTest, InitHoldsTheMenuBackWhileSomethingIsAwaited) {
    EnterScene(kFirstScene);
    Ref<StartGameState> start;
    Scenes::sceneLoaded.Connect(WorkerThreadManager::Instance(), [&](const std::string& name) {
        if (name != "Init") return;
        start = GameObject::FindFirstOfType<StartGameState>();
        // Set as soon as Init has loaded, before its state gets the chance to move on.
        start->waitingFor = 1;
    });
    RunSeconds(8);
    ASSERT_EQ(Scenes::ActiveName(), "Init");
    start->waitingFor = 0;
    // The short limit shows that only the awaited count was holding the menu back.
    EXPECT_TRUE(RunUntil(SceneManagerWrapper::IsInMainMenu, 0.2));
}

TEST_F(EntryTest, AGentleLoadWaitsGameTimeAndEmptiesTheOldSceneFirst) {
    BootToEmptyScene();
    const Ref<GameObject> old = GameObject::Create("Old");
    Scenes::Register("Quarry", [] {});
    // With game time stopped, two seconds of frames must not end the routine's wait. Its log line
    // is there already, so it did start.
    Time::SetScale(0);
    GameEntry::coroutine->StartRoutine(SceneManagerWrapper::DoGentleSceneLoad("Quarry"));
    RunSeconds(2);
    EXPECT_TRUE(old);
    EXPECT_EQ(Logged("Loading the game scene"), 1);

    Time::SetScale(1);
    ASSERT_TRUE(RunUntil([&] { return !old; }, 0.6));
    // The old object is gone while its scene is still the active one, so the emptying comes before
    // the switch.
    EXPECT_EQ(Scenes::ActiveName(), "Empty");
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Quarry"; }, 1));
}

struct Lamp {};

template <char Name>
struct LampState : IFsmState<Lamp> {
    // The states in these tests don't use their owner, so none is given.
    Lamp* Owner() const override { return nullptr; }
    void OnInit(Fsm<Lamp>&) override { trace += '?'; }
    // A question mark stands for something the tests don't expect: a call to OnInit, or an entry
    // before the machine names this state as its current one.
    void OnEnter(Fsm<Lamp>& fsm) override { trace += {fsm.CurrentState() == this ? '+' : '?', Name}; }
    void OnUpdate(Fsm<Lamp>&) override { trace += Name; }
    void OnLeave(Fsm<Lamp>&) override { trace += {'-', Name}; }
};
using Lit = LampState<'l'>;
using Dark = LampState<'d'>;

TEST(FsmTest, LeavesBeforeItEntersAndOnlyForAnotherKnownState) {
    trace.clear();
    // Only the derived type is given to the machine, so asking for its base below shows that
    // states are looked up by their exact type.
    struct Flickering : LampState<'f'> {};
    Lamp lamp;
    Fsm<Lamp> fsm(lamp, {std::make_shared<Lit>(), std::make_shared<Dark>(), std::make_shared<Flickering>()}, "Light");
    // Neither this update nor the change after it leaves a mark, because the machine has not been
    // started.
    fsm.Update(0, 0);
    fsm.ChangeState<Dark>();
    fsm.Start<Lit>();
    fsm.ChangeState<Lit>();
    fsm.ChangeState<Dark>();
    EXPECT_THROW(fsm.ChangeState<LampState<'f'>>(), std::out_of_range);
    EXPECT_THROW(fsm.Start<Lit>(), std::logic_error);
    fsm.Update(0, 0);
    fsm.ShutDown();
    fsm.Update(0, 0);
    // Start gives "+l", the change to the same state nothing, the change to Dark "-l+d" and the
    // one update "d". Shutting down adds no "-d", so the current state is not told to leave.
    EXPECT_EQ(trace, "+l-l+dd");
}

TEST_F(EntryTest, TheFsmComponentUpdatesOneMachineOfANameUntilItIsDestroyed) {
    BootToEmptyScene();
    Lamp lamp;
    GameEntry::fsm->CreateFsm("Light", {std::make_shared<Lit>()}, lamp)->Start<Lit>();
    // The namesake can be started, hence "+d", but the component updates only the first machine of
    // that name. After the destruction neither of them is updated.
    const auto namesake = GameEntry::fsm->CreateFsm("Light", {std::make_shared<Dark>()}, lamp);
    namesake->Start<Dark>();
    RunFrames(2);
    GameEntry::fsm->DestroyFsm<Lamp>("Light");
    RunFrames();
    EXPECT_EQ(trace, "+l+dll");
}

using DebugKeysTest = WithInput<GameTest>;

TEST_F(DebugKeysTest, ActInADebugBuildOrWithTheSettingButNeverOnAStrayDigitOtherwise) {
    BootToEmptyScene();
    GameTuning& tuning = GameTuning::Instance();
    const auto pressDigits = [&] {
        // A tip window left over from the row before would count as a result, so it is closed
        // first.
        GameEntry::ui->CloseWindow(UIWindowId::UICommonTipWindow);
        Play();
        for (const char* digit : {"2", "3", "5", "6"}) sdl_events::Key(digit, true);
        Play(2);
        for (const char* digit : {"2", "3", "5", "6"}) sdl_events::Key(digit, false);
        Play(2);
        return GameEntry::ui->HasWindow(UIWindowId::UICommonTipWindow);
    };
    // The switch belongs to a shared instance that outlives this test, so its old value is kept
    // and put back at the end.
    const bool wasDebugBuild = DebugSwitches::Instance().debugBuild;
    // The rows cover neither condition, the setting alone and the debug build alone; either one is
    // enough for the keys to act.
    for (const auto& [debugBuild, outsideEditor, acts] :
         {std::tuple{false, false, false}, {false, true, true}, {true, false, true}}) {
        DebugSwitches::Instance().debugBuild = debugBuild;
        tuning.debugOutsideEditor = outsideEditor;
        EXPECT_EQ(pressDigits(), acts) << debugBuild << outsideEditor;
        if (!acts) EXPECT_FALSE(GameEntry::ui->HasWindow(UIWindowId::UICommonConfirmWindow));
    }
    DebugSwitches::Instance().debugBuild = wasDebugBuild;
}

}  // namespace
}  // namespace tarnwick
