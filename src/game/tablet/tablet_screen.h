#pragma once

#include "game/core/tablet_rule.h"
#include "game/tablet/tablet_styled_object.h"

namespace tarnwick {

class CanvasGroup;
class Tablet;
class TabletButton;

/// One screen of the tablet. It is switched on while it is the current one, and until it has faded out over the next.
class TabletScreen : public TabletStyledObject {
public:
    enum class TransitionSound { None, Submenu, Modal };

    Ref<Tablet> tablet;
    Ref<CanvasGroup> canvasGroup;
    bool transitioning = false;

    void TransitionIn(Ref<TabletScreen> previousScreen);
    void TransitionOut();

    virtual void OnClickBurger(Ref<PickCursor> cursor);
    // These say whether they handled the press. The cursor is absent when the tablet backs out by itself, which it
    // does until Back is no longer handled.
    virtual bool OnPressBack(Ref<PickCursor> /*cursor*/) { return false; }
    virtual bool OnRotateLeft(Ref<PickCursor> /*cursor*/) { return false; }
    virtual bool OnRotateRight(Ref<PickCursor> /*cursor*/) { return false; }
    /// Stick deflection times frame time; up is positive.
    virtual void OnCursorScroll(Vec2 /*amount*/) {}

    virtual void OpenModalOverlay(TabletRule rule);
    virtual void OnModalOverlayClosed() {}

    /// It must have a scheme.
    void ResetStyles() override;

protected:
    virtual void OnTransitionInBegin() {}
    virtual void OnTransitionInEnd() {}
    virtual void OnTransitionOutBegin() {}
    virtual void OnTransitionOutEnd() {}
    /// An override must call this first, or its transitions never end.
    void Update() override;

private:
    enum class Transition { None, In, Out };

    std::function<void()> ModalClosedCallback();
    void FadeOut();

    Transition transition = Transition::None;
    Ref<TabletScreen> leavingScreen;
    float fadeTime = 0;
};

}  // namespace tarnwick
