// The engine is not linked against SDL. These stand in for the functions of it that the game and its tests call, and
// map the library the first time that one of them is called: the dedicated host opens no window, reads no pad and
// plays no sound, so it never maps SDL, nor what SDL pulls in (the clients of the sound servers, X11, Wayland, D-Bus),
// which was about 4.8 MB of its memory. A program that calls SDL pays one indirect call more for each.
//
// Each definition must match its declaration in SDL's headers, which the compiler checks. A function that is called
// nowhere yet needs a line here before the first call to it links.

#include <SDL.h>

#include "engine/core/shared_library.h"

namespace tarnwick {
namespace {

// Set once the library object exists, and read by SDL_WasInit, which must answer without calling
// Sdl.
bool mapped = false;

// The one library object that every Forward shares. It is built on the first call; if its
// constructor threw, mapped would stay false and the next call would try again.
const SharedLibrary& Sdl() {
    static const SharedLibrary library{"libSDL2-2.0.so.0"};
    mapped = true;
    return library;
}

template <auto& function, typename... Arguments>
auto Forward(const char* name, Arguments... arguments) {
    return CallOnDemand<Sdl, function>(name, arguments...);
}

}  // namespace
}  // namespace tarnwick

using tarnwick::Forward;
using tarnwick::mapped;

extern "C" {

// Only builds a value; whether the renderer supports the blend shows when SDL_SetTextureBlendMode
// or SDL_SetRenderDrawBlendMode is given it.
SDL_BlendMode SDL_ComposeCustomBlendMode(SDL_BlendFactor srcColorFactor, SDL_BlendFactor dstColorFactor,
                                         SDL_BlendOperation colorOperation, SDL_BlendFactor srcAlphaFactor,
                                         SDL_BlendFactor dstAlphaFactor, SDL_BlendOperation alphaOperation) {
    return Forward<SDL_ComposeCustomBlendMode>("SDL_ComposeCustomBlendMode", srcColorFactor, dstColorFactor,
                                               colorOperation, srcAlphaFactor, dstAlphaFactor, alphaOperation);
}
// Both pitches are in bytes per row, not pixels: a tightly packed row of 100 four-byte pixels has
// a pitch of 400.
int SDL_ConvertPixels(int width, int height, Uint32 srcFormat, const void* src, int srcPitch, Uint32 dstFormat,
                      void* dst, int dstPitch) {
    return Forward<SDL_ConvertPixels>("SDL_ConvertPixels", width, height, srcFormat, src, srcPitch, dstFormat, dst,
                                      dstPitch);
}
// The result is a new surface. The source stays the caller's, so each needs its own
// SDL_FreeSurface.
SDL_Surface* SDL_ConvertSurfaceFormat(SDL_Surface* src, Uint32 pixelFormat, Uint32 flags) {
    return Forward<SDL_ConvertSurfaceFormat>("SDL_ConvertSurfaceFormat", src, pixelFormat, flags);
}
// The surface borrows the pixels: they must outlive it, and SDL_FreeSurface leaves them alone.
SDL_Surface* SDL_CreateRGBSurfaceWithFormatFrom(void* pixels, int width, int height, int depth, int pitch,
                                                Uint32 format) {
    return Forward<SDL_CreateRGBSurfaceWithFormatFrom>("SDL_CreateRGBSurfaceWithFormatFrom", pixels, width, height,
                                                       depth, pitch, format);
}
SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
    return Forward<SDL_CreateRenderer>("SDL_CreateRenderer", window, index, flags);
}
// The content is undefined until it is written or rendered to, and the texture can be used with
// this renderer alone.
SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    return Forward<SDL_CreateTexture>("SDL_CreateTexture", renderer, format, access, w, h);
}
SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    return Forward<SDL_CreateWindow>("SDL_CreateWindow", title, x, y, w, h, flags);
}
// Takes the renderer's textures with it, so any SDL_DestroyTexture has to come before, not after.
// C++ lets a void function return a void expression, which is why these lines can have the same
// shape as the others.
void SDL_DestroyRenderer(SDL_Renderer* renderer) {
    return Forward<SDL_DestroyRenderer>("SDL_DestroyRenderer", renderer);
}
void SDL_DestroyTexture(SDL_Texture* texture) { return Forward<SDL_DestroyTexture>("SDL_DestroyTexture", texture); }
void SDL_DestroyWindow(SDL_Window* window) { return Forward<SDL_DestroyWindow>("SDL_DestroyWindow", window); }
void SDL_FreeSurface(SDL_Surface* surface) { return Forward<SDL_FreeSurface>("SDL_FreeSurface", surface); }
// Opens are counted: each successful SDL_GameControllerOpen of a pad needs one close.
void SDL_GameControllerClose(SDL_GameController* gamecontroller) {
    return Forward<SDL_GameControllerClose>("SDL_GameControllerClose", gamecontroller);
}
SDL_GameControllerAxis SDL_GameControllerGetAxisFromString(const char* str) {
    return Forward<SDL_GameControllerGetAxisFromString>("SDL_GameControllerGetAxisFromString", str);
}
SDL_GameControllerButton SDL_GameControllerGetButtonFromString(const char* str) {
    return Forward<SDL_GameControllerGetButtonFromString>("SDL_GameControllerGetButtonFromString", str);
}
// The joystick is borrowed: it is good only while the controller stays open, and is not closed on
// its own.
SDL_Joystick* SDL_GameControllerGetJoystick(SDL_GameController* gamecontroller) {
    return Forward<SDL_GameControllerGetJoystick>("SDL_GameControllerGetJoystick", gamecontroller);
}
SDL_GameControllerType SDL_GameControllerGetType(SDL_GameController* gamecontroller) {
    return Forward<SDL_GameControllerGetType>("SDL_GameControllerGetType", gamecontroller);
}
const char* SDL_GameControllerName(SDL_GameController* gamecontroller) {
    return Forward<SDL_GameControllerName>("SDL_GameControllerName", gamecontroller);
}
// Takes a device index, which can shift when pads come and go; SDL_JoystickInstanceID of the
// opened pad's joystick gives the lasting id.
SDL_GameController* SDL_GameControllerOpen(int joystickIndex) {
    return Forward<SDL_GameControllerOpen>("SDL_GameControllerOpen", joystickIndex);
}
// The text is a copy from SDL's allocator, which the caller hands back with SDL_free.
char* SDL_GetClipboardText() { return Forward<SDL_GetClipboardText>("SDL_GetClipboardText"); }
int SDL_GetCurrentDisplayMode(int displayIndex, SDL_DisplayMode* mode) {
    return Forward<SDL_GetCurrentDisplayMode>("SDL_GetCurrentDisplayMode", displayIndex, mode);
}
// Null while no video driver is running. Unlike SDL_WasInit, this maps the library merely to
// answer.
const char* SDL_GetCurrentVideoDriver() { return Forward<SDL_GetCurrentVideoDriver>("SDL_GetCurrentVideoDriver"); }
int SDL_GetDisplayMode(int displayIndex, int modeIndex, SDL_DisplayMode* mode) {
    return Forward<SDL_GetDisplayMode>("SDL_GetDisplayMode", displayIndex, modeIndex, mode);
}
// The message outlives the failure it describes, since later successes do not clear it; it means
// something only right after a call has reported an error.
const char* SDL_GetError() { return Forward<SDL_GetError>("SDL_GetError"); }
const char* SDL_GetHint(const char* name) { return Forward<SDL_GetHint>("SDL_GetHint", name); }
SDL_Keycode SDL_GetKeyFromName(const char* name) { return Forward<SDL_GetKeyFromName>("SDL_GetKeyFromName", name); }
int SDL_GetNumDisplayModes(int displayIndex) {
    return Forward<SDL_GetNumDisplayModes>("SDL_GetNumDisplayModes", displayIndex);
}
// Null stands for the default target, and SDL_SetRenderTarget takes null back, so a saved target
// can be restored without a special case.
SDL_Texture* SDL_GetRenderTarget(SDL_Renderer* renderer) {
    return Forward<SDL_GetRenderTarget>("SDL_GetRenderTarget", renderer);
}
SDL_Scancode SDL_GetScancodeFromKey(SDL_Keycode key) {
    return Forward<SDL_GetScancodeFromKey>("SDL_GetScancodeFromKey", key);
}
SDL_TouchDeviceType SDL_GetTouchDeviceType(SDL_TouchID touchID) {
    return Forward<SDL_GetTouchDeviceType>("SDL_GetTouchDeviceType", touchID);
}
int SDL_GetWindowDisplayIndex(SDL_Window* window) {
    return Forward<SDL_GetWindowDisplayIndex>("SDL_GetWindowDisplayIndex", window);
}
// Events carry a window's id rather than its pointer; the result is null once that window is gone.
SDL_Window* SDL_GetWindowFromID(Uint32 id) { return Forward<SDL_GetWindowFromID>("SDL_GetWindowFromID", id); }
void SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
    return Forward<SDL_GetWindowSize>("SDL_GetWindowSize", window, w, h);
}
// Counted per subsystem: two successful calls with the same flag need two calls of
// SDL_QuitSubSystem. Zero means success.
int SDL_InitSubSystem(Uint32 flags) { return Forward<SDL_InitSubSystem>("SDL_InitSubSystem", flags); }
int SDL_JoystickAttachVirtualEx(const SDL_VirtualJoystickDesc* desc) {
    return Forward<SDL_JoystickAttachVirtualEx>("SDL_JoystickAttachVirtualEx", desc);
}
int SDL_JoystickDetachVirtual(int deviceIndex) {
    return Forward<SDL_JoystickDetachVirtual>("SDL_JoystickDetachVirtual", deviceIndex);
}
SDL_JoystickID SDL_JoystickGetDeviceInstanceID(int deviceIndex) {
    return Forward<SDL_JoystickGetDeviceInstanceID>("SDL_JoystickGetDeviceInstanceID", deviceIndex);
}
SDL_JoystickID SDL_JoystickInstanceID(SDL_Joystick* joystick) {
    return Forward<SDL_JoystickInstanceID>("SDL_JoystickInstanceID", joystick);
}
// The value becomes visible with the next SDL_JoystickUpdate, or with an event poll that updates
// the joysticks; the same goes for virtual buttons.
int SDL_JoystickSetVirtualAxis(SDL_Joystick* joystick, int axis, Sint16 value) {
    return Forward<SDL_JoystickSetVirtualAxis>("SDL_JoystickSetVirtualAxis", joystick, axis, value);
}
int SDL_JoystickSetVirtualButton(SDL_Joystick* joystick, int button, Uint8 value) {
    return Forward<SDL_JoystickSetVirtualButton>("SDL_JoystickSetVirtualButton", joystick, button, value);
}
void SDL_JoystickUpdate() { return Forward<SDL_JoystickUpdate>("SDL_JoystickUpdate"); }
int SDL_NumJoysticks() { return Forward<SDL_NumJoysticks>("SDL_NumJoysticks"); }
int SDL_OpenURL(const char* url) { return Forward<SDL_OpenURL>("SDL_OpenURL", url); }
// With a null event it only tells whether one is waiting, and leaves it queued.
int SDL_PollEvent(SDL_Event* event) { return Forward<SDL_PollEvent>("SDL_PollEvent", event); }
// The event is copied into the queue, but pointers inside a user event are not followed, so what
// they point at must live until it is handled.
int SDL_PushEvent(SDL_Event* event) { return Forward<SDL_PushEvent>("SDL_PushEvent", event); }
void SDL_QuitSubSystem(Uint32 flags) { return Forward<SDL_QuitSubSystem>("SDL_QuitSubSystem", flags); }
// The stream reads straight from the caller's memory, which must outlive it. This one refuses
// writes; SDL_RWFromMem accepts them.
SDL_RWops* SDL_RWFromConstMem(const void* mem, int size) {
    return Forward<SDL_RWFromConstMem>("SDL_RWFromConstMem", mem, size);
}
SDL_RWops* SDL_RWFromMem(void* mem, int size) { return Forward<SDL_RWFromMem>("SDL_RWFromMem", mem, size); }
SDL_RWops* SDL_RWFromFile(const char* file, const char* mode) {
    return Forward<SDL_RWFromFile>("SDL_RWFromFile", file, mode);
}
int SDL_RWclose(SDL_RWops* context) { return Forward<SDL_RWclose>("SDL_RWclose", context); }
Sint64 SDL_RWtell(SDL_RWops* context) { return Forward<SDL_RWtell>("SDL_RWtell", context); }
int SDL_RenderClear(SDL_Renderer* renderer) { return Forward<SDL_RenderClear>("SDL_RenderClear", renderer); }
// Without indices the vertices are taken in order, three to a triangle; with them, numIndices
// counts corners, so a quad of 4 vertices needs 6.
int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int numVertices,
                       const int* indices, int numIndices) {
    return Forward<SDL_RenderGeometry>("SDL_RenderGeometry", renderer, texture, vertices, numVertices, indices,
                                       numIndices);
}
int SDL_GetRendererInfo(SDL_Renderer* renderer, SDL_RendererInfo* info) {
    return Forward<SDL_GetRendererInfo>("SDL_GetRendererInfo", renderer, info);
}
int SDL_GL_BindTexture(SDL_Texture* texture, float* texw, float* texh) {
    return Forward<SDL_GL_BindTexture>("SDL_GL_BindTexture", texture, texw, texh);
}
SDL_bool SDL_GL_ExtensionSupported(const char* extension) {
    return Forward<SDL_GL_ExtensionSupported>("SDL_GL_ExtensionSupported", extension);
}
void* SDL_GL_GetProcAddress(const char* proc) { return Forward<SDL_GL_GetProcAddress>("SDL_GL_GetProcAddress", proc); }
// Takes effect when a window or context is created, so it has to precede SDL_CreateWindow.
int SDL_GL_SetAttribute(SDL_GLattr attr, int value) {
    return Forward<SDL_GL_SetAttribute>("SDL_GL_SetAttribute", attr, value);
}
int SDL_GL_UnbindTexture(SDL_Texture* texture) {
    return Forward<SDL_GL_UnbindTexture>("SDL_GL_UnbindTexture", texture);
}
// SDL collects its draw calls, so they must be flushed before direct OpenGL calls, or the two can
// reach the driver out of order.
int SDL_RenderFlush(SDL_Renderer* renderer) { return Forward<SDL_RenderFlush>("SDL_RenderFlush", renderer); }
// An empty rectangle can mean no clipping or clipping everything away; SDL_RenderIsClipEnabled
// tells the two apart.
void SDL_RenderGetClipRect(SDL_Renderer* renderer, SDL_Rect* rect) {
    return Forward<SDL_RenderGetClipRect>("SDL_RenderGetClipRect", renderer, rect);
}
SDL_bool SDL_RenderIsClipEnabled(SDL_Renderer* renderer) {
    return Forward<SDL_RenderIsClipEnabled>("SDL_RenderIsClipEnabled", renderer);
}
// The back buffer's content is not kept, so the next frame is drawn afresh, and
// SDL_RenderReadPixels has to come before this call.
void SDL_RenderPresent(SDL_Renderer* renderer) { return Forward<SDL_RenderPresent>("SDL_RenderPresent", renderer); }
int SDL_RenderReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch) {
    return Forward<SDL_RenderReadPixels>("SDL_RenderReadPixels", renderer, rect, format, pixels, pitch);
}
int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    return Forward<SDL_RenderSetClipRect>("SDL_RenderSetClipRect", renderer, rect);
}
int SDL_RenderSetVSync(SDL_Renderer* renderer, int vsync) {
    return Forward<SDL_RenderSetVSync>("SDL_RenderSetVSync", renderer, vsync);
}
SDL_bool SDL_ResetHint(const char* name) { return Forward<SDL_ResetHint>("SDL_ResetHint", name); }
int SDL_SetClipboardText(const char* text) { return Forward<SDL_SetClipboardText>("SDL_SetClipboardText", text); }
// Yields to an environment variable of the same name and to a hint set at a higher priority, and
// then returns SDL_FALSE; SDL_SetHintWithPriority with SDL_HINT_OVERRIDE gets past both.
SDL_bool SDL_SetHint(const char* name, const char* value) { return Forward<SDL_SetHint>("SDL_SetHint", name, value); }
SDL_bool SDL_SetHintWithPriority(const char* name, const char* value, SDL_HintPriority priority) {
    return Forward<SDL_SetHintWithPriority>("SDL_SetHintWithPriority", name, value, priority);
}
int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode blendMode) {
    return Forward<SDL_SetRenderDrawBlendMode>("SDL_SetRenderDrawBlendMode", renderer, blendMode);
}
int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    return Forward<SDL_SetRenderDrawColor>("SDL_SetRenderDrawColor", renderer, r, g, b, a);
}
int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
    return Forward<SDL_SetRenderTarget>("SDL_SetRenderTarget", renderer, texture);
}
void SDL_SetTextInputRect(const SDL_Rect* rect) { return Forward<SDL_SetTextInputRect>("SDL_SetTextInputRect", rect); }
int SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode blendMode) {
    return Forward<SDL_SetTextureBlendMode>("SDL_SetTextureBlendMode", texture, blendMode);
}
int SDL_SetTextureScaleMode(SDL_Texture* texture, SDL_ScaleMode scaleMode) {
    return Forward<SDL_SetTextureScaleMode>("SDL_SetTextureScaleMode", texture, scaleMode);
}
int SDL_SetWindowFullscreen(SDL_Window* window, Uint32 flags) {
    return Forward<SDL_SetWindowFullscreen>("SDL_SetWindowFullscreen", window, flags);
}
void SDL_SetWindowMinimumSize(SDL_Window* window, int minW, int minH) {
    return Forward<SDL_SetWindowMinimumSize>("SDL_SetWindowMinimumSize", window, minW, minH);
}
void SDL_SetWindowSize(SDL_Window* window, int w, int h) {
    return Forward<SDL_SetWindowSize>("SDL_SetWindowSize", window, w, h);
}
void SDL_StartTextInput() { return Forward<SDL_StartTextInput>("SDL_StartTextInput"); }
void SDL_StopTextInput() { return Forward<SDL_StopTextInput>("SDL_StopTextInput"); }
int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    return Forward<SDL_UpdateTexture>("SDL_UpdateTexture", texture, rect, pixels, pitch);
}
// Nothing was started in a library that was never mapped, and asking must not map it.
Uint32 SDL_WasInit(Uint32 flags) { return mapped ? Forward<SDL_WasInit>("SDL_WasInit", flags) : 0; }
// Memory that SDL allocated, such as clipboard text, must come back through here, because SDL's
// allocator need not be the C library's.
void SDL_free(void* mem) { return Forward<SDL_free>("SDL_free", mem); }
// The text belongs to the environment and must not be passed to SDL_free.
char* SDL_getenv(const char* name) { return Forward<SDL_getenv>("SDL_getenv", name); }

}  // extern "C"
