/*
 * Sets the tracker's static followPlay hook, which makes a StatCounter for the tracker and gives
 * the caller ownership.
 */
#include "content/save/stat_counting.h"

#include <memory>

#include "game/save/stat_tracker.h"
#include "game/stats/stat_counter.h"

namespace tarnwick {

void InstallStatCounting() {
    StatTracker::followPlay = [](StatTracker& tracker) -> std::unique_ptr<Object> {
        return std::make_unique<StatCounter>(tracker);
    };
}

}  // namespace tarnwick
