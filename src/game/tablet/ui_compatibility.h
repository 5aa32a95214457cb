#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class TabletTextLabel;

/// Whether the interface that lies over a touch control keeps fingers from it. This machine keeps the choice.
class UICompatibility : public Component {
public:
    static constexpr const char* kStoredKey = "TouchUnderInterface";

    /// Shows the choice as on or off.
    Ref<TabletTextLabel> valueLabel;

    void SetCompatibility(bool value);
    void Toggle();
    /// At start-up, before any control takes a finger.
    static void ApplyStoredSetting();

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue();
};

}  // namespace tarnwick
