/*
 * Steps animations by coroutine, one update a frame until they are done, and then calls the finish
 * action. A sequence awaits its members' own routines in turn, so each finishes by itself. A multi
 * tweener instead passes its own update on to its members and skips their routines.
 */
#include "game/tablet/tweener.h"

#include <algorithm>

#include "engine/core/time.h"

namespace tarnwick {

Routine Tweener::PrimeAndAnimate() {
    Prime();
    return Animate();
}

std::shared_ptr<Tweener> Tweener::SetOnFinish(std::function<void()> action) {
    onFinish = std::move(action);
    return shared_from_this();
}

void Tweener::Finish() const {
    if (onFinish) onFinish();
}

// Takes the pointer by value, so the coroutine's frame owns the tweener between steps.
Routine Tweener::Run(std::shared_ptr<Tweener> tweener) {
    while (!tweener->IsDone()) {
        tweener->Update();
        // Leaves before yielding, so the finish action runs in the frame of the last update, not
        // one later.
        if (tweener->IsDone()) break;
        co_await NextFrame();
    }
    tweener->Finish();
}

float TimedTweener::FrameTime() const { return useUnscaledDeltaTime ? Time::UnscaledDelta() : Time::Delta(); }

SequenceTweener& SequenceTweener::Add(std::shared_ptr<Tweener> tweener) {
    tweeners.push_back(std::move(tweener));
    return *this;
}

void SequenceTweener::Prime() {
    if (!tweeners.empty()) tweeners.front()->Prime();
}

Routine SequenceTweener::RunMembers([[maybe_unused]] std::shared_ptr<Tweener> keepAlive) {
    for (currentTweenIdx = 0; !IsDone(); ++currentTweenIdx) co_await tweeners[currentTweenIdx]->Animate();
    Finish();
}

std::shared_ptr<SequenceTweener> operator+(std::shared_ptr<SequenceTweener> sequence,
                                           std::shared_ptr<Tweener> tweener) {
    sequence->Add(std::move(tweener));
    return sequence;
}

MultiTweener& MultiTweener::Add(std::shared_ptr<Tweener> tweener) {
    tweeners.push_back(std::move(tweener));
    return *this;
}

bool MultiTweener::IsDone() const {
    // With no members this is true at once.
    return std::all_of(tweeners.begin(), tweeners.end(), [](const auto& member) { return member->IsDone(); });
}

void MultiTweener::Prime() {
    for (const auto& member : tweeners) member->Prime();
}

void MultiTweener::Update() {
    for (const auto& member : tweeners) {
        // Members of 0.2 and 0.5 seconds: the first rests while the second runs on.
        if (!member->IsDone()) member->Update();
    }
}

}  // namespace tarnwick
