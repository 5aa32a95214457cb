#pragma once

#include "game/save/stat_reader.h"

namespace tarnwick {

/// A guess at what the main save unlocks next, shown again every interval.
class StatsNextUnlock : public StatReader {
public:
    /// Seconds of game time.
    float updateInterval = 1;

    std::string GetValue() const override;

protected:
    void Start() override;

private:
    Routine Refresh();
};

}  // namespace tarnwick
