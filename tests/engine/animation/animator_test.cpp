/*
 * Builds small animation graphs and checks the values they show, the events they send and the
 * states they reach. The fixture puts an animator on the object of a Prop, whose fields the tracks
 * write and whose string collects a letter for each noted event. Advance moves the animator by an
 * exact time, while RunFrames and RunSteps go through the engine's loop, where clocks, resting and
 * destroyed objects matter.
 */
#include "engine/animation/animator.h"

#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

struct Prop : Component {
    Color color{1, 1, 1, 1};
    Sprite sprite;
    float fill = 0;
    int count = 0;
    std::string calls;

    void Note(char letter) { calls += letter; }
};

class AnimatorTest : public EngineTest {
public:
    float X() const { return object.LocalPosition().x; }

    // The order of these three matters: the object is taken from prop, and the animator is added
    // to that object.
    Prop& prop = Spawn<Prop>();
    GameObject& object = prop.SceneObject();
    Animator& animator = AddAnimator(object);
};

TEST_F(AnimatorTest, TracksDriveOnlyWhatTheyNameAndHoldTheirEnds) {
    GameObject& lid = object.AddChild("Lid", {0, 7});
    animator.Clip("Open", 2)
        .Tint(prop, {{0, colors::kBlack}, {2, colors::kRed}})
        .Float(prop, &Prop::fill, {{0, 0}, {1, 4, Ease::In}, {2, 0}})
        .On(lid)
        .X({{1, 2}, {2, 4}})
        .Rotation({{0, 0}, {2, 720}})
        .Squash({{0, 0.5f}})
        .Active({{0, true}, {1, false}});

    // A quarter of the way the lid has turned 720 / 4 = 180. Fill is halfway to its key at 1 s,
    // and easing in gives 4 * 0.5 * 0.5 = 1. X has not reached its first key, so it holds 2, and a
    // squash of 0.5 doubles the width.
    animator.Advance(0.5f);
    EXPECT_EQ(lid.LocalPosition(), Vec3(2, 7, 0));
    EXPECT_EQ(lid.LocalScale(), Vec3(2, 0.5f, 1));
    EXPECT_FLOAT_EQ(lid.LocalRotation(), 180);
    EXPECT_EQ(prop.color, (Color{0.25f, 0, 0}));
    EXPECT_FLOAT_EQ(prop.fill, 1);
    EXPECT_TRUE(lid.ActiveSelf());

    animator.Advance(1);
    EXPECT_FLOAT_EQ(prop.fill, 2);
    EXPECT_FALSE(lid.ActiveSelf());

    animator.Advance(9);
    EXPECT_EQ(lid.LocalPosition().x, 4);
    EXPECT_EQ(animator.NormalizedTime(), 1);
    EXPECT_EQ(X(), 0);
}

TEST_F(AnimatorTest, SpritesAndStepsSwitchAtOnceEvenInAFade) {
    const auto art = [](const char* name) { return Sprite::FromSvg(name, R"(<svg viewBox="0 0 1 1"/>)"); };
    prop.sprite = art("shut");
    animator.Clip("Rest");
    animator.Clip("Flap", 1).Loop().Frames(prop, {art("up"), art("down")}).Steps(prop, &Prop::count, {{0, 10}});

    animator.Play("Flap", 0, 5);
    EXPECT_EQ(prop.sprite, art("up"));
    EXPECT_EQ(prop.count, 10);
    // 1.6 s is 0.6 s into the second round; two pictures share each second, so the later one
    // shows.
    animator.Advance(1.6f);
    EXPECT_EQ(prop.sprite, art("down"));
    animator.Play("Rest");
    EXPECT_EQ(prop.sprite, art("shut"));
}

// What a track shows at a moment, worked out afresh from all its keys.
float ValueAt(const AnimationClip::Keys& keys, Ease ease, float time) {
    // The first key strictly later than the moment, so of two keys at one time the second counts
    // from then on: at 0.25 in the test below the value is 5, not 2. It also keeps the division
    // from meeting a zero length.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const auto& last = *(next - 1);
    if (next == keys.end()) return last.value;
    const float share = (time - last.time) / (next->time - last.time);
    return LerpUnclamped(last.value, next->value, Eased(next->ease.value_or(ease), share));
}

TEST_F(AnimatorTest, ALoopShowsAtEveryFrameWhatItsKeysGiveForThatMoment) {
    // Sixteenths add up exactly, so the moment of every frame is known; some frames skip keys or a whole round.
    const AnimationClip::Keys keys = {{0, 0}, {0.25f, 2, Ease::In}, {0.25f, 5}, {0.75f, 1, Ease::InOut}, {1.25f, 3}};
    animator.Clip("Sway", 1.25f).Loop().X(keys, Ease::Out);
    // The first seven moments are 1/16, 1/8, 5/8, 1/4, 7/16, 1/2 and 9/16: the fourth wraps round
    // onto the double key, the sixth skips more than a round. Each pass through the list thus
    // starts 9/16 further on, so the ten passes begin at ten different places.
    const double frames[] = {1.0 / 16, 1.0 / 16, 0.5, 7.0 / 8, 3.0 / 16, 1.25 + 1.0 / 16, 1.0 / 16};
    double moment = 0;
    for (int frame = 0; frame < 70; ++frame) {
        const double length = frames[frame % std::size(frames)];
        animator.Advance(static_cast<float>(length));
        moment = std::fmod(moment + length, 1.25);
        ASSERT_EQ(X(), ValueAt(keys, Ease::Out, static_cast<float>(moment))) << "frame " << frame;
    }
}

TEST(EaseTest, EveryEaseButHoldRunsFromStartToEndWithoutAJump) {
    for (const Ease ease : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::Back, Ease::Elastic, Ease::Bounce}) {
        for (int i = 0; i < 1000; ++i) {
            const float t = static_cast<float>(i) / 1000;
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02f) << static_cast<int>(ease) << " at " << t;
        }
    }
}

// Of the 2.9 s, Intro takes 0.5 and sends i at its very end; the other 2.4 are two rounds of Spin
// and 0.4 of a third. At 0.3 b and c keep the order they were added in, and z at a round's end
// comes before the next round's a. Time left over has to pass from clip to clip.
TEST_F(AnimatorTest, EventsComeOnceEachAndInOrderHoweverTimeIsCut) {
    animator.Clip("Intro", 0.5f).Event(0.5f, prop, &Prop::Note, 'i').Then("Spin");
    animator.Clip("Spin", 1)
        .Loop()
        .Event(1, prop, &Prop::Note, 'z')
        .Event(0, prop, &Prop::Note, 'a')
        .Event(0.3f, prop, &Prop::Note, 'b')
        .Event(0.3f, prop, &Prop::Note, 'c');

    for (const int slices : {1, 2, 7, 145, 1000}) {
        prop.calls.clear();
        animator.Play("Intro");
        for (int i = 0; i < slices; ++i) animator.Advance(2.9f / static_cast<float>(slices));
        EXPECT_EQ(prop.calls, "iabczabczabc") << slices;
        EXPECT_NEAR(animator.NormalizedTime(), 0.4f, 1e-4f);
    }
}

TEST_F(AnimatorTest, AnEventSeesItsOwnMomentAndSteersTheRestOfTheFrame) {
    std::vector<float> seen;
    animator.SetBool("Counting", true);
    // A quarter of the way X is 2. The third call turns Counting off, so that round's end leads to
    // Done.
    animator.Clip("Count", 1).Loop().X({{0, 0}, {1, 8}}).Then("Done", {when::Off("Counting")}).Event(0.25f, [&] {
        seen.push_back(X());
        animator.SetBool("Counting", seen.size() < 3);
    });
    // Stops the clock from inside the frame: the time left over is dropped and Done stays at 0.5.
    animator.Clip("Done", 1).Event(0.5f, [&] { animator.speed = 0; });
    animator.speed = 1000;

    RunFrames();

    EXPECT_THAT(seen, ElementsAre(2, 2, 2));
    EXPECT_EQ(animator.StateName(), "Done");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, EventsMayThrowLoseTheirReceiverOrDestroyTheAnimator) {
    auto& other = Spawn<Prop>();
    int reached = 0;
    animator.Clip("Fuse", 1)
        .Float(other, &Prop::fill, {{0, 0}, {1, 1}})
        .Event(0.1f, [] { throw std::runtime_error("dud"); })
        .Event(0.2f, other, &Prop::Note, 'x')
        .Event(0.3f, [&] { ++reached; })
        .Event(0.4f, [&] { DestroyImmediate(object); })
        .Event(0.5f, [&] { ++reached; });
    Destroy(other.SceneObject());
    RunFrames();
    animator.speed = 100;
    ExpectCaught();

    RunFrames(2);

    // Only the event at 0.3 counted: the throw at 0.1 did not stop the later ones, and destroying
    // the animator at 0.4 kept back the one at 0.5. The fixture's object is gone by now, so only
    // the local counter is read.
    EXPECT_EQ(reached, 1);
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionWithAllItsConditionsUsesIt) {
    animator.Clip("Idle").To("Fire", {when::Trigger("Shoot"), when::Equal("Ammo", 2), when::Above("Heat", 0.5f)});
    animator.Clip("Fire", 1).ToAt(0.5f, "Idle", {when::Below("Heat", 0)});
    animator.SetTrigger("Shoot");
    animator.SetInteger("Ammo", 2);
    RunFrames(3);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_TRUE(animator.GetBool("Shoot"));

    animator.SetFloat("Heat", 0.75f);
    RunFrames();
    EXPECT_TRUE(animator.IsInState("Fire"));
    EXPECT_FALSE(animator.GetBool("Shoot"));
    EXPECT_EQ(animator.GetInteger("Ammo"), 2);

    // The condition holds at once, but ToAt opens the way only from 0.5 of the clip, so 0.4 s is
    // too early.
    animator.SetFloat("Heat", -1);
    animator.Advance(0.4f);
    EXPECT_TRUE(animator.IsInState("Fire"));
    animator.Advance(0.1f);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionsRankInOrderAndOnlyTriggersRestart) {
    animator.Clip("Idle", 1).FromAny({when::Trigger("Reset")}).OnEnter(prop, &Prop::Note, 'I');
    animator.Clip("Hurt", 1).FromAny({when::On("Hurt")}).OnEnter(prop, &Prop::Note, 'H').OnExit(prop, &Prop::Note, 'h');
    animator.Clip("Run", 1).FromAny({when::On("Run")}).OnEnter(prop, &Prop::Note, 'R');
    animator.speed = 0;
    RunFrames();
    animator.SetTrigger("Reset");
    RunFrames();
    // Both hold, and Hurt was added first, so it wins. While it holds it keeps Run out, yet a
    // flag, unlike a trigger, does not enter its state again.
    animator.SetBool("Hurt", true);
    animator.SetBool("Run", true);
    RunFrames(3);
    EXPECT_EQ(prop.calls, "IIH");

    animator.SetBool("Hurt", false);
    RunFrames(3);
    EXPECT_EQ(prop.calls, "IIHhR");
}

TEST_F(AnimatorTest, WhatAClipLeavesOutFadesBackToRestUnlessThePoseIsKept) {
    object.SetLocalPosition(Vec2(1, 0));
    animator.Clip("Rest").FromAny({when::Trigger("Rest")}, 1);
    animator.Clip("Out", 1).X({{0, 1}, {1, 5}}).Rotation({{0, -20}}).Then("Stay");
    animator.Clip("Stay").KeepPose();
    animator.Play("Out");
    animator.Advance(3);
    EXPECT_EQ(X(), 5);

    animator.SetTrigger("Rest");
    // Half of the one second fade: X is midway between 5 and its rest of 1, and the turn midway
    // between -20 and 0, where -10 reads as 350.
    animator.Advance(0.5f);
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_FLOAT_EQ(object.LocalRotation(), 350);

    animator.Play("Out", 0, 1);
    EXPECT_FLOAT_EQ(X(), 3) << "a fade that cuts into another starts from what is shown";

    animator.Play("Rest");
    EXPECT_EQ(X(), 1);
    // Rest has no X track, so once it is fully shown the animator leaves X to others.
    object.SetLocalPosition(Vec2(9, 0));
    RunFrames(2);
    EXPECT_EQ(X(), 9);
}

TEST_F(AnimatorTest, ParametersGiveAClipItsSpeedAndItsStart) {
    animator.Clip("Belt", 2).Loop().Speed(2).SpeedFrom("Speed").OffsetFrom("Offset").X({{0, 0}, {2, 2}});
    animator.SetFloat("Offset", 1.25f);
    // The offset counts in rounds and wraps: 1.25 is a quarter of 2 s, so 0.5. Speed is not set
    // yet and counts as 1, so 0.25 s at double speed adds another 0.5.
    animator.Advance(0.25f);
    EXPECT_FLOAT_EQ(X(), 1);

    // A speed that is not both positive and finite halts the clip and leaves its time usable
    // afterwards.
    for (const float halting : {0.0f, -1.0f, INFINITY, NAN}) {
        animator.SetFloat("Speed", halting);
        animator.Advance(1);
        EXPECT_FLOAT_EQ(X(), 1) << halting;
    }
    animator.SetFloat("Speed", 0.25f);
    animator.Advance(1);
    EXPECT_FLOAT_EQ(X(), 1.5f);
}

TEST_F(AnimatorTest, EachTimingFollowsItsOwnClock) {
    const auto clockOf = [](Animator::Timing timing) -> GameObject& {
        GameObject& hand = GameObject::Create("Hand");
        AddAnimator(hand, timing).Clip("Tick", 10).X({{0, 0}, {10, 10}});
        return hand;
    };
    const GameObject& game = clockOf(Animator::Timing::Game);
    const GameObject& unscaled = clockOf(Animator::Timing::Unscaled);
    const GameObject& stepped = clockOf(Animator::Timing::PhysicsStep);
    Time::SetScale(0.5f);

    // At half scale the 0.1 s is 0.05 s of game time, which holds two whole physics steps of 0.02
    // s, hence 0.04.
    RunFrames(10, 0.01);

    EXPECT_NEAR(game.Position().x, 0.05f, 1e-5f);
    EXPECT_NEAR(unscaled.Position().x, 0.1f, 1e-5f);
    EXPECT_NEAR(stepped.Position().x, 0.04f, 1e-5f);
}

// Fifty steps of 0.02 s make the second, though such floats need not add up to exactly 1. The
// event may come neither a step early nor a step late.
TEST_F(AnimatorTest, AWholeNumberOfStepsReachesTheEndOnTime) {
    animator.timing = Animator::Timing::PhysicsStep;
    animator.Clip("Ride", 1).Event(1, prop, &Prop::Note, 'e');
    RunSteps(49);
    EXPECT_EQ(prop.calls, "");
    RunSteps(1);
    EXPECT_EQ(prop.calls, "e");
}

// One that came to rest must move again for each of these, in either timing.
TEST_F(AnimatorTest, AnAnimatorAtRestWakesForWhatMayMoveIt) {
    enum class Waker { Parameter, Play, Transition };
    for (const auto timing : {Animator::Timing::Game, Animator::Timing::PhysicsStep}) {
        for (const Waker waker : {Waker::Parameter, Waker::Play, Waker::Transition}) {
            GameObject& mover = GameObject::Create("Mover");
            Animator& moving = AddAnimator(mover, timing);
            // Held while There is added and used again below, so adding a clip must not move the
            // earlier ones.
            AnimationClip& here = moving.Clip("Here", 0.1f).X({{0, 1}}).To("There", {when::Trigger("Go")});
            moving.Clip("There", 0.1f).X({{0, 1}, {0.1f, 5}});
            RunFrames(30);
            ASSERT_EQ(mover.LocalPosition().x, 1);

            switch (waker) {
                case Waker::Parameter: moving.SetTrigger("Go"); break;
                case Waker::Play: moving.Play("There"); break;
                case Waker::Transition: here.To("There", {}); break;
            }
            RunFrames(30);
            EXPECT_EQ(mover.LocalPosition().x, 5)
                << "timing " << static_cast<int>(timing) << ", waker " << static_cast<int>(waker);
        }
    }
}

// Whatever comes before it in a pass and sets a parameter is heard in that pass, rest or no rest.
TEST_F(AnimatorTest, WokenEarlierInAPassItMovesInThatPass) {
    struct Waker : Component {
        Animator* animator = nullptr;
        bool inStep = false;
        bool armed = false;

        void FixedUpdate() override {
            if (inStep) Go();
        }
        void Update() override {
            if (!inStep) Go();
        }
        void Go() {
            if (std::exchange(armed, false)) animator->SetTrigger("Go");
        }
    };
    for (const auto timing : {Animator::Timing::Game, Animator::Timing::PhysicsStep}) {
        // Made before the animator, so that it comes first in the pass.
        Waker& waker = Spawn<Waker>("Waker");
        Animator& moving = AddAnimator(GameObject::Create("Mover"), timing);
        moving.Clip("Here", 0.1f).To("There", {when::Trigger("Go")});
        moving.Clip("There", 1);
        waker.animator = &moving;
        waker.inStep = timing == Animator::Timing::PhysicsStep;
        RunSteps(10);

        waker.armed = true;
        RunSteps(1);
        EXPECT_TRUE(moving.IsInState("There")) << "timing " << static_cast<int>(timing);
    }
}

TEST_F(AnimatorTest, MistakesInAGraphAreReportedAndNeverHang) {
    // Both clips have no length and lead straight to each other, so following them until the
    // frame's time is used up would never end.
    auto& ping = animator.Clip("Ping").To("Nowhere", {}).Then("Pong");
    animator.Clip("Pong").Then("Ping");
    ExpectCaught();
    RunFrames(2);
    EXPECT_EQ(Logged("has no clip Nowhere"), 1);

    EXPECT_THROW(ping.Event(1, [] {}), std::invalid_argument);
    EXPECT_THROW(ping.X({{1, 0}, {0, 0}}), std::invalid_argument);
    EXPECT_THROW(animator.Clip("Ping"), std::invalid_argument);
    EXPECT_THROW(animator.Play("Nowhere"), std::invalid_argument);
}

}  // namespace
}  // namespace tarnwick
