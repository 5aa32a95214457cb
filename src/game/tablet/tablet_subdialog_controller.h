#pragma once

#include "engine/core/curve.h"
#include "game/tablet/tablet_screen.h"

namespace tarnwick {

class UiRect;

/// A stack of panels, which are its children. Going deeper slides them left, and going back right.
class TabletSubdialogController : public Component {
public:
    using TransitionSound = TabletScreen::TransitionSound;
    enum class TransitionDirection { Left, Right };

    Ref<UiRect> startingSubdialog;
    Ref<UiRect> currentSubdialog;
    float transitionTime = 0.25f;
    Curve transitionCurve = {{0, 0}, {1, 1}};
    bool submenuAudio = true;

    bool IsAnimating() const { return !anim.IsDone(); }
    bool IsOnMainSubdialog() const { return currentSubdialog == startingSubdialog; }

    // Without `disableCurrent` the old panel stays on, out of sight to the left.
    void TransitionLeftTo(Ref<UiRect> panel, TransitionSound sound = TransitionSound::Submenu,
                          bool disableCurrent = true);
    void TransitionRightTo(Ref<UiRect> panel, TransitionSound sound = TransitionSound::Submenu,
                           bool disableCurrent = true);
    void TransitionTo(Ref<UiRect> panel, TransitionDirection direction, bool disableCurrent);
    void PopSubdialog();
    /// Shows the panel at once, as the only one on the stack.
    void ForceSubdialog(Ref<UiRect> panel);
    void ClearStack() { subdialogStack.clear(); }

private:
    void Awake() override;
    void Update() override;

    void PlaySound(TransitionSound sound, const char* submenuEvent);
    void ShowOnlyCurrent();
    Routine Slide(Ref<UiRect> from, Ref<UiRect> to, TransitionDirection direction, bool disableCurrent);

    std::vector<Ref<UiRect>> subdialogStack;
    Routine anim;
    /// What the running slide takes away.
    Ref<UiRect> slidingOut;
};

}  // namespace tarnwick
