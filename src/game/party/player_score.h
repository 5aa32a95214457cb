#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tarnwick {

class Checkbox;
class SpriteRenderer;

/// One row of the plain board.
class PlayerScore : public Component {
public:
    Template checkboxPrefab;
    float spacing = 1;
    Ref<SpriteRenderer> icon;
    Ref<SpriteRenderer> name;

    int scoreLimit = 5;
    std::vector<Ref<Checkbox>> checkboxes;

    /// Makes the boxes.
    void SetMaxScore(int maxScore);
    void IncrementScore(int amount);
    /// A score that the row cannot show is ignored.
    void SetScore(int value);
    int GetScore() const { return score; }
    void Show();
    void Hide();

private:
    int score = 0;
};

}  // namespace tarnwick
