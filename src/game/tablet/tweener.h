#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace tarnwick {

/// A small animation, made for one run: `StartRoutine(Tween<LocalScaleTweener>(...)->PrimeAndAnimate())`.
/// Its routine keeps it alive. Dropping the routine stops it where it is, without the finish action.
class Tweener : public std::enable_shared_from_this<Tweener> {
public:
    virtual ~Tweener() = default;

    virtual bool IsDone() const { return false; }
    /// Puts the target at its start value.
    virtual void Prime() {}
    /// Advances by one frame.
    virtual void Update() {}
    /// To be stepped once a frame. The target keeps its value until the first step.
    virtual Routine Animate() { return Run(shared_from_this()); }
    Routine PrimeAndAnimate();

    std::shared_ptr<Tweener> SetOnFinish(std::function<void()> action);
    void Finish() const;

private:
    static Routine Run(std::shared_ptr<Tweener> tweener);

    std::function<void()> onFinish;
};

template <class T, class... Args>
std::shared_ptr<T> Tween(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

class TimedTweener : public Tweener {
public:
    bool useUnscaledDeltaTime = false;

    explicit TimedTweener(float duration) : duration(duration) {}

    bool IsDone() const override { return duration <= time; }
    void Update() override { time += FrameTime(); }

protected:
    float FrameTime() const;

    float duration;
    float time = 0;
};

/// Waits, and then updates another tweener, whose finish action does not run.
class DelayTweener : public TimedTweener {
public:
    DelayTweener(float delayAmount, std::shared_ptr<Tweener> tween)
        : TimedTweener(delayAmount), tween(std::move(tween)) {}

    bool IsDone() const override { return TimedTweener::IsDone() && tween->IsDone(); }
    void Prime() override { tween->Prime(); }
    void Update() override { time <= duration ? TimedTweener::Update() : tween->Update(); }

private:
    std::shared_ptr<Tweener> tween;
};

class WaitForConditionTweener : public Tweener {
public:
    using ConditionCheckCallback = std::function<bool()>;

    explicit WaitForConditionTweener(ConditionCheckCallback condition) : condition(std::move(condition)) {}

    bool IsDone() const override { return condition(); }

private:
    ConditionCheckCallback condition;
};

/// One after the other, each with its own finish action: `Tween<SequenceTweener>() + first + second`.
/// Only the first is primed. It runs by its routine alone, so it never ends inside a multi or delay tweener.
class SequenceTweener : public Tweener {
public:
    SequenceTweener& Add(std::shared_ptr<Tweener> tweener);

    bool IsDone() const override { return currentTweenIdx >= tweeners.size(); }
    void Prime() override;
    Routine Animate() override { return RunMembers(shared_from_this()); }

private:
    Routine RunMembers(std::shared_ptr<Tweener> keepAlive);

    std::size_t currentTweenIdx = 0;
    std::vector<std::shared_ptr<Tweener>> tweeners;
};

std::shared_ptr<SequenceTweener> operator+(std::shared_ptr<SequenceTweener> sequence, std::shared_ptr<Tweener> tweener);

/// All at once. The members' finish actions do not run.
class MultiTweener : public Tweener {
public:
    MultiTweener& Add(std::shared_ptr<Tweener> tweener);

    bool IsDone() const override;
    void Prime() override;
    void Update() override;

private:
    std::vector<std::shared_ptr<Tweener>> tweeners;
};

}  // namespace tarnwick
