#pragma once

#include "game/input/input_receiver.h"
#include "game/input/ui_element.h"

namespace tarnwick {

/// An element that can be selected with the direction keys.
class UIControl : public UIElement {
public:
    bool selected = false;

    void Show() override {}
    void Hide(bool /*forceQuickHide*/) override {}
    virtual void Enable() {}
    virtual void Disable() {}
    virtual void Select() { selected = true; }
    virtual void Deselect() { selected = false; }
    /// True when it consumed the event.
    virtual bool HandleInputEvent(const InputEvent& /*e*/) { return false; }
};

class UINavigationNode : public Component {
public:
    Ref<UIControl> control;
    Ref<UINavigationNode> up, down, left, right;

private:
    void Awake() override { control->Deselect(); }
};

/// Moves a menu's selection over a grid of nodes.
class UINavigationMap : public Component {
public:
    Ref<UINavigationNode> startNode;
    Ref<UINavigationNode> currentNode;

    /// True when it consumed the event. A direction passes over neighbours whose controls are hidden.
    bool HandleInputEvent(const InputEvent& e);
    /// Selects the start node, or when its control is hidden the nearest node with a shown one.
    void Restart();

private:
    // After the nodes, which deselect their controls.
    int ExecutionOrder() const override { return kLate; }
    void Awake() override { MoveTo(startNode); }

    bool MoveTo(Ref<UINavigationNode> node);
};

/// The elements on and below its object, shown and hidden as one and steered by any controller.
class UIMenu : public Component, public InputReceiver {
public:
    Ref<UINavigationMap> navMap;
    /// Where Back leads.
    Ref<UIMenu> previousMenu;
    /// The local player it listens to; 0 for all.
    int associatedPlayer = 0;
    bool startVisible = false;
    bool visible = false;

    virtual void Show();
    virtual void Hide();
    /// Takes effect in its next frame, so that one press does not act on both menus.
    virtual void GoToMenu(Ref<UIMenu> menu) { nextMenu = menu; }
    void ReceiveEvent(InputEvent& e) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual void OnBack() { GoToMenu(previousMenu); }
    /// Steers the selection; what moves it is hidden from the receivers after this one.
    void Navigate(InputEvent& e);

    Ref<UIMenu> nextMenu;
    std::vector<Ref<UIElement>> elements;
};

/// A menu that holds the game paused until it closes for good.
class UIPauseMenu : public UIMenu {
public:
    void Pause();
    void Unpause();

    void Show() override;
    void Hide() override;
    void ReceiveEvent(InputEvent& e) override;

protected:
    void OnBack() override;

private:
    void Update() override;

    /// The press that opened it must not act on it.
    bool firstFrame = true;
};

}  // namespace tarnwick
