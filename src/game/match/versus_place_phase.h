#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "game/core/net_enums.h"

namespace tarnwick {

class Cursor;
class GameEvent;
class GamePlayer;
class Placeable;
class VersusControl;
struct MsgPiecePlaced;

/// The building of a versus round. Every machine counts the placements that the host echoes, and brings out its own
/// players' cursors; the host alone keeps the time, opens the next box and starts the run once every piece has
/// settled. Players who take turns build one at a time.
class VersusPlacePhase {
public:
    explicit VersusPlacePhase(VersusControl& match) : m(match) {}

    /// The round's first frame of the phase, after the match's own.
    void Enter();
    /// One frame of the phase.
    void Step();
    /// While the players pick: the picking time, and a placement each for what they take.
    void StartPicking();
    /// Null for a number that no player can have.
    int* PlacementsOf(int networkNumber);
    int PlacementsLeft(int networkNumber) const;
    bool PlayersLeftToPlace() const;
    /// In a hot-seat match, the turn order of the one who builds now or built last, and who also runs last.
    int LastToBuild() const { return lastToBuild; }
    /// After a player has left.
    void KeepLastToBuildAmong(int players) { lastToBuild = std::min(lastToBuild, players - 1); }
    void HidePlacementMessage() const;
    void OnPlacementEvent(const GameEvent& e);

    // What the match's calls run.
    void OnSetupPlacementCursors(bool waitForForcedPieces);
    void OnShowPlacementWarning(float time, bool showText);
    void OnShowTopTimeText(float time);
    void OnPlacementTimerDone();
    void OnRemoveUnplacedObjects();

private:
    void StartCreativePlacement();
    void StartPartyPlacement();
    void GiveEverybodyPlacements(int count);
    void ShowPlacementsLeft(int networkNumber);
    float PickingTime() const;
    void RestartPlacementTimer(float seconds);
    void BringOutCursor(Cursor& cursor, Vec3 position);
    Vec3 CursorSpot(int index, int count) const;
    void BringOutNextBuilder();
    Routine WaitForForcedPiecesAndSetupCursors();
    void SetupPlacementCursors();
    void RunPlacementTimer();
    void OfferNextBox();
    void FinishPlacement();
    bool AreAllPiecesReady() const;
    Routine ChangeToPlayPhaseDelayed();
    void OnPlacementEchoed(const MsgPiecePlaced& message);
    void OnPlacementSkipped(int networkNumber);
    void OnHeldPieceDestroyed(int networkNumber);
    void OnRemainingPlacementsChanged(int playerNumber);
    void PutAwayCursor(int networkNumber);

    VersusControl& m;
    /// The players hold their pieces; false while they pick.
    bool placeStarted = false;
    /// By network number, from 1 at index 0.
    std::array<int, kLobbySlots> remainingPlacements{};
    std::vector<Ref<Placeable>> placedThisRound;
    float placementTimer = 0;
    float showTopTimer = 1;
    bool showingPlacementWarning = false;
    bool piecesRemoved = false;
    float forcePlacePhaseContinueTimer = 0;
    bool changingToPlayPhase = false;
    int lastToBuild = 0;
};

}  // namespace tarnwick
