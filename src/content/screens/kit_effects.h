#pragma once

#include <string>

#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_rect.h"

namespace tarnwick {

class CanvasGroup;
class Control;
class Image;
class Text;

/// A scale that wobbles towards a target, in real time.
struct ScaleSpring {
    Vec2 scale{1, 1};
    Vec2 speed{0, 0};

    Vec2 Follow(Vec2 target);
};

/// Swells a control's face under the mouse, squashes it under a press, and pales it while it is locked.
class ControlFeel final : public Component, public PointerHandler {
public:
    Ref<Control> control;
    Ref<GameObject> face;
    Ref<CanvasGroup> group;

    void OnPointerEnter() override;

private:
    void OnEnable() override { spring = {}; }
    void Update() override;

    ScaleSpring spring;
};

class PopIn final : public Component {
public:
    std::string sound;

private:
    void OnEnable() override;
    void LateUpdate() override;

    ScaleSpring spring;
};

/// Picks a banner's card and rim for whatever colour its text was given.
class BannerContrast final : public Component {
public:
    Ref<Image> background;
    Ref<Text> text;

private:
    void LateUpdate() override;
};

}  // namespace tarnwick
