#pragma once

#include <optional>
#include <string>

#include "game/core/game_event.h"
#include "game/core/game_mode.h"
#include "game/input/ui_graphic.h"

namespace tarnwick {

class Animator;
class Text;

/// Counts down to a start, in the hub and before a challenge. Its clip does the counting.
class CountdownDisplay : public UIGraphic, public IGameEventListener {
public:
    enum class TimerMessage { STARTING, VOTING, HOSTFORCE };

    Ref<Text> number;
    Ref<Text> word;
    Ref<Text> modeText;  // optional
    Ref<Animator> animator;
    float fadeInTime = 0;
    std::string threeSound, twoSound, oneSound, zeroSound;

    bool finished = false;

    void StartCountDown(int countFrom, TimerMessage message, float timePerCount);
    /// 30 while hidden.
    int CurrentNumber() const { return num; }
    void Hide(bool forceQuickHide) override;
    /// Hides it, on this machine only.
    void RpcStopTimer() { Hide(false); }
    void HandleEvent(GameEvent& e) override;

    // Called by the clip.
    void DecreaseNumber() { SetNumber(num - 1); }
    void SetNumber(int value);
    void PlayCountDownSound();
    void Done();

private:
    static constexpr int kHiddenNumber = 30;

    void Awake() override;
    void Update() override;
    void FadeIn();
    void UpdateModeText(GameMode mode);

    int num = kHiddenNumber;
    std::optional<float> fadeInElapsed;
};

}  // namespace tarnwick
