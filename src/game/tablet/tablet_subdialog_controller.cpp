/*
 * Keeps a stack of panels and slides from one to the next. The left and right calls play a sound
 * and hand over to TransitionTo, which prepares the Slide routine and updates the stack and the
 * current panel at once, before the slide has ended. Update then steps the routine until it is
 * done, while ForceSubdialog skips the slide and starts the stack anew.
 */
#include "game/tablet/tablet_subdialog_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/ui_rect.h"

namespace tarnwick {

void TabletSubdialogController::Awake() {
    // A screen may have chosen a panel before this first woke.
    if (!subdialogStack.empty()) return;
    if (startingSubdialog) currentSubdialog = startingSubdialog;
    if (currentSubdialog) subdialogStack = {currentSubdialog};
    ShowOnlyCurrent();
}

void TabletSubdialogController::Update() {
    if (IsAnimating()) anim.Step();
}

void TabletSubdialogController::ShowOnlyCurrent() {
    for (const auto& child : SceneObject().Children()) {
        child->SetActive(currentSubdialog && child == &currentSubdialog->SceneObject());
    }
}

void TabletSubdialogController::PlaySound(TransitionSound sound, const char* submenuEvent) {
    if (sound == TransitionSound::Modal) Audio::PostEvent("UI_Tablet_Modal_To_Modal", SceneObject());
    if (sound == TransitionSound::Submenu && submenuAudio) Audio::PostEvent(submenuEvent, SceneObject());
}

void TabletSubdialogController::TransitionLeftTo(Ref<UiRect> panel, TransitionSound sound, bool disableCurrent) {
    PlaySound(sound, "UI_Tablet_To_Submenu");
    TransitionTo(panel, TransitionDirection::Left, disableCurrent);
}

void TabletSubdialogController::TransitionRightTo(Ref<UiRect> panel, TransitionSound sound, bool disableCurrent) {
    PlaySound(sound, "UI_Tablet_Back_Submenu");
    TransitionTo(panel, TransitionDirection::Right, disableCurrent);
}

// With no panel shown there is nothing to slide away, so the new one appears at once.
void TabletSubdialogController::TransitionTo(Ref<UiRect> panel, TransitionDirection direction, bool disableCurrent) {
    if (panel == currentSubdialog) return;
    if (!currentSubdialog) return ForceSubdialog(panel);
    // The panel that an abandoned slide was taking away would stay half in view.
    if (IsAnimating() && slidingOut) slidingOut->SceneObject().SetActive(false);
    slidingOut = currentSubdialog;
    anim = Slide(currentSubdialog, panel, direction, disableCurrent);

    const bool goingBack = direction == TransitionDirection::Right;
    // From {A, B}, going right to A drops B and finds A on top, so nothing is pushed. Going right
    // to C instead gives {A, C}.
    if (goingBack && !subdialogStack.empty() && subdialogStack.back() == currentSubdialog) subdialogStack.pop_back();
    if (!goingBack || subdialogStack.empty() || subdialogStack.back() != panel) subdialogStack.push_back(panel);
    currentSubdialog = panel;
}

void TabletSubdialogController::PopSubdialog() {
    if (subdialogStack.size() < 2) return Log::Error("Cannot pop subdialog stack further.");
    // The panel is passed by value, so the transition may shrink the stack it came from.
    TransitionRightTo(subdialogStack[subdialogStack.size() - 2]);
}

void TabletSubdialogController::ForceSubdialog(Ref<UiRect> panel) {
    anim = {};
    subdialogStack = {panel};
    currentSubdialog = panel;
    // A slide cut short may have left the panel off centre.
    panel->SetAnchoredPosition({0, 0});
    ShowOnlyCurrent();
}

Routine TabletSubdialogController::Slide(Ref<UiRect> from, Ref<UiRect> to, TransitionDirection direction,
                                         bool disableCurrent) {
    const float width = UiRect::Of(SceneObject()).Width();
    const float exit = direction == TransitionDirection::Left ? -width : width;
    // Turning back in mid-slide asks for the very panel that TransitionTo has just switched off,
    // so both are switched on here.
    from->SceneObject().SetActive(true);
    to->SceneObject().SetActive(true);
    for (float timer = 0; timer < transitionTime;) {
        timer += Time::Delta();
        const float share = Clamp01(transitionCurve.Evaluate(timer / transitionTime));
        // Going left with a width of 1000 and a share of 0.25, the old panel stands at -250 and
        // the new one at 750.
        from->SetAnchoredPosition({exit * share, 0});
        to->SetAnchoredPosition({exit * (share - 1), 0});
        co_await NextFrame();
    }
    // The curve need not end at 1, and a transition time of 0 skips the loop, so the end positions
    // are set outright.
    to->SetAnchoredPosition({0, 0});
    from->SetAnchoredPosition({disableCurrent ? exit : -width, 0});
    if (disableCurrent) from->SceneObject().SetActive(false);
}

}  // namespace tarnwick
