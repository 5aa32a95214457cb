/*
 * Shows a score as a row of checkboxes; SetMaxScore has to build the boxes before SetScore has any
 * to tick.
 */
#include "game/party/player_score.h"

#include "engine/core/collections.h"
#include "game/party/checkbox.h"

namespace tarnwick {

void PlayerScore::SetMaxScore(int maxScore) {
    scoreLimit = maxScore;
    checkboxes.clear();
    for (int i = 0; i < maxScore; ++i) {
        checkboxes.emplace_back(Instantiate<Checkbox>(checkboxPrefab, SceneObject()));
        checkboxes.back()->SceneObject().SetLocalPosition(Vec2(spacing * static_cast<float>(i), 0));
    }
}

// The sum is clamped before SetScore sees it, so going past the end fills the row instead of being
// ignored: at 3 of 5, adding 4 gives 5.
void PlayerScore::IncrementScore(int amount) { SetScore(Clamp(score + amount, 0, scoreLimit)); }

void PlayerScore::SetScore(int value) {
    if (value < 0 || value > scoreLimit) return;
    score = value;
    for (int i = 0; i < Count(checkboxes); ++i) checkboxes[i]->SetChecked(i < score);
}

void PlayerScore::Show() {
    for (const auto& box : checkboxes) box->Show();
}

void PlayerScore::Hide() {
    for (const auto& box : checkboxes) box->Hide();
}

}  // namespace tarnwick
