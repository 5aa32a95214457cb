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
    static void Reset();
};

}  // namespace tarnwick
