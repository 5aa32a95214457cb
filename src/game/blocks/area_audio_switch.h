#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

/// Starts a level's ambience, and changes it for as long as any character is within its trigger.
class AreaAudioSwitch : public Component {
public:
    std::string intialAudioEvent;
    std::string areaAudioEvent;

    bool AudioUnderground() const { return audioInArea; }
    void SetAudioUnderground(bool inside);

private:
    void Start() override;
    void FixedUpdate() override { SetAudioUnderground(std::exchange(characterInside, false)); }
    void OnTriggerStay(Collider& other) override;

    bool characterInside = false;
    bool audioInArea = false;
};

}  // namespace tarnwick
