#include "game/party/player_score.h"

#include "engine/core/collections.h"
#include "game/party/checkbox.h"

namespace tarnwick {

void PlayerScore::SetMaxScore(int maxScore) {
    MaxScore = maxScore;
    Checkboxes.clear();
    for (int i = 0; i < maxScore; ++i) {
        Checkboxes.emplace_back(Instantiate<Checkbox>(CheckboxPrefab, SceneObject()));
        Checkboxes.back()->SceneObject().SetLocalPosition(Vec2(Spacing * static_cast<float>(i), 0));
    }
}

void PlayerScore::IncrementScore(int amount) { SetScore(Clamp(score + amount, 0, MaxScore)); }

void PlayerScore::SetScore(int value) {
    if (value < 0 || value > MaxScore) return;
    score = value;
    for (int i = 0; i < Count(Checkboxes); ++i) Checkboxes[i]->SetChecked(i < score);
}

void PlayerScore::Show() {
    for (const auto& box : Checkboxes) box->Show();
}

void PlayerScore::Hide() {
    for (const auto& box : Checkboxes) box->Hide();
}

}  // namespace tarnwick
