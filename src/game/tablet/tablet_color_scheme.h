#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// The palette and text sizes of the tablet's widgets.
class TabletColorScheme : public Component {
public:
    Color bgColor;
    Color groupBgColor;
    Color buttonBgColor;
    Color buttonBgColorDisabled;
    Color buttonBgColorHover;
    Color buttonBgColorTransparentHighlight;
    Color buttonBgColorDangerous;
    Color buttonBgColorDangerousDisabled;
    Color buttonBgColorDangerousHover;
    Color mainTextColor;
    Color mainTextColorDisabled;
    /// For a value that is not its default.
    Color mainTextColorModified;
    Color mainTextColorModifiedDisabled;
    Color subtitleColor;
    Color subtitleColorDisabled;

    int mainTextSize = 60;
    int mainTextTinySize = 40;
    int mainTextSmallSize = 40;
    int mainTextLargeSize = 80;
    int titleTextSize = 100;
    int subtitleTextSize = 60;

    Color Ink(bool disabled) const { return disabled ? mainTextColorDisabled : mainTextColor; }
};

}  // namespace tarnwick
