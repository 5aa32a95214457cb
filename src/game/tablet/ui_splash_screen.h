#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class UIMenu;

/// A layer over the whole screen that fades in, stays, fades out and hides on its own, unscaled, clock.
class UISplashScreen : public Component {
public:
    enum class STATE { FadingIn, FadingOut, SHOW, HIDE };

    // In seconds.
    float fadeInTime = 0;
    float fadeOutTime = 0;
    float showTime = 0;
    float hideTime = 0;
    bool fadeOutAutomatically = true;
    bool fadeInAutomatically = false;
    bool startShowing = false;
    /// Fades in when this one has been shown and hides.
    Ref<UISplashScreen> nextScreen;
    /// Shown when the fade-out starts.
    Ref<UIMenu> fadeToMenu;
    std::string fadeInSoundEventStarter;
    std::string fadeInSoundEvent;
    std::string fadeOutSoundEvent;

    STATE currentState = STATE::HIDE;

    bool IsShown() const { return currentState == STATE::SHOW; }
    bool IsHidden() const { return currentState == STATE::HIDE; }

    virtual void FadeIn();
    virtual void FadeOut();
    virtual void Show();
    virtual void Hide();
    /// From here on each state lasts one frame.
    void Skip() { skipBool = true; }
    void SkipOff();

protected:
    void Awake() override;
    void Update() override;

    /// Paints it, from 0 for hidden to 1 for shown.
    virtual void Fade(float share) = 0;

    float stateTime = 0;
    bool skipBool = false;

private:
    void Enter(STATE state);
    void PlaySound(const std::string& event) const;

    /// It has been shown since it last handed over.
    bool visible = false;
};

}  // namespace tarnwick
