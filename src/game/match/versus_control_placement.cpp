// The placement phase. Every machine counts the placements that the host echoes; the host alone keeps the time, opens
// the next box and starts the run.

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/blocks/level.h"
#include "game/blocks/placeable.h"
#include "game/character/character.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/cursors/piece_placement_cursor.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/input/zoom_camera.h"
#include "game/match/lives_display_controller.h"
#include "game/match/placement_ending_message.h"
#include "game/match/ready_message.h"
#include "game/match/versus_control.h"
#include "game/net/game_player.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

// Null for a missing player as well as for one whose cursor is of another kind, so callers need
// just the one test.
Ref<PiecePlacementCursor> BuildingCursorOf(Ref<GamePlayer> player) {
    return player ? player->CursorInstance.As<PiecePlacementCursor>() : nullptr;
}

// A cursor may still point at a piece that has been set down; the test of `placed` keeps such a
// piece from counting as one in hand.
bool HoldsFreshPiece(const GamePlayer& player) {
    const auto cursor = player.CursorInstance.As<PiecePlacementCursor>();
    return cursor && cursor->Piece && !cursor->Piece->placed;
}

// A skip names the player but no piece. OnPlacementEvent counts a MsgPiecePlaced as a placement
// only when its PieceID is not 0.
void SendPlacementSkip(int networkNumber) { SendToHost(MsgPiecePlaced{.PlayerNumber = networkNumber}); }

}  // namespace

// Entering the phase

void VersusControl::ToPlaceMode() {
    // Leaves before anything is reset, so a call made while players are awaited neither advances
    // roundNumber nor restarts the timer.
    if (waitingForPlayers) return;
    // Phase is read before the base class runs, so that the sound marks a real change into this
    // phase and not a repeated call.
    if (Phase != GamePhase::PLACE) PlaySound("Construction_Phase");
    GameControl::ToPlaceMode();

    const RoomRules& rules = RoomRules::Instance();
    for (const auto& player : Players()) {
        if (player->CharacterInstance && player->IsLocalPlayer()) player->CharacterInstance->Disable();
    }
    if (livesDisplayController && rules.respawnMode != RespawnMode::Off) livesDisplayController->OnStartNewRound();
    MainCamera->ClearTargets();

    // Raised before UpdateIntensity and the check for round 1 below, since both read the new
    // number.
    ++roundNumber;
    PlacedThisRound.clear();
    placeStarted = false;
    piecesRemoved = false;
    // FinishPlacement counts this upwards. Left over from the last round, it would use up the
    // patience of this one early.
    forcePlacePhaseContinueTimer = 0;
    // This first span is for picking from the box; SetupPlacementCursors starts a new one for
    // building. Creative mode has no box, so there this span is the building time.
    RestartPlacementTimer(PickingTime());
    if (HasAuthority()) ShuffleStartPosition();
    if (rules.gameMode == GameMode::PARTY) {
        StartPartyPlacement();
    } else {
        StartCreativePlacement();
    }

    UpdateIntensity();
    if (roundNumber == 1 && (Modifiers::Instance().AppliedAndNonDefault() || rules.HaveNonDefaultRules())) {
        GameEventManager::SendEvent(ModifiersChangedEvent(TabletRule::None));
    }
}

void VersusControl::StartPartyPlacement() {
    const RoomRules& rules = RoomRules::Instance();
    // TwoPlayers also holds for a single player, as the test is "at most 2".
    const bool doubled = rules.DoublePartyBox == DoublePartyBox::Always ||
                         (rules.DoublePartyBox == DoublePartyBox::TwoPlayers && Count(Players()) <= 2);
    // With a tuning value of 1, a doubled round has 2 boxes. SetupPlacementCursors takes one off
    // after each, and DoPlaceMode offers another while any remain.
    remainingPartyBoxes = GameTuning::Instance().PartyBoxesPerRound * (doubled ? 2 : 1);
    IsSecondBox = false;
    if (rules.partyBoxMode == PartyBoxMode::Standard) {
        showPartyBox();
    } else if (rules.partyBoxMode == PartyBoxMode::AutoRandom) {
        ForceSelectRandomBlocks();
    } else {
        // With neither boxes nor placements to wait for, DoPlaceMode goes straight on to
        // FinishPlacement.
        remainingPartyBoxes = 0;
        GiveEverybodyPlacements(0);
    }
}

void VersusControl::StartCreativePlacement() {
    const int pieces = RoomRules::Instance().CreativePiecesPerRound;
    remainingPartyBoxes = 0;
    GiveEverybodyPlacements(pieces);
    // There is no box to close, so building counts as started at once. When the timer runs out,
    // RunPlacementTimer therefore has the unplaced pieces removed.
    placeStarted = true;

    const PlayerList players = Players();
    for (const auto& player : players) {
        if (pieces >= 2) ShowPlacementsLeft(player->networkNumber);
        // Players who share a machine get no cursor here; BringOutNextBuilder brings them out
        // singly, below.
        if (IsHotSeat() || !player->CursorInstance) continue;
        BringOutCursor(*player->CursorInstance, CursorSpot(player->TurnOrder, Count(players)));
    }
    if (IsHotSeat()) BringOutNextBuilder();
}

// Builds one digit per player and shuffles them: three players give "123", which may become "312".
// LineUpAtStart turns each digit back into a slot by subtracting '1'. The scheme holds for up to
// nine players, as each slot takes a single character.
void VersusControl::ShuffleStartPosition() {
    std::string slots;
    for (int slot = 1; slot <= Count(Players()); ++slot) slots += static_cast<char>('0' + slot);
    Random::Shuffle(slots);
    RandomStartPositionString = slots;
}

void VersusControl::UpdateIntensity() {
    const RoomRules& rules = RoomRules::Instance();
    // Both sides are made floats first, or the division would drop the fraction and give 0 until
    // the maximum was reached.
    const float lead = static_cast<float>(currentWinningScore()) / static_cast<float>(rules.MaxScore());
    GameIntensityLevel = lead;
    // Progress through the match replaces the lead until the lead passes 0.8. With a best score of
    // 10 out of 25 the lead is 0.4, so in round 6 of 12 the level becomes 0.5.
    if (lead <= 0.8f && rules.gameLimitType == GameLimitType::ROUNDS) {
        GameIntensityLevel = static_cast<float>(roundNumber) / static_cast<float>(rules.MaxRounds());
    } else if (lead <= 0.8f && rules.gameLimitType == GameLimitType::TIME) {
        GameIntensityLevel = levelTimer / static_cast<float>(rules.MaxTime());
    }
    // Comes on top of either figure, so the level can exceed 1: a lead of 1 with a target
    // difficulty of 0 gives 1.2.
    if (rules.gameMode == GameMode::PARTY) GameIntensityLevel += (1 - CurrentTargetDifficulty) * 0.2f;
}

// Cursors

Vec3 VersusControl::CursorSpot(int index, int count) const {
    // Spreads the cursors on a circle. With a count of 4 the step is 90 degrees, so index 1 stands
    // at 90 and index 4 is back at 0. The step is a whole number of degrees, and count must not be
    // 0.
    const Vec2 offset = Direction(static_cast<float>(index * (360 / count))) * LevelLayout->CursorSpawnRadius;
    return LevelLayout->CursorSpawnPoint->Position() + WithZ(offset, 0);
}

void VersusControl::BringOutCursor(Cursor& cursor, Vec3 position) {
    // Moved before it is enabled, so that it does not come to life at the spot where it was last
    // used.
    cursor.SceneObject().SetPosition(position);
    cursor.Enable();
    MainCamera->AddTarget(cursor);
}

void VersusControl::BringOutNextBuilder() {
    // One who has nothing to place, having picked nothing from the box, is passed over.
    for (std::size_t tries = 0; tries < PlayerQueue.size(); ++tries) {
        const Ref<GamePlayer> builder = HeadOfQueue();
        if (!builder) return;
        // The builder goes to the back as soon as the turn begins, so the head is the next
        // candidate. From A, B, C with nothing left for B, A comes out first; the next call passes
        // over B and brings out C, which leaves A, B, C again.
        RotateQueue();
        if (*PlacementsOf(builder->networkNumber) <= 0) continue;
        Log::Info("Switching hotseat to {}", EnumName(builder->PickedAnimal.Get()));
        // Marks whose turn it is. OnPlacementSkipped and OnRemoveUnplacedObjects compare TurnOrder
        // with it, since the queue head has already moved on.
        lastToBuild = builder->TurnOrder;
        if (builder->CursorInstance) BringOutCursor(*builder->CursorInstance, LevelLayout->CursorSpawnPoint->Position());
        return;
    }
}

void VersusControl::PutAwayCursor(int networkNumber) {
    const auto cursor = BuildingCursorOf(QueuedPlayer(networkNumber));
    if (!cursor) return;
    cursor->Hide();
    MainCamera->RemoveTarget(*cursor);
    // This may have been the last thing the camera followed, in which case it goes over to showing
    // everybody.
    ShowAllUnlessFollowing();
}

void VersusControl::OnSetupPlacementCursors(bool waitForForcedPieces) {
    if (waitForForcedPieces) {
        StartRoutine(WaitForForcedPiecesAndSetupCursors());
    } else {
        SetupPlacementCursors();
    }
}

Routine VersusControl::WaitForForcedPiecesAndSetupCursors() {
    // One who has placed already, on a quicker machine, is not waited for.
    const auto isAwaited = [this](const Ref<GamePlayer>& player) {
        // Holds the routine back while a player still has a placement to make but no unplaced
        // piece in hand. A player without a cursor is left out, or the wait could last for ever.
        return player && player->CursorInstance && *PlacementsOf(player->networkNumber) > 0 && !HoldsFreshPiece(*player);
    };
    while (std::any_of(PlayerQueue.begin(), PlayerQueue.end(), isAwaited)) co_await NextFrame();
    SetupPlacementCursors();
}

// Starts the building that follows a box, whether the players picked their pieces or were handed
// them. It runs when the box closes and at the end of the wait for forced pieces.
void VersusControl::SetupPlacementCursors() {
    if (HasAuthority()) {
        IsSecondBox = true;
        --remainingPartyBoxes;
        // Has to come before the skips sent below: given afterwards, the 1 could overwrite the 0
        // that a skip leaves.
        GiveEverybodyPlacements(1);
    }
    for (const auto& player : Players()) {
        if (!player->CursorInstance) continue;
        if (HoldsFreshPiece(*player) && player->IsLocalPlayer()) {
            // Players who take turns come out one at a time, below.
            if (!IsHotSeat()) BringOutCursor(*player->CursorInstance, CursorSpot(player->networkNumber, kLobbySlots));
        } else if (HoldsFreshPiece(*player)) {
            // A player on another machine is only followed by the camera here; the cursor is
            // brought out where that player is local.
            MainCamera->AddTarget(*player->CursorInstance);
        } else if (player->IsLocalPlayer()) {
            Log::Warning("Placement Cursor has no piece; skipping");
            // Without the skip, the placement just given would stay open and hold up the phase for
            // everybody.
            SendPlacementSkip(player->networkNumber);
        }
    }
    if (IsHotSeat()) BringOutNextBuilder();
    RestartPlacementTimer(RoomRules::Instance().PlaceTime);
    // From here on, a timer that runs out removes unplaced pieces instead of closing the box.
    placeStarted = true;
    piecesRemoved = false;
}

// The host's frame

void VersusControl::DoPlaceMode() {
    if (!HasAuthority()) return;
    readyMessageInstance->Hide(false);
    // The order of the tests is the order of the phase: first placements still open, then boxes
    // still to come, then the end. The timer stands still as soon as nobody has a placement left.
    if (playersLeftToPlace()) {
        if (RoomRules::Instance().UsePlaceTimer) RunPlacementTimer();
    } else if (remainingPartyBoxes >= 1) {
        // The next box waits until the pieces of this one are settled, though the counts may
        // already be at 0.
        if (AreAllPiecesReady()) OfferNextBox();
    } else {
        FinishPlacement();
    }
}

void VersusControl::RunPlacementTimer() {
    const float warnTime = GameTuning::Instance().PlacementWarnTime;
    placementTimer -= Time::UnscaledDelta();
    // The exchange stands last, so the flag is set only inside the window and the warning goes out
    // once per timer. With a warnTime of 5, it goes out when 6 seconds or less remain.
    if (placementTimer > 0 && placementTimer <= warnTime + 1 && !std::exchange(showingPlacementWarning, true)) {
        Log::Info("Sending RPC to show placement warning");
        RpcShowPlacementWarning(warnTime, placeStarted);
    }
    showTopTimer += Time::UnscaledDelta();
    // Sends the time about once a second instead of every frame.
    if (showTopTimer >= 1) {
        showTopTimer = 0;
        RpcShowTopTimeText(placementTimer);
    }

    if (placementTimer > 0) return;
    if (!placeStarted) {
        Log::Info("Sending RPC to close party box");
        // The timer is not restarted here. That happens in SetupPlacementCursors, once the closed
        // box has been reported as a PartyBoxEvent.
        RpcSendPlacementTimerDone();
        showingPlacementWarning = false;
    } else if (!piecesRemoved) {
        // piecesRemoved keeps this from being asked for again after OnRemoveUnplacedObjects has
        // done its work.
        Log::Info("Sending RPC to remove unplaced objects");
        RpcRemoveUnplacedObjects();
    }
}

void VersusControl::OfferNextBox() {
    if (RoomRules::Instance().partyBoxMode == PartyBoxMode::Standard) return RpcShowPartyBox();
    // Everybody is given a placement at once, so that the phase does not end during the delay.
    SetupPartyBoxForRound(false);
    StartRoutine(DelayRpcForceSelectRandomBlocks());
}

// Called every frame once nothing is left to place or offer. It waits for the pieces to settle,
// but no longer than forcePlacePhaseContinueTime, and then starts the change to the run.
void VersusControl::FinishPlacement() {
    forcePlacePhaseContinueTimer += Time::UnscaledDelta();
    const bool outOfPatience = forcePlacePhaseContinueTimer > forcePlacePhaseContinueTime;
    if (!AreAllPiecesReady() && !outOfPatience) return OnShowTopTimeText(forcePlacePhaseContinueTime - forcePlacePhaseContinueTimer);
    // Objects that hold up the phase are waited for even when patience has run out. They are
    // tested first, so that the flag is not set until the change really starts; once set, it keeps
    // later frames from starting a second one.
    if (objectsHoldingUpPlacePhase > 0 || std::exchange(ChangingToPlayPhase, true)) return;

    if (outOfPatience) {
        Log::Info("Game Forced Place Phase to continue with timer.  Clearing all unplaced blocks.  This should not happen."
                  "   If it does happen, requires investigation.");
        // Goes through a copy, so the loop stays valid even if DestroySelf takes the piece off the
        // list.
        for (const auto& piece : std::vector(Placeable::AllPlaceables)) {
            if (!piece || piece->placed) continue;
            Log::Info("Block:{} was unplaced.  Deleting", piece->SceneObject().Name());
            piece->DestroySelf(true, false, true);
        }
    }
    StartRoutine(ChangeToPlayPhaseDelayed());
}

// Pieces that are gone or about to go hold nothing up, and a round without any placement is ready
// at once.
bool VersusControl::AreAllPiecesReady() const {
    return std::all_of(PlacedThisRound.begin(), PlacedThisRound.end(),
                       [](const auto& piece) { return !piece || piece->placed || piece->markedForDestruction; });
}

Routine VersusControl::ChangeToPlayPhaseDelayed() {
    co_await Seconds(0.1f);
    // Cleared before the check for a match that has been left; otherwise FinishPlacement could not
    // start the change in a later match on the same object.
    ChangingToPlayPhase = false;
    if (nextPhase == GamePhase::WAIT) co_return;  // the match has been left meanwhile
    GameEventManager::SendEvent(EndPhaseEvent(GamePhase::PLACE));
    nextPhase = GamePhase::PLAY;
}

// The timer

float VersusControl::PickingTime() const {
    const RoomRules& rules = RoomRules::Instance();
    const bool hurried = rules.gameLimitType == GameLimitType::TIME && lastRounds.lastRoundsMode;
    // The smaller value is taken, so the last rounds can shorten the time but not lengthen it:
    // with 20 seconds normally and 30 for the last rounds, it stays 20.
    return hurried ? std::min(rules.PlaceTime, lastRounds.lastRoundsPlaceTime) : rules.PlaceTime;
}

void VersusControl::RestartPlacementTimer(float seconds) {
    placementTimer = seconds;
    // Allows RunPlacementTimer to send the warning again for the new span.
    showingPlacementWarning = false;
    HidePlacementMessage();
}

void VersusControl::HidePlacementMessage() const {
    if (placementEndingMessageInstance) placementEndingMessageInstance->Hide(false);
}

void VersusControl::OnShowPlacementWarning(float time, bool showText) {
    if (placementEndingMessageInstance) placementEndingMessageInstance->Show(time, showText);
}

void VersusControl::OnShowTopTimeText(float time) {
    // The fraction is cut off, so 4.9 seconds shows as 4.
    if (placementEndingMessageInstance) placementEndingMessageInstance->ShowTopTimeText(static_cast<int>(time));
}

void VersusControl::OnPlacementTimerDone() { GameEventManager::SendEvent(PlacementTimerDoneEvent()); }

void VersusControl::OnRemoveUnplacedObjects() {
    if (piecesRemoved || CleanUpStarted) return;
    OnPlacementTimerDone();

    for (const auto& player : Players()) {
        const auto cursor = BuildingCursorOf(player);
        // By turns, just the current builder runs out of time; those still to come keep their
        // pieces and placements.
        if (!cursor || (IsHotSeat() && player->TurnOrder != lastToBuild)) continue;
        // Destroyed before the count is set to 0. In creative mode the loss of a held piece can
        // itself lower the count, and the 0 that follows settles it either way.
        if (HoldsFreshPiece(*player)) CheckNullAndDestroy(cursor->Piece);
        *PlacementsOf(player->networkNumber) = 0;
        // A hot-seat builder may be in the book, and it is the skip that hands the turn on.
        if (!player->IsLocalPlayer() || !(cursor->Enabled() || IsHotSeat())) continue;
        cursor->SetPiece(nullptr, false, true);
        ShowPlacementsLeft(player->networkNumber);
        Log::Info("{} Done placement timer", cursor->SceneObject().Name());
        SendPlacementSkip(player->networkNumber);
    }
    // By turns this stays false, because the next builder can run out of time too and must not be
    // stopped by the guard at the top.
    piecesRemoved = !IsHotSeat();
    if (IsHotSeat()) RestartPlacementTimer(RoomRules::Instance().PlaceTime);
}

// Counting placements

bool VersusControl::playersLeftToPlace() const {
    return std::any_of(RemainingPlacements.begin(), RemainingPlacements.end(), [](int left) { return left > 0; });
}

// Network numbers start at 1, so number 3 uses index 2. The result is null for a number out of
// range: handlers of messages and events test for that, while code that goes through known players
// uses the pointer directly.
int* VersusControl::PlacementsOf(int networkNumber) {
    return IsNetworkNumber(networkNumber) ? &RemainingPlacements[networkNumber - 1] : nullptr;
}

void VersusControl::GiveEverybodyPlacements(int count) {
    // Sets the count and does not add to it, so anything left from before is lost.
    for (const auto& player : Players()) *PlacementsOf(player->networkNumber) = count;
}

void VersusControl::ShowPlacementsLeft(int networkNumber) {
    const auto cursor = BuildingCursorOf(QueuedPlayer(networkNumber));
    // The count can drop below 0 when an echo arrives after it was cleared, hence the floor for
    // the display.
    if (cursor && HasAuthority()) cursor->RpcSetPlacementsLeftText(std::max(*PlacementsOf(networkNumber), 0));
}

void VersusControl::OnPlacementEvent(const GameEvent& e) {
    // A message with a PieceID of 0 is not counted here and falls through to the other tests.
    if (const auto* echo = MessageOf<MsgPiecePlaced>(e); echo && echo->PieceID != 0) {
        OnPlacementEchoed(*echo);
    } else if (const auto* skipped = e.As<PlacementSkippedEvent>()) {
        OnPlacementSkipped(skipped->PlayerNumber);
    } else if (const auto* destroyed = e.As<DestroyPieceEvent>()) {
        if (destroyed->Piece && destroyed->Piece->pickedUp) OnHeldPieceDestroyed(destroyed->PlayerNetworkNumber);
    } else if (const auto* placed = e.As<PiecePlacedEvent>()) {
        const int* left = PlacementsOf(placed->PlayerNumber);
        // Only logs. The count itself goes down in OnPlacementEchoed, so a placement is not
        // counted twice.
        if (left && placed->PlacedBlock) Log::Info("{} placed {}({} left)", placed->PlayerNumber, placed->PlacedBlock->Name, *left);
    } else if (e.As<PickBlockEvent>() && IsHotSeat() && HasAuthority() && !placeStarted) {
        RestartPlacementTimer(PickingTime());  // each who takes a turn at the box has the whole time
    } else if (const auto* box = e.As<PartyBoxEvent>()) {
        if (!box->Opened) SetupPlacementCursors();
    } else if (const auto* forced = MessageOf<MsgForcedPieceSpawned>(e); forced && HasAuthority()) {
        OnForcedPieceSpawned(forced->playerNumber);
    }
}

void VersusControl::OnPlacementEchoed(const MsgPiecePlaced& message) {
    int* left = PlacementsOf(message.PlayerNumber);
    if (!left) return;
    // An echo that merely resets a position uses up no placement.
    if (!message.ResetPosition) --*left;
    if (const auto piece = Placeable::FindByID(message.PieceID)) {
        PlacedThisRound.push_back(piece);
    } else {
        // The placement has been counted all the same, so the phase can go on; AreAllPiecesReady
        // just does not wait for this piece.
        Log::Error("Piece not added to PlacedThisRound: ID {} not found.", message.PieceID);
    }
    OnRemainingPlacementsChanged(message.PlayerNumber);
}

void VersusControl::OnPlacementSkipped(int networkNumber) {
    int* left = PlacementsOf(networkNumber);
    if (!left) return;
    *left = 0;
    Log::Info("Placement skipped");
    PutAwayCursor(networkNumber);
    // Only the builder's skip hands the turn on: one who had nothing to place never had it.
    const Ref<GamePlayer> skipped = QueuedPlayer(networkNumber);
    // lastToBuild is read before BringOutNextBuilder overwrites it with the next player.
    const bool wasBuilding = skipped && skipped->TurnOrder == lastToBuild;
    if (IsHotSeat() && wasBuilding && playersLeftToPlace()) BringOutNextBuilder();
}

void VersusControl::OnHeldPieceDestroyed(int networkNumber) {
    int* left = PlacementsOf(networkNumber);
    // In creative mode a piece destroyed in the hand costs its player a placement. Only the host
    // counts it, and not once the phase is over.
    if (!left || !HasAuthority() || Phase != GamePhase::PLACE || RoomRules::Instance().gameMode != GameMode::CREATIVE) return;
    --*left;
    OnRemainingPlacementsChanged(networkNumber);
}

void VersusControl::OnRemainingPlacementsChanged(int playerNumber) {
    if (RoomRules::Instance().gameMode == GameMode::CREATIVE) ShowPlacementsLeft(playerNumber);
    // One who has more to place keeps the cursor, and by turns keeps the turn as well.
    if (*PlacementsOf(playerNumber) > 0) return;
    Log::Info("Player {} done placing", playerNumber);
    PutAwayCursor(playerNumber);

    if (!IsHotSeat() || !playersLeftToPlace()) return;
    BringOutNextBuilder();
    RestartPlacementTimer(RoomRules::Instance().PlaceTime);
    // Lets the timer remove the pieces of the new builder, should that time run out as well.
    piecesRemoved = false;
}

}  // namespace tarnwick
