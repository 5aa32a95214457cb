#pragma once

#include <string>

#include "engine/core/resets.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Six sounds for an animation's events to call.
class AnimationTriggersSound : public Component {
public:
    std::string EventName, EventNameB, EventNameC, EventNameD, EventNameE, EventNameF;
    /// Where each is heard; without one, on this object.
    Ref<GameObject> Go, GoB, GoC, GoD, GoE, GoF;
    bool playSoundAsParent = false;
    float SuppressSoundsAfterLoadForSeconds = 0;
    /// Only one request is ever heard.
    bool SoundToggle = false;

    virtual void playSound() { Play(EventName, Go); }
    void playSoundB() { Play(EventNameB, GoB); }
    void playSoundC() { Play(EventNameC, GoC); }
    void playSoundD() { Play(EventNameD, GoD); }
    void playSoundE() { Play(EventNameE, GoE); }
    void playSoundF() { Play(EventNameF, GoF); }

private:
    /// An animator's first events come as it starts.
    int ExecutionOrder() const override { return kEarly; }
    void Start() override;
    void Play(const std::string& eventName, Ref<GameObject> on);

    bool canPlaySounds = false;
    bool FirstSoundPlayed = false;
};

/// For props that stand in crowds: after the first sound of one, all of them keep quiet for a while.
class AnimationTriggersSoundLimited : public AnimationTriggersSound {
public:
    bool limitRecurrence = false;
    float doNotPlayTime = 0;

    void playSound() override;

private:
    /// A time and not a flag, which would stay set if its setter went with the scene.
    static inline double quietUntil = 0;
    // Game time, which a new engine starts again.
    static inline const bool forgetsQuiet = Resets::Add(Resets::Engine, [] { quietUntil = 0; });
};

}  // namespace tarnwick
