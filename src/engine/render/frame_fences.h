#pragma once

#include <cstdint>
#include <deque>

struct SDL_Renderer;

namespace tarnwick {

/// Marks in the stream of drawing handed to an OpenGL driver, one behind each frame. A driver that draws on the
/// processor works behind the game and holds all that it was handed and has not drawn yet; letting the game run only
/// so far ahead bounds that. With another kind of renderer it does nothing.
class FrameFences {
public:
    explicit FrameFences(SDL_Renderer& renderer);
    FrameFences(const FrameFences&) = delete;
    FrameFences& operator=(const FrameFences&) = delete;
    ~FrameFences();

    /// After a frame is handed over: waits until no more than `ahead` frames are left undrawn.
    void Mark(std::size_t ahead);
    /// Waits until everything handed over is drawn.
    void Finish();

private:
    using Sync = struct __GLsync*;
    using FenceSync = Sync (*)(unsigned condition, unsigned flags);
    using ClientWaitSync = unsigned (*)(Sync sync, unsigned flags, std::uint64_t timeout);
    using DeleteSync = void (*)(Sync sync);

    void WaitFor(Sync sync);

    SDL_Renderer& renderer;
    FenceSync fenceSync = nullptr;
    ClientWaitSync clientWaitSync = nullptr;
    DeleteSync deleteSync = nullptr;
    std::deque<Sync> pending;  // the oldest first
};

}  // namespace tarnwick
