/*
 * Queues acts with their due times and runs them from the front, so an act due at 0.9 s still
 * waits behind an earlier one due at 1.0 s.
 */
#include "game/character/copy_delay.h"

namespace tarnwick {

void CopyDelay::Later(double now, double delay, std::function<void()> act) {
    pending.push_back({now + delay, std::move(act)});
}

void CopyDelay::NoteMove(Move latest, double now, double delay) {
    if (!newest) {
        newest = shown = latest;
    } else if (latest != *newest) {
        newest = latest;
        // The act holds a bare pointer to this object, which therefore must not be moved or copied
        // away while acts wait.
        Later(now, delay, [this, latest] { shown = latest; });
    }
}

void CopyDelay::RunDue(double now) {
    while (!pending.empty() && pending.front().due <= now) {
        const std::function<void()> act = std::move(pending.front().act);
        // Taken off before it runs, so that an act may itself call Later or RunDue without being
        // run twice.
        pending.pop_front();
        act();
    }
}

}  // namespace tarnwick
