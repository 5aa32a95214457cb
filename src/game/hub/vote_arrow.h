#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Animator;
class Character;
class LevelPortal;
class SpriteRenderer;

/// One of a portal's arrows: it lights up in the colour of the character who holds it.
class VoteArrow : public Component {
public:
    enum class LightState { OFF, SOLID, FLASHING };

    Ref<Animator> animator;       // bool "Enabled"
    Ref<Animator> lightAnimator;  // int "LightState"
    bool voteLocked = false;
    bool tempDisabled = false;
    bool buttonPressed = false;
    LightState lightState = LightState::OFF;
    /// Kept after the character steps off.
    Ref<Character> lastCharacterSelected;
    Ref<SpriteRenderer> arrowSr, darkLightsSr;
    Ref<LevelPortal> levelPortal;

    bool ChrPresent() const { return chrPresent; }
    void CharacterPresent();
    void CharacterLeft();
    void SetColor(Color arrow, Color darkLights);
    /// Shown while it is held and its holder stands, or while its vote is locked.
    bool ShowsActive() const;

private:
    void Start() override;
    void Update() override;

    bool chrPresent = false;
};

}  // namespace tarnwick
