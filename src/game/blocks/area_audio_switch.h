#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/blocks/visitors.h"

namespace tarnwick {

/// Starts a level's ambience, and changes it for as long as any character is within its trigger.
class AreaAudioSwitch : public Component {
public:
    std::string initialAudioEvent;
    std::string areaAudioEvent;

    bool AudioUnderground() const { return audioInArea; }
    void SetAudioUnderground(bool inside);

private:
    void Start() override;
    void FixedUpdate() override { SetAudioUnderground(std::exchange(characterInside, false)); }
    void Awake() override { SetHearing(ContactPhase::Stay, false); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool characterInside = false;
    /// Only characters count, and the level's pieces overlap it all the while.
    Visitors characters;
    bool audioInArea = false;
};

}  // namespace tarnwick
