#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class UIMenu;

/// A layer over the whole screen that fades in, stays, fades out and hides on its own, unscaled, clock.
class UISplashScreen : public Component {
public:
    enum class STATE { FADING_IN, FADING_OUT, SHOW, HIDE };

    // In seconds.
    float FadeInTime = 0;
    float FadeOutTime = 0;
    float ShowTime = 0;
    float HideTime = 0;
    bool FadeOutAutomatically = true;
    bool FadeInAutomatically = false;
    bool StartShowing = false;
    /// Fades in when this one has been shown and hides.
    Ref<UISplashScreen> NextScreen;
    /// Shown when the fade-out starts.
    Ref<UIMenu> FadeToMenu;
    std::string FadeInSoundEventStarter;
    std::string FadeInSoundEvent;
    std::string FadeOutSoundEvent;

    STATE State = STATE::HIDE;

    bool IsShown() const { return State == STATE::SHOW; }
    bool IsHidden() const { return State == STATE::HIDE; }

    virtual void FadeIn();
    virtual void FadeOut();
    virtual void Show();
    virtual void Hide();
    /// From here on each state lasts one frame.
    void Skip() { SkipBool = true; }
    void SkipOff();

protected:
    void Awake() override;
    void Update() override;

    /// Paints it, from 0 for hidden to 1 for shown.
    virtual void Fade(float share) = 0;

    float stateTime = 0;
    bool SkipBool = false;

private:
    void Enter(STATE state);
    void PlaySound(const std::string& event) const;

    /// It has been shown since it last handed over.
    bool visible = false;
};

}  // namespace tarnwick
