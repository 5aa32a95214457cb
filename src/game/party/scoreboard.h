#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/animals.h"

namespace tarnwick {

class Animator;
class PlayerScore;

/// A plain board that shows each score as a row of ticked boxes. Players count from 0; one without a row is ignored.
class Scoreboard : public Component {
public:
    Template playerScorePrefab;
    /// In its own space.
    std::vector<Vec2> scorePositions;
    // Indexed by the animal's number less 1.
    std::vector<Sprite> nameSprites;
    std::vector<Sprite> iconSprites;

    std::vector<Ref<PlayerScore>> scores;

    void SetPlayerCount(int players);
    void SetPlayerCharacter(int player, Animals character);
    void SetMaxScore(int score);
    void Show();
    void Hide();

private:
    void Awake() override;
    void Start() override;
    Ref<PlayerScore> Row(int player) const;
    void EnableSprites(bool enabled);

    Ref<Animator> anim;
    bool showing = false;
};

}  // namespace tarnwick
