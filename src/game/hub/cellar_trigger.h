#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// The cellar under the tree house. While a player's character is in it, the earth in front fades away (`alpha`) and
/// the cellar is heard clearly; once everybody has left, it is muffled again.
class CellarTrigger : public Component {
public:
    /// How far the cellar is revealed: 0 hidden behind the earth, 1 open.
    float alpha = 0;
    float revealSeconds = 0.45f;

    bool AudioUnderground() const { return audioUnderGround; }
    void SetAudioUnderground(bool value);

private:
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerStay(Collider& other) override;

    bool characterInside = false;
    /// Someone was inside during the last physics step.
    bool audioUnderGround = false;
};

}  // namespace tarnwick
