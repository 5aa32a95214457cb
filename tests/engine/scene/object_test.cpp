/*
 * Checks game objects, components and scenes mostly by the exact order of their hooks. Probe
 * components append to the global `calls`, which the fixture empties before each ObjectTest; a
 * test then changes the world, runs frames and compares the log. TakeCalls empties the log as it
 * returns it, so the next expectation covers just what happened since. Other tests look at
 * references, searches, remembered casts, poses and fixed steps through return values.
 */
#include <map>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

/// Notes each hook as "<object>.<hook>", and runs `action` in the one named by `actIn`.
struct Probe : Component {
    int order = 0;
    std::string actIn;
    std::function<void()> action;

    explicit Probe(int order = 0) : order(order) {}

    // The note comes before the action, so whatever the action sets off is logged after its cause.
    // The action comes last because it may destroy this very probe.
    void Note(const std::string& hook) {
        calls.push_back(SceneObject().Name() + "." + hook);
        if (hook == actIn) action();
    }
    int ExecutionOrder() const override { return order; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

struct ObjectTest : EngineTest {
    ObjectTest() { calls.clear(); }
};

// The builder runs to its end before any Awake, though the root's probe was added before "built"
// was noted. Awake and OnEnable then come as a pair for each component, the kEarly child ahead of
// its parent. Start waits for a frame, where both Starts precede both Updates.
TEST_F(ObjectTest, ATemplateIsBuiltWholeThenWokenThenStarted) {
    const Template pair("Pair", [](GameObject& root) {
        root.AddComponent<Probe>();
        root.AddChild("early").AddComponent<Probe>(Component::kEarly);
        calls.push_back("built");
    });
    Instantiate(pair);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("built", "early.Awake", "early.OnEnable", "Pair(Clone).Awake", "Pair(Clone).OnEnable"));
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("early.Start", "Pair(Clone).Start", "early.Update", "Pair(Clone).Update"));
}

TEST_F(ObjectTest, APrototypeCanBeReadButNeverWakesAndOutlivesScenes) {
    const Template item =
        Templates::Register("Item", [](GameObject& root) { root.AddChild("c").AddComponent<Probe>(7); });
    // This points into the prototype itself, so reading `order` through it after a scene load
    // shows that the prototype is still there. Searches must not find it, even with inactive
    // objects included.
    const Ref<Probe> probe = item.Prototype().GetComponentInChildren<Probe>();
    Scenes::Register("Empty", [] {});
    Scenes::Load("Empty");
    RunFrames(2);
    EXPECT_EQ(probe->order, 7);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(GameObject::FindFirstOfType<Probe>(Search::IncludeInactive));
    EXPECT_EQ(Template::Of(probe->SceneObject().Root()), Templates::Get("Item"));
}

TEST_F(ObjectTest, ABuilderThatThrowsLeavesNothingBehind) {
    const Template broken("Broken", [](GameObject& root) {
        // Attached before the throw, yet the log stays empty: a half-built object is dropped
        // without even an OnDestroy.
        root.AddComponent<Probe>();
        throw std::runtime_error("no");
    });
    EXPECT_THROW(Instantiate(broken), std::runtime_error);
    EXPECT_THAT(Scenes::RootObjects(), IsEmpty());
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(ObjectTest, HooksFollowTheActiveAndEnabledFlags) {
    GameObject& parent = GameObject::Create("parent");
    parent.SetActive(false);
    auto& probe = parent.AddChild("a").AddComponent<Probe>();
    probe.SetEnabled(false);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // Awake needs only an active object, OnEnable an enabled component as well. So the disabled
    // probe wakes here, and the frame gives it no Start.
    parent.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake"));

    probe.SetEnabled(true);
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update"));

    parent.SetActive(false);
    RunFrames();
    // Leaving the inactive parent makes the object active again: OnEnable follows, without a
    // second Awake or Start.
    probe.SceneObject().SetParent(nullptr);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.OnDisable", "a.OnEnable", "a.Update"));
}

TEST_F(ObjectTest, OrderWithinAHookSurvivesDisabling) {
    auto& first = Spawn<Probe>("first");
    GameObject::Create("late").AddComponent<Probe>(Component::kLate);
    Spawn<Probe>("second");
    RunFrames();
    first.SetEnabled(false);
    RunFrames();
    // Enabling puts `first` back in its old place ahead of `second`, not at the end. `late` was
    // created before `second` and runs last by its order alone.
    first.SetEnabled(true);
    TakeCalls();
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("first.Update", "second.Update", "late.Update"));
}

TEST_F(ObjectTest, AComponentOffAnUpdateHookIsPassedOverUntilItAsksBackAndKeepsItsPlace) {
    struct Idler : Probe {
        using Component::SetTicking;
        using Component::Tick;
    };
    auto& first = Spawn<Idler>("first");
    Spawn<Probe>("second");
    RunFrames();
    // Ticking is a switch of its own beside the enabled flag. Start already ran in the frame
    // before, so only Update goes missing.
    first.SetTicking(Idler::Tick::Update, false);
    TakeCalls();
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("second.Update", "second.Update"));

    first.SetEnabled(false);
    first.SetEnabled(true);  // that does not bring it back
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("first.OnDisable", "first.OnEnable", "second.Update"));

    first.SetTicking(Idler::Tick::Update, true);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("first.Update", "second.Update"));
}

TEST_F(ObjectTest, TheWorldMayChangeWhileAHookIsWalked) {
    auto &actor = Spawn<Probe>("actor"), &victim = Spawn<Probe>("victim");
    Spawn<Probe>("last");
    RunFrames();
    actor.actIn = "Update";
    // Three changes fall into one walk over Update. The victim, next in line, must be skipped; the
    // actor dies inside its own callback; the newcomer wakes at once, but its Start waits until
    // the walk is over, so it gets no Update in this frame.
    actor.action = [&] {
        DestroyImmediate(victim.SceneObject());
        DestroyImmediate(actor.SceneObject());
        Spawn<Probe>("new");
    };
    TakeCalls();
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("actor.Update", "victim.OnDisable", "victim.OnDestroy", "actor.OnDisable",
                                   "actor.OnDestroy", "new.Awake", "new.OnEnable", "last.Update", "new.Start"));
}

TEST_F(ObjectTest, ALastHookMayDestroyTheParentThatIsAboveIt) {
    const Ref<GameObject> parent = GameObject::Create("parent");
    auto& child = parent->AddChild("child").AddComponent<Probe>();
    child.actIn = "OnDisable";
    // This runs while the child is already being destroyed, so destroying the parent reaches the
    // same child again. Its hooks must still come once each.
    child.action = [&] { DestroyImmediate(parent); };
    DestroyImmediate(child.SceneObject());
    RunFrames();
    EXPECT_FALSE(parent);
    EXPECT_THAT(calls, ElementsAre("child.Awake", "child.OnEnable", "child.OnDisable", "child.OnDestroy"));
}

TEST_F(ObjectTest, AnExceptionEndsOneCallbackAndNamesItsComponent) {
    auto& thrower = Spawn<Probe>("thrower");
    thrower.actIn = "Update";
    thrower.action = [] { Ref<GameObject>()->Name(); };
    Spawn<Probe>("next");
    ExpectCaught(2);
    RunFrames(2);
    EXPECT_EQ(calls.back(), "next.Update");
    // Two entries for two frames: a component that threw stays enabled and is called again. The
    // message gives class, hook and object name.
    EXPECT_EQ(Logged("Probe.Update on thrower: followed an absent reference to a GameObject"), 2);
}

TEST_F(ObjectTest, ARefGoesAbsentAtTheEndOfTheFrameAndKeepsItsIdentity) {
    const Ref<Probe> a = Spawn<Probe>(), b = Spawn<Probe>(), delayed = Spawn<Probe>();
    const std::map<Ref<Probe>, int> numbers{{a, 1}, {b, 2}};
    Destroy(a->SceneObject());
    Destroy(b);
    Destroy(delayed, 1);
    EXPECT_TRUE(a && b);
    RunFrames();
    const Ref<Probe> successor = Spawn<Probe>();

    EXPECT_TRUE(a == nullptr && b == nullptr);
    // Both equal nullptr and still differ from each other, because identity stays with the Ref
    // after its target is gone. The map lookup below depends on it: a key whose order changed on
    // destruction could not be found again.
    EXPECT_FALSE(a == b || a == successor || b == successor);
    EXPECT_THROW(a->IsEnabled(), AbsentReference);
    EXPECT_EQ(numbers.at(b), 2);
    EXPECT_TRUE(delayed);
    RunSeconds(1);
    EXPECT_FALSE(delayed);
}

TEST_F(ObjectTest, SearchesAndPaths) {
    GameObject& root = GameObject::Create("top");
    GameObject& hidden = root.AddChild("hidden");
    auto& inHidden = hidden.AddChild("leaf").AddComponent<Probe>();
    auto& shown = root.AddChild("shown").AddComponent<Probe>();
    hidden.SetActive(false);

    // `hidden` is the earlier child, so the plain search must skip its whole branch, while
    // IncludeInactive stops at the leaf inside it.
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &shown);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(Search::IncludeInactive), &inHidden);
    EXPECT_EQ(shown.SceneObject().AddChild("below").GetComponentInParent<Probe>(), &shown);
    EXPECT_EQ(GameObject::FindAllOfType<Probe>().size(), 1u);
    EXPECT_EQ(root.FindChild("hidden/leaf")->Path(), "top/hidden/leaf");
    // Without a leading slash a path may start below the root; with one it must start there. So
    // "shown/below" is found and "/shown" is not. "leaf" fails because its parent is inactive.
    EXPECT_TRUE(GameObject::Find("shown/below") && GameObject::Find("/top/shown"));
    EXPECT_FALSE(GameObject::Find("leaf") || GameObject::Find("/shown"));

    // An index past the end is clamped, so of two children `hidden` becomes the last.
    hidden.SetSiblingIndex(99);
    EXPECT_EQ(root.Child(0).Name(), "shown");
}

// Searches remember where a cast landed for each class: these put the searched-for base at other offsets.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 0;
};
struct Padding {
    virtual ~Padding() = default;
    double pad[3] = {};
};
struct Plain : Component {};
struct TaggedFirst : Tagged, Component {};
struct TaggedLast : Component, Padding, Tagged {};

TEST_F(ObjectTest, SearchesFindInterfacesWhereverTheyLieInAClass) {
    GameObject& both = GameObject::Create("both");
    both.AddComponent<Plain>();
    auto& last = both.AddComponent<TaggedLast>();
    auto& first = both.AddComponent<TaggedFirst>();
    GameObject& plain = both.AddChild("plain");
    plain.AddComponent<Plain>();

    // The first pass has to cast, the second can answer from memory, and both must give the same
    // addresses. That includes the miss on Plain, which has no Tagged.
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<Ref<Tagged>> found = both.GetComponents<Tagged>();
        ASSERT_EQ(found.size(), 2u);
        EXPECT_EQ(found[0].Get(), static_cast<Tagged*>(&last));
        EXPECT_EQ(found[1].Get(), static_cast<Tagged*>(&first));
        EXPECT_EQ(plain.GetComponentInParent<TaggedFirst>(), &first);
        EXPECT_EQ(plain.GetComponent<Tagged>(), nullptr);
        EXPECT_EQ(both.GetComponent<Padding>().Get(), static_cast<Padding*>(&last));
    }
}

// A search meets many classes: each is cast once, however many others come between its visits.
struct Kinded {
    virtual ~Kinded() = default;
};
struct KindedTagged : Kinded, Tagged {};
struct PaddedKindedTagged : Padding, Kinded, Tagged {};
// N % 3 picks the base: Kind<0> has no Tagged, Kind<1> has it after Kinded, Kind<2> after Padding
// and Kinded. Every N is a separate class to RTTI.
template <int N>
struct Kind : std::conditional_t<N % 3 == 0, Kinded, std::conditional_t<N % 3 == 1, KindedTagged, PaddedKindedTagged>> {
};

template <int... N>
std::vector<std::unique_ptr<Kinded>> OneOfEachKind(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Kinded>> kinds;
    (kinds.push_back(std::make_unique<Kind<N>>()), ...);
    return kinds;
}

TEST(CastMemoTest, EachClassIsCastOnceAndLandsWhereTheCastDoes) {
    const auto kinds = OneOfEachKind(std::make_integer_sequence<int, 240>());
    CastMemo memo;
    int casts = 0;
    const auto cast = [&casts](Kinded& kind) -> void* {
        ++casts;
        return dynamic_cast<Tagged*>(&kind);
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (const auto& kind : kinds) {
            ASSERT_EQ(memo.Find(*kind, cast), static_cast<void*>(dynamic_cast<Tagged*>(kind.get())));
        }
    }
    // Three passes make 720 lookups but 240 casts. The 80 kinds without a Tagged count too: null
    // is an answer to remember, not a sign of an unknown class.
    EXPECT_EQ(casts, 240);
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPoseAndRefusesACycle) {
    for (const Vec2 parentScale : {Vec2(1, 1), Vec2(-1, 1), Vec2(2, -2), Vec2(-1, -1)}) {
        GameObject &parent = GameObject::Create("parent"), &child = GameObject::Create("child");
        parent.SetPosition(Vec2(3, 4));
        parent.SetRotation(90);
        parent.SetLocalScale(parentScale);
        child.SetPosition(Vec2(-1, 2));
        child.SetRotation(30);
        child.SetLocalScale(Vec2(-1, 1));
        // A point off both axes, so that a lost rotation or mirroring would move it.
        const Vec2 corner = child.TransformPoint(Vec2(1, 2));

        ASSERT_TRUE(child.SetParent(parent));
        EXPECT_LT(Distance(child.TransformPoint(Vec2(1, 2)), corner), 1e-5f);
        EXPECT_NEAR(child.Rotation(), 30, 1e-4f);
        EXPECT_FALSE(parent.SetParent(child));

        // The child stood at (-1, 2) and is carried along to (0, 2). The NaN position must be
        // ignored, or it would reach the child.
        parent.Translate({1, 0});
        parent.SetPosition(Vec2(NAN, 0));
        EXPECT_EQ(child.Position2D(), Vec2(0, 2));
    }
}

TEST_F(ObjectTest, ABackgroundLoadTakesFramesHoldsAndSparesPersistentObjects) {
    Scenes::Register("Old", [] {
        GameObject::Create("old").AddComponent<Probe>();
        GameObject::Create("kept").MakePersistent();
    });
    Scenes::Register("New", [] { GameObject::Create("new").AddComponent<Probe>(); });
    Scenes::Load("Old");
    RunFrames();
    GameObject& listener = *GameObject::Find("kept");
    Scenes::activeSceneChanged.Connect(listener, [](auto& from, auto& to) { calls.push_back(from + ">" + to); });
    Scenes::sceneLoaded.Connect(listener, [](auto& name) { calls.push_back("loaded " + name); });

    const auto load = Scenes::LoadAsync("New");
    RunFrames(4);
    EXPECT_LT(load->Progress(), 0.9f);
    // The hold has to be set before the load is ready. Progress then stops at 0.9 and the old
    // scene stays active.
    load->allowActivation = false;
    RunFrames(20);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(Scenes::ActiveName(), "Old");

    load->allowActivation = true;
    TakeCalls();
    // The whole switch fits into this frame: old objects go, new ones wake, activeSceneChanged
    // precedes sceneLoaded, and Start and Update still follow.
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable", "Old>New",
                                         "loaded New", "new.Start", "new.Update"));
    EXPECT_TRUE(load->IsDone() && GameObject::Find("kept"));

    Engine::Shutdown();
    EXPECT_THAT(calls, ElementsAre("new.OnDisable", "new.OnDestroy"));
}

struct Mover : Component {
    int steps = 0;
    void FixedUpdate() override {
        EXPECT_EQ(Time::Delta(), 0.02f);
        SceneObject().Translate({1, 0});
        ++steps;
    }
};

TEST_F(ObjectTest, StepsFollowGameTimeAtAnyFrameRate) {
    for (const int rate : {30, 60, 144}) {
        auto& mover = Spawn<Mover>();
        // One second at each rate is 50 steps of 0.02 s, though at 144 many frames hold no step
        // and at 30 some hold two.
        RunFrames(rate, 1.0 / rate);
        EXPECT_EQ(mover.steps, 50) << rate;
    }
    auto& mover = Spawn<Mover>();
    Time::SetScale(0.5f);
    RunSeconds(1);
    EXPECT_EQ(mover.steps, 25);
    EXPECT_FLOAT_EQ(Time::Now(), 3.5f);
    EXPECT_FLOAT_EQ(Time::Unscaled(), 4);

    // Ten minutes at half speed would be 300 game seconds, or 15000 steps; fewer than 25 may be
    // added here.
    RunFrames(1, 600);
    EXPECT_LT(mover.steps, 50) << "a stall is not caught up";
}

TEST_F(ObjectTest, DrawingInterpolatesStepsButNotMovesBetweenThem) {
    GameObject& moved = Spawn<Mover>().SceneObject();
    GameObject& rider = moved.AddChild("rider", {0, 1});
    // 0.045 s holds two steps and leaves 0.005 s, a quarter of a step. The position is 2, but
    // drawing stands a quarter of the way from 1 to 2, and the child is drawn along with its
    // parent.
    RunFrames(1, 0.045);
    EXPECT_EQ(moved.Position().x, 2);
    EXPECT_NEAR(rider.DrawnMatrix().origin.x, 1.25f, 1e-4f);

    // A move outside the steps is drawn in place at once, not blended in from the position before.
    moved.SetPosition(Vec2(3, 0));
    EXPECT_EQ(rider.DrawnMatrix().origin.x, 3);
}

}  // namespace
}  // namespace tarnwick
