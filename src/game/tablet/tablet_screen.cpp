/*
 * Fades the leaving screen out above the arriving one, which stands at full opacity from the
 * start. Update drives both directions, and the arriving screen counts as arrived only once the
 * leaving one has cleared its `transitioning` flag.
 */
#include "game/tablet/tablet_screen.h"

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_color_scheme.h"
#include "game/tablet/tablet_modal_overlay.h"

namespace tarnwick {

void TabletScreen::TransitionIn(Ref<TabletScreen> previousScreen) {
    SceneObject().SetActive(true);
    // An earlier fade-out left alpha at 0 and the pointer off, so both must be restored.
    canvasGroup->alpha = 1;
    canvasGroup->takesPointer = true;
    OnTransitionInBegin();
    transitioning = true;
    transition = Transition::In;
    // With no previous screen, or one not told to leave before the next Update, the arrival ends
    // in that Update.
    leavingScreen = previousScreen;
}

void TabletScreen::TransitionOut() {
    OnTransitionOutBegin();
    // It fades above the next screen, whose clicks it must not take.
    canvasGroup->takesPointer = false;
    transitioning = true;
    transition = Transition::Out;
    fadeTime = 0;
}

void TabletScreen::Update() {
    if (transition == Transition::Out) {
        FadeOut();
    } else if (transition == Transition::In && !(leavingScreen && leavingScreen->transitioning)) {
        transition = Transition::None;
        transitioning = false;
        OnTransitionInEnd();
    }
}

void TabletScreen::FadeOut() {
    constexpr float kFadeSeconds = 0.5f;
    fadeTime += Time::Delta();
    canvasGroup->alpha = Clamp01(1 - fadeTime / kFadeSeconds);
    if (fadeTime < kFadeSeconds) return;
    // The state is cleared before the hook, so a transition begun inside the hook is not
    // overwritten.
    transition = Transition::None;
    transitioning = false;
    OnTransitionOutEnd();
    SceneObject().SetActive(false);
}

void TabletScreen::OnClickBurger(Ref<PickCursor> /*cursor*/) { tablet->OpenBurgerMenu(); }

std::function<void()> TabletScreen::ModalClosedCallback() {
    // The screen may be gone when the overlay closes, so the reference is checked then.
    return [self = Ref<TabletScreen>(this)] {
        if (self) self->OnModalOverlayClosed();
    };
}

void TabletScreen::OpenModalOverlay(TabletRule rule) { tablet->modalOverlay->Initialize(rule, ModalClosedCallback()); }

void TabletScreen::ResetStyles() {
    if (const auto background = GetComponent<Image>()) background->color = colorScheme->bgColor;
    RestyleBelow();
}

}  // namespace tarnwick
