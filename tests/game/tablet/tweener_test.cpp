#include "engine/ui/image.h"
#include "game/tablet/value_tweeners.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

using enum Easings::Functions;

struct Tweeners : EngineTest {
    /// Frames of an eighth of a second, which adds up exactly.
    void Step(Routine& routine, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1, 0.125);
            routine.Step();
        }
    }
    std::shared_ptr<Tweener> Fade(float from, float to, float duration, char name) {
        return Tween<CanvasGroupAlphaTweener>(group, from, to, duration, Linear)->SetOnFinish([this, name] {
            finished += name;
        });
    }

    CanvasGroup& group = Spawn<CanvasGroup>();
    std::string finished;
};

TEST_F(Tweeners, EndExactlyAndFinishInTheFrameOfTheirLastUpdate) {
    Routine routine = Fade(0, 0.5f, 0.3125f, 'a')->PrimeAndAnimate();
    EXPECT_EQ(group.alpha, 0);
    Step(routine, 2);
    EXPECT_FLOAT_EQ(group.alpha, 0.4f);
    EXPECT_EQ(finished, "");
    Step(routine);
    EXPECT_EQ(group.alpha, 0.5f);
    EXPECT_EQ(finished, "a");
    EXPECT_TRUE(routine.IsDone());

    routine = Fade(0.1f, 1, 0, 'b')->PrimeAndAnimate();
    Step(routine);
    EXPECT_EQ(group.alpha, 0.1f) << "with no duration the end is never written";
    EXPECT_EQ(finished, "ab");
}

TEST_F(Tweeners, ASequencePassesOnWithinTheFrameAndADelayOnlyCountsUntilItIsOver) {
    bool ready = false;
    auto sequence = Tween<SequenceTweener>() + Tween<WaitForConditionTweener>([&] { return ready; }) +
                    Fade(1, 0, 0.125f, 'a') + Tween<DelayTweener>(0.125f, Fade(0.5f, 1, 0.25f, 'x'));
    Routine routine = std::exchange(sequence, nullptr)->SetOnFinish([this] { finished += 's'; })->PrimeAndAnimate();
    Step(routine, 3);
    EXPECT_EQ(group.alpha, 1) << "only the first member is primed";

    ready = true;
    Step(routine);
    EXPECT_EQ(finished, "a");
    Step(routine);
    EXPECT_EQ(group.alpha, 0);
    Step(routine);
    EXPECT_EQ(group.alpha, 0.75f);
    Step(routine);
    EXPECT_EQ(finished, "as");
}

TEST_F(Tweeners, MembersOfAMultiTweenerRunTogetherAndOnlyColoursDoNotOvershoot) {
    auto& image = Spawn<Image>();
    const auto multi = Tween<MultiTweener>();
    multi->Add(Tween<LocalScaleTweener>(image.SceneObject(), Vec3(1), Vec3(0), 0.5f, BackEaseIn))
        .Add(Tween<ImageColorTweener>(image, colors::kGrey, colors::kBlack, 0.5f, BackEaseIn))
        .Add(Fade(0, 1, 0, 'x'));
    Routine routine = multi->PrimeAndAnimate();
    Step(routine);
    EXPECT_GT(image.SceneObject().LocalScale().x, 1);
    EXPECT_EQ(image.color, colors::kGrey);
    Step(routine, 3);
    EXPECT_TRUE(routine.IsDone()) << "a member that was done from the start does not hold it up";
    EXPECT_EQ(finished, "");
}

TEST_F(Tweeners, FollowTheGameSpeedUnlessUnscaled) {
    Time::SetScale(0.5f);
    for (const bool unscaled : {false, true}) {
        const auto move = Tween<AnchoredPositionTweener>(group.Area(), Vec2(0, 0), Vec2(80, 0), 1, Linear);
        move->useUnscaledDeltaTime = unscaled;
        Routine routine = move->Animate();
        Step(routine);
        EXPECT_EQ(group.Area().AnchoredPosition().x, unscaled ? 10 : 5);
    }
}

}  // namespace
}  // namespace tarnwick
