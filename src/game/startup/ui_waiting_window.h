#pragma once

#include "game/frame/ui_window_base.h"

namespace tarnwick {

/// A spinner that keeps presses from the windows below it.
class UIWaitingWindow : public UIWindowBase {
public:
    Ref<GameObject> icon;

    UIGroupId GroupId() const override { return UIGroupId::Third; }
    UIWindowId WindowId() const override { return UIWindowId::UIWaitingWindow; }

private:
    static constexpr float kDegreesPerFrame = 0.5f;

    void OnUpdate() override { icon->Rotate(kDegreesPerFrame); }
};

}  // namespace tarnwick
