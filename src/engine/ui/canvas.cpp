/*
 * Keeps a list of canvases, fits screen canvases to the screen, converts points between screen and
 * world, and draws a canvas's tree of objects. The mode, camera and scale that count are those of
 * the outermost canvas, which RootOf finds. Conversions rely on the pose that FitToScreen sets, so
 * they first let a due layout run. Draw picks the matrix and starting opacity, and TreePainter
 * carries them down the tree.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_parts.h"

namespace tarnwick {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The shift comes before the &, so layer 5 tests the bit of value 32.
bool DrawsLayer(const Camera& camera, int layer) { return (camera.cullingMask >> layer & 1) != 0; }

Affine LocalMatrix(const GameObject& object) {
    return Affine::FromPose(object.LocalPosition(), object.LocalRotation(), XY(object.LocalScale()));
}

// Matrix and opacity go down as arguments, so siblings do not affect each other. The painter's
// transform is shared, and is set anew for each object that draws or clips.
struct TreePainter {
    Painter& painter;
    bool inPixels;

    void Draw(const GameObject& object, const UiParts& parts, const Affine& matrix, float opacityAbove) const {
        const float opacity = opacityAbove * parts.Alpha();
        // Nothing below could show either, since both multiply down the tree. Leaving before
        // PushClip keeps pushes and pops paired.
        if (opacity <= 0 || matrix.Determinant() == 0) return;

        const bool clips = parts.masks && parts.rect;
        // The clip rectangle is in local units, so a mask without graphics needs the transform
        // too.
        if (parts.hasGraphics || clips) inPixels ? painter.SetScreenTransform(matrix) : painter.SetTransform(matrix);
        if (parts.hasGraphics) DrawGraphics(object, opacity);
        // Pushed after the object's own graphics, so the mask cuts its children alone.
        if (clips) painter.PushClip(parts.rect->LocalRect());
        for (int i = 0; i < object.ChildCount(); ++i) {
            const GameObject& child = object.Child(i);
            if (!child.ActiveSelf()) continue;
            const UiParts childParts(child);
            // A child that leaves the canvas is skipped along with everything below it.
            if (!childParts.LeavesCanvas()) Draw(child, childParts, matrix * LocalMatrix(child), opacity);
        }
        if (clips) painter.PopClip();
    }

    void DrawGraphics(const GameObject& object, float opacity) const {
        for (int i = 0; i < object.ComponentCount(); ++i) {
            auto* graphic = MemoCast<Graphic>(object.ComponentAt(i));
            if (graphic && graphic->IsActiveAndEnabled()) graphic->Draw(painter, opacity);
        }
    }
};

}  // namespace

Canvas::Canvas(Mode mode) : mode(mode) { Registry().push_back(this); }

Canvas::~Canvas() { std::erase(Registry(), this); }

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* outermost = nullptr;
    // The walk goes on to the top, and each canvas found replaces the one before. It starts at the
    // object itself, so for a canvas's own object the result is not null, and the methods here
    // dereference it unchecked.
    for (const GameObject* at = &object; at; at = at->Parent().Get()) {
        if (const auto canvas = at->GetComponent<Canvas>()) outermost = canvas.Get();
    }
    return outermost;
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = *RootOf(SceneObject());
    if (root.mode == Mode::Overlay) return nullptr;
    if (root.camera) return root.camera.Get();

    const int layer = root.SceneObject().Layer();
    if (Camera* main = Camera::Main().Get(); main && DrawsLayer(*main, layer)) return main;
    Camera* topmost = nullptr;
    for (const Ref<Camera>& candidate : Camera::All()) {
        // No break: the last match in the list wins. With no match the result is null, and the
        // canvas acts as an overlay.
        if (DrawsLayer(*candidate, layer)) topmost = candidate.Get();
    }
    return topmost;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = *RootOf(SceneObject());
    const Vec2 scale = Screen::Size() / root.referenceSize;
    // A screen of 1920 by 1200 against 1280 by 720 gives 1.5 and 1.67. The smaller one keeps the
    // whole reference size in view, and the canvas becomes 1280 by 800. The floor keeps divisions
    // by the factor finite when the screen has no size.
    return std::max(0.01f, root.matchWidth ? scale.x : std::min(scale.x, scale.y));
}

void Canvas::FitToScreen() {
    if (mode == Mode::World || !IsRoot()) return;
    GameObject& object = SceneObject();
    UiRect& rect = UiRect::Of(object);
    // The size comes first, because the scale for a camera is worked out from the rectangle's
    // height.
    rect.SetSize(Screen::Size() / ScaleFactor());

    Vec3 centre = WithZ(Screen::Size() / 2.0f);
    Vec2 scale(ScaleFactor());
    float rotation = 0;
    if (const Camera* viewer = EventCamera()) {
        centre = viewer->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
        // The height that the camera sees, shared out over the canvas's units: a half height of 5
        // and a rectangle 720 high give 10 / 720, about 0.014.
        scale = Vec2(2 * viewer->HalfHeightAt(planeDistance) / rect.Height()) / viewer->projectionScale;
        rotation = viewer->SceneObject().Rotation();
    }
    // The local scale is multiplied by the parent's, so that is divided out beforehand.
    if (const auto parent = object.Parent()) scale /= XY(parent->WorldScale());
    // Writes only what differs, so a canvas that already fits is left untouched by each frame's
    // layout. IsFinite keeps out the scale that a parent shrunk to zero would give.
    if (object.Position() != centre) object.SetPosition(centre);
    if (object.Rotation() != rotation) object.SetRotation(rotation);
    if (XY(object.LocalScale()) != scale && IsFinite(scale)) object.SetLocalScale(scale);
}

// The canvas's origin lies at the middle of the screen: at a factor of 1.5 on 1920 by 1080, the
// local point (100, 0) is pixel (1110, 540).
Affine Canvas::LocalToPixels() const { return Affine::FromPose(WithZ(Screen::Size() / 2.0f), 0, Vec2(ScaleFactor())); }

// A screen canvas maps through its own pose and not through the camera, which may have moved since it was fitted.
Vec2 Canvas::WorldToScreen(Vec3 world) const {
    Ui::LayOutIfDue();  // a screen canvas is fitted to the screen by the layout
    const Canvas& root = *RootOf(SceneObject());
    if (root.mode != Mode::World)
        return root.LocalToPixels().Point(root.SceneObject().InverseTransformPoint(XY(world)));
    const Camera* viewer = EventCamera();
    return XY(viewer ? viewer->WorldToScreenPoint(world) : world);
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    Ui::LayOutIfDue();
    const Canvas& root = *RootOf(SceneObject());
    if (root.mode != Mode::World) {
        return root.SceneObject().TransformPoint(WithZ(root.LocalToPixels().Inverse().Point(screen)));
    }
    // The depth is this canvas's own and not the root's, as a nested canvas may stand elsewhere.
    const float z = SceneObject().Position().z;
    const Camera* viewer = EventCamera();
    return viewer ? viewer->ScreenToPlanePoint(screen, z) : WithZ(screen, z);
}

bool Canvas::DrawsItself() const {
    if (!IsActiveAndEnabled()) return false;
    for (auto above = SceneObject().Parent(); above; above = above->Parent()) {
        const auto outer = above->GetComponent<Canvas>();
        // Any canvas above takes this one in as a part, unless it sorts for itself. Even then, one
        // disabled canvas above hides it.
        if (outer && !(overrideSorting && outer->IsEnabled())) return false;
    }
    return true;
}

bool Canvas::IsShownBy(const Camera* viewer) const {
    if (!DrawsItself()) return false;
    // An overlay has no event camera, so it is shown only by the null viewer.
    return RootOf(SceneObject())->mode == Mode::World ? Renderer::IsShownBy(viewer) : viewer == EventCamera();
}

void Canvas::Draw(Painter& painter) {
    const GameObject& object = SceneObject();
    const Canvas& root = *RootOf(object);
    const bool inPixels = root.mode != Mode::World;
    Affine matrix = inPixels ? root.LocalToPixels() : object.DrawnMatrix();
    // Read from the right: from this canvas to the world, into the root's space, then to pixels.
    if (inPixels && &root != this) matrix = matrix * root.SceneObject().WorldMatrix().Inverse() * object.WorldMatrix();

    // TreePainter multiplies alphas from this object down, so the fade of the groups above must be
    // brought in here.
    const float opacity = UiParts::GroupsAbove(object).alpha * materialColor.a;
    // The old density is put back after drawing, so that it does not spill over into what the
    // painter draws next.
    const float density = std::exchange(painter.glyphDensity, root.dynamicPixelsPerUnit);
    TreePainter{painter, inPixels}.Draw(object, UiParts(object), matrix, opacity);
    painter.glyphDensity = density;
}

Canvas& AddScreenCanvas(GameObject& object, int order) {
    object.SetLayer(kUiLayer);
    UiRect::Of(object);
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = order;
    canvas.FitToScreen();
    return canvas;
}

Canvas& AddWorldCanvas(GameObject& object, Vec2 size, float pixelsPerUnit, SortingLayer layer, int order) {
    UiRect::Of(object).SetSize(size);
    // At 48 pixels per unit, a canvas 480 wide covers 10 of its parent's units.
    object.SetLocalScale(1 / pixelsPerUnit);
    // The mode goes in through the constructor, so that FitToScreen, called by OnEnable, sees
    // World and leaves the size and scale above alone.
    auto& canvas = object.AddComponent<Canvas>(Canvas::Mode::World);
    canvas.sortingLayer = layer;
    canvas.sortingOrder = order;
    return canvas;
}

}  // namespace tarnwick
