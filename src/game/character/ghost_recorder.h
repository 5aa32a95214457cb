#pragma once

#include "engine/scene/component.h"
#include "game/character/ghost_data.h"

namespace tarnwick {

class Character;

/// Records a character's run in real time, for another character to replay. A point is stored when the character has
/// come far enough, or when something about its looks has changed.
class GhostRecorder : public Component {
public:
    float maxGhostDistance = 1;

    /// Empties the recording.
    void TrackCharacter(Character& character);
    void StartTracking(Character& character);
    void StartTracking();
    /// Starts the recording over from where the character is.
    void Reset();
    /// Notes the animal, its outfits and its player's name again.
    void UpdateCharacter();

private:
    void Update() override;
    void Store(GhostData::GhostDataPoint point);

    Ref<Character> trackedChar;
    GhostData ghostData;
    OrderedMap<GhostData::GhostEvent, GhostData::Value> previousValues;
    bool tracking = false;
    bool paused = false;
    double timeOffset = 0;  // the real time of the recording's start, moved on by pauses
    double pauseTime = 0;
};

}  // namespace tarnwick
