#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Character;

/// Plays a sound when a character, alive or not, enters a trap's kill zone.
class HazardKillSound : public Component {
public:
    std::string eventName;
    bool useCharacterGameObject = false;

    void PlaySound(Character& character);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarnwick
