#include "engine/render/frame_fences.h"

#include <SDL.h>

#include <string_view>

namespace tarnwick {
namespace {

constexpr unsigned kGpuCommandsComplete = 0x9117;   // GL_SYNC_GPU_COMMANDS_COMPLETE
constexpr unsigned kFlushCommands = 0x1;            // GL_SYNC_FLUSH_COMMANDS_BIT
constexpr unsigned kTimeoutExpired = 0x911B;        // GL_TIMEOUT_EXPIRED
constexpr std::uint64_t kPatience = 1'000'000'000;  // nanoseconds a wait lasts before it is asked again

}  // namespace

FrameFences::FrameFences(SDL_Renderer& renderer) : renderer(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || !info.name) return;
    const std::string_view name = info.name;
    if (name != "opengl" && name != "opengles2") return;
    // Fences are core in OpenGL 3.2 and ES 3.0; an older context gives no functions, and frames go unmarked.
    fenceSync = reinterpret_cast<FenceSync>(SDL_GL_GetProcAddress("glFenceSync"));
    clientWaitSync = reinterpret_cast<ClientWaitSync>(SDL_GL_GetProcAddress("glClientWaitSync"));
    deleteSync = reinterpret_cast<DeleteSync>(SDL_GL_GetProcAddress("glDeleteSync"));
    if (!fenceSync || !clientWaitSync || !deleteSync) fenceSync = nullptr;
}

FrameFences::~FrameFences() {
    for (Sync sync : pending) deleteSync(sync);
}

void FrameFences::Mark(std::size_t ahead) {
    if (!fenceSync) return;
    // SDL queues drawing of its own; what it holds must reach the driver before the fence, and the flush also makes
    // the renderer's context the current one.
    SDL_RenderFlush(&renderer);
    if (Sync sync = fenceSync(kGpuCommandsComplete, 0)) pending.push_back(sync);
    while (pending.size() > ahead) {
        WaitFor(pending.front());
        pending.pop_front();
    }
}

void FrameFences::Finish() {
    if (!fenceSync) return;
    Mark(0);
}

void FrameFences::WaitFor(Sync sync) {
    while (clientWaitSync(sync, kFlushCommands, kPatience) == kTimeoutExpired) {
    }
    deleteSync(sync);
}

}  // namespace tarnwick
