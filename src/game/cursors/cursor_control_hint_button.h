#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Image;
class Text;

enum class CursorHint { Inventory, Switch, Copy, PickUp, Cancel, Rotate, ShiftRotate };

/// One thing that a placement cursor can do just now. Its own picture and text stay switched off: what the player sees
/// is the matching button of the touch panel.
class CursorControlHintButton : public Component {
public:
    CursorHint button = CursorHint::Inventory;
    Ref<Image> image;
    Ref<Text> buttonText;
    Color highlightImageColor;
    Color highlightTextColor;

    bool IsVisible() const { return visibleCache; }
    /// With an empty key the text stays. False when nothing changed.
    bool SetVisible(bool visible, std::string_view textKey = {}, bool highlighted = false);
    /// Shows or hides its touch button, and what goes with that.
    void UpdateTouchPanel() const;
    /// The name of its touch button, if that follows the touch point; otherwise empty.
    std::string_view FloatingButton() const;

private:
    void Awake() override;

    bool visibleCache = true;
    bool highlightCache = false;
    std::string stringCache;
    Color defaultImageColor;
    Color defaultTextColor;
};

}  // namespace tarnwick
