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
    Color buttonBgColor_Disabled;
    Color buttonBgColor_Hover;
    Color buttonBgColor_TransparentHighlight;
    Color buttonBgColor_Dangerous;
    Color buttonBgColor_Dangerous_Disabled;
    Color buttonBgColor_Dangerous_Hover;
    Color mainTextColor;
    Color mainTextColor_Disabled;
    /// For a value that is not its default.
    Color mainTextColor_Modified;
    Color mainTextColor_Modified_Disabled;
    Color subtitleColor;
    Color subtitleColor_Disabled;

    int mainTextSize = 60;
    int mainTextTinySize = 40;
    int mainTextSmallSize = 40;
    int mainTextLargeSize = 80;
    int titleTextSize = 100;
    int subtitleTextSize = 60;

    Color Ink(bool disabled) const { return disabled ? mainTextColor_Disabled : mainTextColor; }
};

}  // namespace tarnwick
