#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/ui_rect.h"

namespace tarnwick {

/// Draws the images and texts on and below its object: parents first, children in order. Disabling it hides them from
/// the eye and the pointer while their objects run on. A canvas below another one is a part of that one.
class Canvas final : public Renderer {
public:
    enum class Mode {
        /// Covers the screen, above everything that cameras draw.
        Overlay,
        /// Covers the screen too, but is sorted among the sprites of its camera. With no camera it is an overlay.
        Camera,
        /// A flat thing in the world, as large as its rectangle and scale make it.
        World,
    };

    Mode mode;
    /// When absent, the main camera serves, or else the topmost that draws the object's layer.
    Ref<Camera> camera;
    float planeDistance = 50;  // in front of the camera, in Camera mode
    /// A screen canvas is scaled so that this just fits, and grows along the other axis.
    Vec2 referenceSize{1280, 720};
    /// Scale by the width alone.
    bool matchWidth = false;
    /// Below another canvas: sort by its own layer and order, and escape the masks above.
    bool overrideSorting = false;
    /// Pixels of its texts' glyph pictures for each pixel that a glyph covers on the screen: above 1 the letters are
    /// drawn from finer pictures, below 1 from coarser ones. The outermost canvas's value holds for all below it.
    float dynamicPixelsPerUnit = 1;

    explicit Canvas(Mode mode = Mode::Overlay);
    ~Canvas() override;

    /// The outermost canvas at or above an object, or null.
    static Canvas* RootOf(const GameObject& object);
    /// Every canvas, enabled or not, oldest first.
    static const std::vector<Canvas*>& All();

    bool IsRoot() const { return RootOf(SceneObject()) == this; }
    /// Null for an overlay.
    Camera* EventCamera() const;
    /// Screen pixels for one unit of a screen canvas.
    float ScaleFactor() const;
    /// Sizes and poses a screen canvas. Every frame's layout does this.
    void FitToScreen();

    Vec2 WorldToScreen(Vec3 world) const;
    /// The point of the canvas's plane under a screen point.
    Vec3 ScreenToWorld(Vec2 screen) const;

    /// Enabled, below no disabled canvas, and not drawn as a part of another.
    bool DrawsItself() const;
    bool IsShownBy(const Camera* viewer) const override;
    void Draw(Painter& painter) override;

private:
    int ExecutionOrder() const override { return kEngineOrder; }
    void OnEnable() override { FitToScreen(); }
    Affine LocalToPixels() const;
};

/// The object layer of the interface.
inline constexpr int kUiLayer = 5;

/// Makes `object` an overlay canvas on the interface layer. Higher orders are drawn above.
Canvas& AddScreenCanvas(GameObject& object, int order = 0);
/// Makes `object` a canvas of `size` in the world, `pixelsPerUnit` of its units to one of its parent's.
Canvas& AddWorldCanvas(GameObject& object, Vec2 size, float pixelsPerUnit = 48, SortingLayer layer = {}, int order = 0);

}  // namespace tarnwick
