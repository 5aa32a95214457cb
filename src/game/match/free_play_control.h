#pragma once

#include <vector>

#include "game/match/game_control.h"

namespace tarnwick {

class Character;
class GamePlayer;
class Placeable;
class Player;

/// Runs free play: no rounds and no points. Each player switches on their own between building (the cursor is out, the
/// animal away) and running, and pieces can be placed, moved and taken away at any time.
///
/// The match's phase, which decides whether the level's pieces move, follows the switches: a switch to building puts
/// every machine into PLACE at once, and a switch to running puts the runner's own machine into PLAY at once. The host,
/// which every client follows, enters PLAY when one of its own players runs, or once nobody builds any more. An animal
/// that dies or reaches the goal starts again.
class FreePlayControl : public GameControl {
public:
    /// Pieces whose placement arrived since the match last entered PLAY; one still held keeps the host in PLACE.
    std::vector<Ref<Placeable>> placedThisPhase;
    /// The phase that the players' switches ask for; only the host's is acted on.
    GamePhase tentativePhase = GamePhase::NONE;

    void HandleEvent(GameEvent& e) override;

protected:
    void Update() override;
    void ChangeListener(bool adding) override;
    void SetupStart(GameMode mode) override;
    void DoStart() override;
    void ToPlaceMode() override;
    void ToPlayMode() override;
    void AfterAFixedUpdate() override;
    void SendEndAnalytics() override;

private:
    Vec3 CursorSpot(int turn, int count) const;
    void RespawnTheDead();
    /// On the host.
    void ApplySwitchingRule();
    bool EveryoneReported(GamePhase leaving) const;
    bool FreshPiecesSettled() const;
    void OnPlayerSwitch(int networkNumber, GamePhase phase);
    void SwitchToPlay(GamePlayer& player);
    void SwitchToPlace(GamePlayer& player);
    void FrameTheBuilding();
    /// The on-screen controls belong to the one local player who plays with them.
    void FitTouchControls() const;
    void OnPlayerRemoved(int networkNumber);
    void OnMessage(GameEvent& e);
    void OnPieceLanded(Placeable& piece);

    void ResetCharacter(Ref<Character> character, bool sendEvent);
    Routine ResetCharacterSteps(Ref<Character> character, bool sendEvent);
    Routine CelebrateThenRestart(int networkNumber);
    Routine EnablePlacedNextStep();
    static void Puff(Vec3 at, float scale = 1);
};

}  // namespace tarnwick
