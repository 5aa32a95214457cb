#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Animator;
class Level;
class SpriteRenderer;

/// Lights up the start area that is in use.
class LevelStartIndicator : public Component {
public:
    Ref<SpriteRenderer> glowingLight;
    Ref<GameObject> startZoneTextBox;
    Ref<Animator> lightAnimator;

    void Show() { Light(true); }
    void Hide() { Light(false); }

private:
    void Light(bool on);
};

/// One of a level's several start areas. Its markers mean what Level's do.
class LevelStartInfo : public Component {
public:
    Ref<GameObject> startPoint, startPoint2;
    std::vector<Ref<GameObject>> spectatorStart;
    Ref<GameObject> spectatorStartParent;
    Ref<GameObject> cursorSpawnPoint;
    Ref<LevelStartIndicator> indicator;

    void ApplyToLevel(Level& level) const;
    void Hide() const { indicator->Hide(); }
};

/// Moves the start of the Level on its object to the next area in each round.
class LevelStartSwitcher : public Component, public IGameEventListener {
public:
    std::vector<Ref<LevelStartInfo>> levelStarts;

    void OnSequenceChange();
    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;

    int phaseCounter = 0;
    Ref<Level> currentLevel;
};

}  // namespace tarnwick
