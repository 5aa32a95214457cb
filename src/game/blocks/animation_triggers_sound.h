#pragma once

#include <string>

#include "engine/core/resets.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Six sounds for an animation's events to call.
class AnimationTriggersSound : public Component {
public:
    std::string eventName, eventNameB, eventNameC, eventNameD, eventNameE, eventNameF;
    /// Where each is heard; without one, on this object.
    Ref<GameObject> go, goB, goC, goD, goE, goF;
    bool playSoundAsParent = false;
    float suppressSoundsAfterLoadForSeconds = 0;
    /// Only one request is ever heard.
    bool soundToggle = false;

    virtual void PlaySound() { Play(eventName, go); }

private:
    /// An animator's first events come as it starts.
    int ExecutionOrder() const override { return kEarly; }
    void Start() override;
    void Play(const std::string& eventName, Ref<GameObject> on);

    bool canPlaySounds = false;
    bool firstSoundPlayed = false;
};

/// For props that stand in crowds: after the first sound of one, all of them keep quiet for a while.
class AnimationTriggersSoundLimited : public AnimationTriggersSound {
public:
    bool limitRecurrence = false;
    float doNotPlayTime = 0;

    void PlaySound() override;

private:
    /// A time and not a flag, which would stay set if its setter went with the scene.
    static inline double quietUntil = 0;
    // Game time, which a new engine starts again.
    static inline const bool forgetsQuiet = Resets::Add(Resets::Engine, [] { quietUntil = 0; });
};

}  // namespace tarnwick
