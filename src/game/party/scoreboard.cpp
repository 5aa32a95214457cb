/*
 * Drives a board whose rows are created on demand, one per player, at preset positions.
 * SetPlayerCount has to come first, because the character, maximum and show calls work on the rows
 * it creates. Show and Hide share the showing flag, so a repeated call neither restarts the
 * animation nor posts the sound again.
 */
#include "game/party/scoreboard.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/render/sprite_renderer.h"
#include "game/party/player_score.h"

namespace tarnwick {

void Scoreboard::Awake() {
    anim = GetComponent<Animator>();
    anim->SetBool("OnScreen", false);
}

void Scoreboard::Start() {
    // A Show that came before Start has already enabled the sprites, and hiding them here would
    // blank an open board.
    if (showing) return;
    EnableSprites(false);
    for (const auto& row : scores) row->Hide();
}

void Scoreboard::EnableSprites(bool enabled) {
    for (const auto& sprite : GetComponentsInChildren<SpriteRenderer>()) sprite->SetEnabled(enabled);
}

Ref<PlayerScore> Scoreboard::Row(int player) const {
    return player >= 0 && player < Count(scores) ? scores[player] : nullptr;
}

void Scoreboard::SetPlayerCount(int players) {
    if (players < 1 || players > Count(scorePositions)) {
        Log::Error("ScoreBoard.SetPlayerCount: invalid number of players: {}", players);
        return;
    }
    scores.clear();
    for (int i = 0; i < players; ++i) {
        scores.emplace_back(Instantiate<PlayerScore>(playerScorePrefab, SceneObject()));
        scores.back()->SceneObject().SetLocalPosition(scorePositions[i]);
    }
}

void Scoreboard::SetPlayerCharacter(int player, Animals character) {
    const auto row = Row(player);
    if (!row) return;
    // Animals are numbered from 1 and the sprite lists from 0, so animal 3 uses entry 2. The
    // checked at() throws for a number outside the lists.
    const int index = static_cast<int>(character) - 1;
    row->icon->sprite = iconSprites.at(index);
    row->name->sprite = nameSprites.at(index);
}

void Scoreboard::SetMaxScore(int score) {
    for (const auto& row : scores) row->SetMaxScore(score);
}

void Scoreboard::Show() {
    if (std::exchange(showing, true)) return;
    // Rows are children of the board, so this reaches their sprites too. It runs before their own
    // Show, which therefore has the last word.
    EnableSprites(true);
    for (const auto& row : scores) row->Show();
    anim->SetBool("OnScreen", true);
    Audio::PostEvent("UI_InGame_ResultSheet_Open", SceneObject());
}

void Scoreboard::Hide() {
    if (!std::exchange(showing, false)) return;
    anim->SetBool("OnScreen", false);
    Audio::PostEvent("UI_InGame_ResultSheet_Close", SceneObject());
}

}  // namespace tarnwick
