#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/game_object.h"

namespace tarnwick {

/// The interface as a whole.
class Ui {
public:
    /// Refills `hits` with the objects whose graphics take the pointer at a screen point, front-most first. It keeps
    /// no state, so any number of cursors may ask.
    static void HitTest(Vec2 screenPoint, std::vector<Ref<GameObject>>& hits);
    /// The first of those, or absent.
    static Ref<GameObject> TopHit(Vec2 screenPoint);
    /// Whether a press there would reach an enabled pointer handler.
    static bool IsOverControl(Vec2 screenPoint);

    /// Runs the layouts on and below an object now, for code that needs the sizes before the frame ends.
    static void LayOut(GameObject& object);
    /// A frame where no rectangle changed (NoteChange) only notes that a layout is due, for a camera may have moved
    /// or a text changed; this does it, once, before anything looks: a draw, a hit test, or a read of a rectangle
    /// (UiRect, a canvas's mapping to the screen). A pose read straight from an interface object may predate it.
    static void LayOutIfDue();
    /// A rectangle moved, came, went or changed parent: the end of this frame lays out at once, as a frame did
    /// before anything looked, so that a pose read straight from an interface object is up to date.
    static void NoteChange();

    /// Told by the display as it draws. What a still mouse hovers over is looked for again only after a frame that
    /// somebody saw, or when the mouse acts; a window draws every frame, so there that is every frame.
    static void NoteFrameShown();
    static std::uint64_t FramesShown();

    /// Where nobody looks at the interface (a program without a window, such as the dedicated host), frames lay out
    /// nothing and follow no pointer. Screens still run and hear the game's events, and the calls above still answer.
    static void SetWatched(bool watched);
    static bool IsWatched();

private:
    friend class Engine;
    static void DispatchInput();
    static void LayOutCanvases();
    static void ForgetDueLayout();
    static void Reset();
};

}  // namespace tarnwick
