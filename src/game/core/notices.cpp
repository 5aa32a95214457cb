/*
 * Forwards notices to one registered display function, held in a file-local pointer that starts
 * null.
 */
#include "game/core/notices.h"

#include "engine/core/log.h"
#include "engine/core/resets.h"

namespace tarnwick {
namespace {

Notices::Display display = nullptr;
// An engine reset drops the display, so SetDisplay has to run again before the next notice.
const bool forgetsDisplay = Resets::Add(Resets::Engine, [] { display = nullptr; });

}  // namespace

void Notices::Show(std::string_view text, float duration, Priority priority, bool tieToCurrentScene) {
    if (!display) return Log::Error("UserMessageInstance is null!");
    display(text, duration, priority, tieToCurrentScene);
}

void Notices::SetDisplay(Display show) { display = show; }

}  // namespace tarnwick
