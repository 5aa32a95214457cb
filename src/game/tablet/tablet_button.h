/*
 * Declares the tablet's button, which reports accepted clicks through a signal and can track the
 * cursors on it for a tooltip or for their average position.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "game/tablet/tablet_styled_object.h"

namespace tarnwick {

class Image;
class UiRect;

using TabletButtonEvent = Signal<Ref<PickCursor>>;

class TabletButton : public TabletClickable {
public:
    // Invisible has no colours of its own and is painted clear, but it still takes clicks and
    // plays sounds.
    enum class ButtonType { Simple, Transparent, Invisible, Dangerous };
    enum class ClickAnimation { None, Wobble, Shade };

    TabletButtonEvent onClick;
    Ref<Image> background;
    /// An icon, coloured like text.
    Ref<Image> labelImage;
    /// Shown while cursors are tracked.
    Ref<GameObject> toolTip;
    // An empty name, here or in hoverSound, means silence.
    std::string clickSound = "UI_Tablet_Button_Click_Accept";
    std::string hoverSound = "UI_Tablet_Button_Hover";
    ButtonType buttonType = ButtonType::Simple;
    ClickAnimation clickAnimation = ClickAnimation::Wobble;
    // While this is false AddTrackedCursor ignores cursors, so the tooltip stays hidden.
    bool tracksCursors = false;
    bool tracksCursorsWhenDisabled = false;

    /// Changes the type and shows it at once.
    void SetButtonType(ButtonType type);

    bool HasTrackedCursors() const;
    /// In the world; zero without a cursor.
    Vec2 AverageTrackedCursorPosition() const;
    void ClearTrackedCursors() { trackedCursors.clear(); }
    /// From 0 to 1 across the container, and clamped.
    static float GetNormalizedXPositionInContainer(const UiRect& container, Vec2 worldPosition);

    void OnAccept(Ref<PickCursor> cursor) override;
    void OnCursorOver() override;
    void OnCursorOut() override { Paint(false); }
    void AddTrackedCursor(Ref<PickCursor> cursor) override;
    void RemoveTrackedCursor(Ref<PickCursor> cursor) override { std::erase(trackedCursors, cursor); }
    void ResetStyles() override;
    void SetDisabled(bool value) override;

protected:
    void OnEnable() override;
    void Update() override;

    // Holds each cursor at most once; absent ones are removed in Update, so readers in between
    // must expect them.
    std::vector<Ref<PickCursor>> trackedCursors;

private:
    Color BackgroundColor(bool hovered, bool asDisabled) const;
    void Paint(bool hovered);
    void StartClickAnimation();

    Routine clickAnim;
    // The tooltip state last applied, kept so that Update acts on changes only.
    bool showToolTip = false;
};

}  // namespace tarnwick
