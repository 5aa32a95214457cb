/*
 * Declares a toggle base that holds the value, and three widgets that supply the drawing. The base
 * calls ShowValue whenever the value is set and ShowDisabled when the disabled state or style
 * changes, so a new widget has to implement just these two.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/render/sprite.h"
#include "game/tablet/tablet_styled_object.h"

namespace tarnwick {

class Image;
class TabletTextLabel;

/// What the three on/off widgets share. They differ in how they show the value.
class TabletToggle : public TabletClickable {
public:
    Ref<TabletTextLabel> textLabel;
    // An empty name makes that action silent.
    std::string tickSound = "UI_Tablet_TickBox_Check";
    std::string untickSound = "UI_Tablet_TickBox_Uncheck";
    std::string hoverSound = "UI_Tablet_TickBox_Hover";
    Signal<> onValueChange;

    bool Value() const { return value; }
    void SetValue(bool newValue, bool triggerCallback);

    void OnAccept(Ref<PickCursor> cursor) override;
    void OnCursorOver() override;
    void ResetStyles() override;
    void SetDisabled(bool isDisabled) override;

protected:
    // Brings the picture in line with the starting value without telling the listeners.
    void Awake() override { SetValue(value, false); }

    virtual void ShowValue() = 0;
    // Called with a colour scheme in place, so implementations use it without a check.
    virtual void ShowDisabled() = 0;

private:
    bool value = false;
};

// Shows or hides a tick over a box, and makes no hover sound while disabled.
class TabletCheckbox : public TabletToggle {
public:
    Ref<Image> boxImage;
    Ref<Image> checkImage;

    void OnCursorOver() override;

private:
    void ShowValue() override;
    void ShowDisabled() override;
};

class TabletToggleImage : public TabletToggle {
public:
    Ref<Image> checkImage;
    Sprite onSprite;
    Sprite offSprite;

private:
    void ShowValue() override;
    void ShowDisabled() override;
};

/// Shows `textLabel` while on and `textLabelB` while off. It announces its value when it wakes.
class TabletToggleText : public TabletToggle {
public:
    Ref<TabletTextLabel> textLabelB;

private:
    // Listeners have to be connected before this wakes to hear the first value.
    void Awake() override { SetValue(Value(), true); }

    void ShowValue() override;
    void ShowDisabled() override;
};

}  // namespace tarnwick
