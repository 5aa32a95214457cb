#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class PickCursor;
class TabletColorScheme;

/// The base of the tablet's screens and widgets: each has a colour scheme and can be disabled.
class TabletStyledObject : public Component {
public:
    Ref<TabletColorScheme> colorScheme;
    // Writing these restyles nothing.
    bool disabled = false;
    bool interactable = true;

    /// Without a scheme it takes the nearest one above.
    virtual void ResetStyles();
    virtual void SetDisabled(bool value) { disabled = value; }
    virtual void SetInteractable(bool value) { interactable = value; }

protected:
    /// Gives its scheme to every widget below, and restyles them.
    void RestyleBelow();
};

/// A widget that the pick cursors can press, unless it is disabled or not interactable.
class TabletClickable : public TabletStyledObject {
public:
    /// Grey, yet pressed all the same: for a widget whose press asks again whether it may act.
    bool acceptsWhenDisabled = false;

    virtual void OnAccept(Ref<PickCursor> cursor) = 0;
    /// For the first cursor to come.
    virtual void OnCursorOver() {}
    /// For the last cursor to go.
    virtual void OnCursorOut() {}
    // For every cursor.
    virtual void AddTrackedCursor(Ref<PickCursor> /*cursor*/) {}
    virtual void RemoveTrackedCursor(Ref<PickCursor> /*cursor*/) {}
};

/// Colours the image on its object as the background of a group.
class TabletGroupBg : public TabletStyledObject {
public:
    void ResetStyles() override;
};

class TabletBg : public TabletStyledObject {};

/// Disables and enables every widget below it.
class TabletDisableGroup : public TabletStyledObject {
public:
    void SetDisabled(bool value) override;
};

}  // namespace tarnwick
