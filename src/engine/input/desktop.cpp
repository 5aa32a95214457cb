/*
 * Passes clipboard and link requests to SDL, with substitutes for running without a window or a
 * browser.
 */
#include "engine/input/desktop.h"

#include <SDL.h>

#include <memory>

#include "engine/core/log.h"

namespace tarnwick {
namespace {

std::string clipboardWithoutWindow;
std::function<bool(const std::string&)> urlOpener;

}  // namespace

void Desktop::SetClipboardText(const std::string& text) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // SDL's clipboard needs its video subsystem; without it the text is kept here, so that a
        // copy can still be pasted within the program.
        clipboardWithoutWindow = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Could not copy to the clipboard: {}", SDL_GetError());
    }
}

std::string Desktop::ClipboardText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return clipboardWithoutWindow;
    // SDL allocates the text, so SDL_free has to release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool Desktop::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("Not a web link: {}", url);
        return false;
    }
    return urlOpener ? urlOpener(url) : SDL_OpenURL(url.c_str()) == 0;
}

void Desktop::SetUrlOpener(std::function<bool(const std::string&)> opener) { urlOpener = std::move(opener); }

}  // namespace tarnwick
