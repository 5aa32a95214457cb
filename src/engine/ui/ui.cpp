/*
 * Finds what lies under a screen point and decides when layouts run. A watched frame marks a
 * layout as due; it runs at once if a rectangle changed, otherwise when something first asks
 * through LayOutIfDue. Hit tests settle that first, then walk the canvases from the front. The
 * flags are shared by the whole program, and layingOut keeps a running layout from starting
 * another.
 */
#include "engine/ui/ui.h"

#include <tuple>

#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_parts.h"

namespace tarnwick {
namespace {

bool watched = true;
std::uint64_t framesShown = 0;
// Set by each frame that was watched, cleared by the layout that follows it.
bool layoutDue = false;
// Since that layout, a rectangle has changed.
bool changed = false;
bool layingOut = false;

std::vector<Canvas*> CanvasesFromTheFront() {
    using Rank = std::tuple<float, SortingLayer, int, float, std::size_t>;
    std::vector<std::pair<Rank, Canvas*>> ranked;
    for (Canvas* canvas : Canvas::All()) {
        if (canvas->IsDestroyed() || !canvas->DrawsItself()) continue;
        const Camera* camera = canvas->EventCamera();
        // Compared from left to right, greater in front. A canvas without a camera ranks before
        // those with a finite depth, a smaller z before a larger one, and on a full tie the one
        // later in the list wins.
        const Rank rank{camera ? camera->depth : INFINITY, canvas->sortingLayer, canvas->sortingOrder,
                        -canvas->SceneObject().Position().z, ranked.size()};
        if (canvas->IsShownBy(camera)) ranked.emplace_back(rank, canvas);
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    std::vector<Canvas*> canvases;
    for (const auto& entry : ranked) canvases.push_back(entry.second);
    return canvases;
}

/// Front first. With `topOnly` it stops at the first hit, which a full walk would also have found first.
void CollectHits(GameObject& object, const UiParts& parts, Vec2 world, bool topOnly,
                 std::vector<Ref<GameObject>>& hits) {
    if (parts.group && !parts.group->takesPointer) return;
    // A matrix with determinant 0, such as from a scale of zero, has no inverse to map the point
    // with, so such an object is never hit.
    const bool inside = (parts.masks || parts.takesPointer) && parts.rect && object.WorldMatrix().Determinant() != 0 &&
                        parts.rect->LocalRect().Contains(object.InverseTransformPoint(world));
    // Only a mask shuts out its children; without one, a child that sticks out of its parent's
    // rectangle can still be hit.
    if (parts.masks && !inside) return;

    // Later siblings count as in front of earlier ones, and children as in front of their parent,
    // which is therefore added last.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        GameObject& child = object.Child(i);
        if (!child.ActiveSelf()) continue;
        const UiParts childParts(child);
        if (!childParts.LeavesCanvas()) CollectHits(child, childParts, world, topOnly, hits);
        if (topOnly && !hits.empty()) return;
    }
    if (parts.takesPointer && inside) hits.emplace_back(object);
}

void CollectCanvasHits(Vec2 screenPoint, bool topOnly, std::vector<Ref<GameObject>>& hits) {
    Ui::LayOutIfDue();
    hits.clear();
    for (Canvas* canvas : CanvasesFromTheFront()) {
        GameObject& object = canvas->SceneObject();
        // CollectHits sees groups from the canvas's object downwards, so those higher up have to
        // be asked here.
        if (!UiParts::GroupsAbove(object).takesPointer) continue;
        CollectHits(object, UiParts(object), XY(canvas->ScreenToWorld(screenPoint)), topOnly, hits);
        if (topOnly && !hits.empty()) return;
    }
}

/// Settles the rectangles on the way, and lists parents before their children.
void CollectLayouts(const GameObject& object, std::vector<Ref<Layout>>& layouts) {
    const UiParts parts(object);
    if (parts.rect) parts.rect->Settle();
    if (parts.hasLayouts) {
        for (const Ref<Layout>& layout : object.GetComponents<Layout>()) {
            if (layout->IsEnabled()) layouts.push_back(layout);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).ActiveSelf()) CollectLayouts(object.Child(i), layouts);
    }
}

}  // namespace

void Ui::HitTest(Vec2 screenPoint, std::vector<Ref<GameObject>>& hits) { CollectCanvasHits(screenPoint, false, hits); }

Ref<GameObject> Ui::TopHit(Vec2 screenPoint) {
    std::vector<Ref<GameObject>> hits;
    CollectCanvasHits(screenPoint, true, hits);
    return hits.empty() ? nullptr : hits.front();
}

void Ui::LayOut(GameObject& object) {
    // Settles a pending layout of the canvases first, so that it cannot run later over this one.
    // Within LayOutIfDue this call returns at once.
    LayOutIfDue();
    std::vector<Ref<Layout>> layouts;
    CollectLayouts(object, layouts);
    // Widths are finished before heights are measured, because a height may depend on the width,
    // as that of wrapped text does. Measuring runs from children to parents, since a parent's size
    // may rest on theirs; arranging runs from parents to children, handing the room down.
    for (const int axis : {0, 1}) {
        for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout) (*layout)->Measure(axis);
        for (const Ref<Layout>& layout : layouts) layout->Arrange(axis);
    }
}

void Ui::SetWatched(bool value) { watched = value; }

bool Ui::IsWatched() { return watched; }

void Ui::NoteFrameShown() { ++framesShown; }

std::uint64_t Ui::FramesShown() { return framesShown; }

void Ui::LayOutCanvases() {
    if (!watched) return;
    layoutDue = true;
    if (changed) LayOutIfDue();
}

// Changes made by the layouts themselves do not count; otherwise each layout would cause another
// at the end of the next frame.
void Ui::NoteChange() { changed = changed || !layingOut; }

void Ui::ForgetDueLayout() { layoutDue = changed = false; }

void Ui::LayOutIfDue() {
    // The layouts read rectangles themselves, which would bring them back here.
    if (!layoutDue || layingOut) return;
    // Cleared before the work, so that what is noted afterwards belongs to the next layout.
    layoutDue = changed = false;
    layingOut = true;
    // Resets the flag on every way out, an exception included; left set, it would block all later
    // layouts.
    struct Done {
        ~Done() { layingOut = false; }
    } done;
    for (Canvas* canvas : Canvas::All()) {
        // Nested canvases are skipped here because the walk down from their root reaches them.
        if (canvas->IsDestroyed() || !canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
        canvas->FitToScreen();
        LayOut(canvas->SceneObject());
    }
}

}  // namespace tarnwick
