#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Canvas;
class InventoryBook;
class UiRect;

/// Sets the resolution that a canvas draws its letters from, once, when it is made.
class CanvasScalerTweaks : public Component {
public:
    Ref<Canvas> target;
    float nonSwitchDPPU = 1;  // glyph pixels for each pixel of the screen

private:
    void Awake() override;
};

/// Shrinks a content that is wider than this object's rectangle until it fits.
class ContentScaler : public Component {
public:
    Ref<UiRect> contentRect;

private:
    void LateUpdate() override;

    int lastWidth = -1;
};

/// Shrinks its object on screens narrower than 16:9.
class AspectRatioScaler : public Component {
public:
    float scale5By4 = 0.75f;
    float scale16By9 = 1;

private:
    void Update() override;
};

/// Keeps a book's screen in the middle of the view, although the book holds to the left edge.
class AutoCenterComputerScreen : public Component {
public:
    /// The book whose screen it is.
    Ref<InventoryBook> book;
    float offset = 0;

private:
    void Start() override;
    // After the book has moved.
    void LateUpdate() override;
};

/// Keeps its object at the left edge of the view.
class TabletRepositioning : public Component {
private:
    void Update() override;

    Vec2 lastScreenSize;
};

class ZeroOnStart : public Component {
private:
    void Start() override { SceneObject().SetLocalPosition(Vec3(0)); }
};

class ZeroAnchoredPositionOnStart : public Component {
private:
    void Start() override;
};

}  // namespace tarnwick
