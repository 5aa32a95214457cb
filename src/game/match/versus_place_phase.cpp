// The placement phase. Every machine counts the placements that the host echoes; the host alone keeps the time, opens
// the next box and starts the run.

#include "game/match/versus_place_phase.h"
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

Ref<PiecePlacementCursor> BuildingCursorOf(Ref<GamePlayer> player) {
    return player ? player->cursorInstance.As<PiecePlacementCursor>() : nullptr;
}

// Fresh means in hand and not placed yet; a held piece that counts as placed does not qualify.
bool HoldsFreshPiece(const GamePlayer& player) {
    const auto cursor = player.cursorInstance.As<PiecePlacementCursor>();
    return cursor && cursor->heldPiece && !cursor->heldPiece->placed;
}

// No piece is named in the message. OnPlacementEvent counts a placement only for a pieceId other
// than 0, and handles the skip when PlacementSkippedEvent arrives.
void SendPlacementSkip(int networkNumber) { SendToHost(MsgPiecePlaced{.playerNumber = networkNumber}); }

}  // namespace

// Entering the phase

void VersusControl::ToPlaceMode() {
    if (waitingForPlayers) return;
    // Played only on the way in from another phase, not when this is called again during
    // placement.
    if (phases.Now() != GamePhase::PLACE) PlaySound("Construction_Phase");
    GameControl::ToPlaceMode();
    place.Enter();
}

// The one placement each keeps PlayersLeftToPlace true while the box is open, so Step does not run
// on to the next box or the end of the phase. With placeStarted false, a timer that runs out
// closes the box instead of removing pieces.
void VersusPlacePhase::StartPicking() {
    RestartPlacementTimer(PickingTime());
    placeStarted = false;
    GiveEverybodyPlacements(1);
}

int VersusPlacePhase::PlacementsLeft(int networkNumber) const {
    return IsNetworkNumber(networkNumber) ? remainingPlacements[networkNumber - 1] : 0;
}

// Everything that belongs to the last round is reset before the party or creative start, as those
// set some of the same fields again. The round number goes up first too, because the box plan is
// made from it.
void VersusPlacePhase::Enter() {
    const RoomRules& rules = RoomRules::Instance();
    for (const auto& player : m.Players()) {
        if (player->characterInstance && player->IsLocalPlayer()) player->characterInstance->Disable();
    }
    if (m.livesDisplayController && rules.respawnMode != RespawnMode::Off) m.livesDisplayController->OnStartNewRound();
    m.mainCamera->ClearTargets();

    ++m.roundNumber;
    placedThisRound.clear();
    placeStarted = false;
    piecesRemoved = false;
    forcePlacePhaseContinueTimer = 0;
    RestartPlacementTimer(PickingTime());
    if (m.HasAuthority()) m.ShuffleStartPosition();
    if (rules.gameMode == GameMode::PARTY) {
        StartPartyPlacement();
    } else {
        StartCreativePlacement();
    }

    // Comes after the start of the placement, since it reads the difficulty that the host has just
    // chosen for the box.
    m.UpdateIntensity();
    if (m.roundNumber == 1 && (Modifiers::Instance().AppliedAndNonDefault() || rules.HaveNonDefaultRules())) {
        GameEventManager::SendEvent(ModifiersChangedEvent(TabletRule::None));
    }
}

void VersusPlacePhase::StartPartyPlacement() {
    const RoomRules& rules = RoomRules::Instance();
    const bool doubled = rules.doublePartyBox == DoublePartyBox::Always ||
                         (rules.doublePartyBox == DoublePartyBox::TwoPlayers && Count(m.Players()) <= 2);
    // With 1 box per round, doubling deals 2. Under TwoPlayers that also holds for somebody
    // playing alone.
    m.pick.Deal(GameTuning::Instance().partyBoxesPerRound * (doubled ? 2 : 1));
    if (rules.partyBoxMode == PartyBoxMode::Standard) {
        m.pick.ShowBox();
    } else if (rules.partyBoxMode == PartyBoxMode::AutoRandom) {
        m.pick.DrawForEverybody();
    } else {
        // Without boxes and placements, the host's Step goes straight to FinishPlacement, and the
        // run follows.
        m.pick.Deal(0);
        GiveEverybodyPlacements(0);
    }
}

void VersusPlacePhase::StartCreativePlacement() {
    const int pieces = RoomRules::Instance().creativePiecesPerRound;
    m.pick.Deal(0);
    GiveEverybodyPlacements(pieces);
    // There is no box to pick from, so building starts at once and a timer that runs out removes
    // what is unplaced.
    placeStarted = true;

    const GameControl::PlayerList players = m.Players();
    for (const auto& player : players) {
        if (pieces >= 2) ShowPlacementsLeft(player->networkNumber);
        if (m.IsHotSeat() || !player->cursorInstance) continue;
        BringOutCursor(*player->cursorInstance, CursorSpot(player->turnOrder, Count(players)));
    }
    if (m.IsHotSeat()) BringOutNextBuilder();
}

// Gives a string with one digit for each player's slot, such as "3142" for four players. One
// character per slot is enough for up to 9 players.
void VersusControl::ShuffleStartPosition() {
    std::string slots;
    for (int slot = 1; slot <= Count(Players()); ++slot) slots += static_cast<char>('0' + slot);
    Random::Shuffle(slots);
    randomStartPositionString = slots;
}

// Up to a lead of 0.8 the progress through the rounds or the time takes the place of the lead,
// even if it is lower: 10 of 25 points is 0.4, but round 6 of 20 makes it 0.3. A party box of
// difficulty 0.5 then adds 0.1. The sum can go above 1.
void VersusControl::UpdateIntensity() {
    const RoomRules& rules = RoomRules::Instance();
    const float lead = static_cast<float>(CurrentWinningScore()) / static_cast<float>(rules.MaxScore());
    gameIntensityLevel = lead;
    if (lead <= 0.8f && rules.gameLimitType == GameLimitType::ROUNDS) {
        gameIntensityLevel = static_cast<float>(roundNumber) / static_cast<float>(rules.MaxRounds());
    } else if (lead <= 0.8f && rules.gameLimitType == GameLimitType::TIME) {
        gameIntensityLevel = levelTimer / static_cast<float>(rules.MaxTime());
    }
    if (rules.gameMode == GameMode::PARTY) gameIntensityLevel += (1 - pick.TargetDifficulty()) * 0.2f;
}

// Cursors

Vec3 VersusPlacePhase::CursorSpot(int index, int count) const {
    // Spreads the cursors evenly on a circle. The step is a whole number of degrees: 90 for a
    // count of 4, but 51 for 7, which puts index 6 at 306. The count must not be 0.
    const Vec2 offset = Direction(static_cast<float>(index * (360 / count))) * m.levelLayout->cursorSpawnRadius;
    return m.levelLayout->cursorSpawnPoint->Position() + WithZ(offset, 0);
}

void VersusPlacePhase::BringOutCursor(Cursor& cursor, Vec3 position) {
    cursor.SceneObject().SetPosition(position);
    cursor.Enable();
    m.mainCamera->AddTarget(cursor);
}

// Goes through the queue once at most, so it ends even when nobody has anything left to place.
void VersusPlacePhase::BringOutNextBuilder() {
    // One who has nothing to place, having picked nothing from the box, is passed over.
    for (std::size_t tries = 0; tries < m.playerQueue.size(); ++tries) {
        const Ref<GamePlayer> builder = m.HeadOfQueue();
        if (!builder) return;
        // The queue turns before the placements are looked at, so one who is passed over also
        // gives up the head and the next try meets somebody else.
        m.RotateQueue();
        if (*PlacementsOf(builder->networkNumber) <= 0) continue;
        Log::Info("Switching hotseat to {}", EnumName(builder->pickedAnimal.Get()));
        // Remembers whose turn it is: OnRemoveUnplacedObjects clears only this player's piece, and
        // only this player's skip hands the turn on.
        lastToBuild = builder->turnOrder;
        if (builder->cursorInstance)
            BringOutCursor(*builder->cursorInstance, m.levelLayout->cursorSpawnPoint->Position());
        return;
    }
}

void VersusPlacePhase::PutAwayCursor(int networkNumber) {
    const auto cursor = BuildingCursorOf(m.QueuedPlayer(networkNumber));
    if (!cursor) return;
    cursor->Hide();
    m.mainCamera->RemoveTarget(*cursor);
    m.run.ShowAllUnlessFollowing();
}

void VersusPlacePhase::OnSetupPlacementCursors(bool waitForForcedPieces) {
    if (waitForForcedPieces) {
        m.StartRoutine(WaitForForcedPiecesAndSetupCursors());
    } else {
        SetupPlacementCursors();
    }
}

Routine VersusPlacePhase::WaitForForcedPiecesAndSetupCursors() {
    // One who has placed already, on a quicker machine, is not waited for.
    const auto isAwaited = [this](const Ref<GamePlayer>& player) {
        // A player without a cursor is not waited for either, as no piece could turn up in that
        // hand.
        return player && player->cursorInstance && *PlacementsOf(player->networkNumber) > 0 &&
               !HoldsFreshPiece(*player);
    };
    while (std::any_of(m.playerQueue.begin(), m.playerQueue.end(), isAwaited)) co_await NextFrame();
    SetupPlacementCursors();
}

void VersusPlacePhase::SetupPlacementCursors() {
    if (m.HasAuthority()) {
        // Counted as the pieces come out, not when the box is dealt. With 2 boxes, 1 is left
        // during the first building, so Step offers another; after the second none is left and the
        // phase can finish.
        m.pick.OpenNextBox();
        GiveEverybodyPlacements(1);
    }
    for (const auto& player : m.Players()) {
        if (!player->cursorInstance) continue;
        if (HoldsFreshPiece(*player) && player->IsLocalPlayer()) {
            // Players who take turns come out one at a time, below.
            if (!m.IsHotSeat()) BringOutCursor(*player->cursorInstance, CursorSpot(player->networkNumber, kLobbySlots));
        } else if (HoldsFreshPiece(*player)) {
            // Another machine's player brings out the cursor there; here the camera only has to
            // follow it.
            m.mainCamera->AddTarget(*player->cursorInstance);
        } else if (player->IsLocalPlayer()) {
            Log::Warning("Placement Cursor has no piece; skipping");
            // Without the skip this player's placement would stay open and hold up the phase for
            // everybody.
            SendPlacementSkip(player->networkNumber);
        }
    }
    if (m.IsHotSeat()) BringOutNextBuilder();
    RestartPlacementTimer(RoomRules::Instance().placeTime);
    // From here on a timer that runs out means that building is over, not picking.
    placeStarted = true;
    piecesRemoved = false;
}

// The host's frame

void VersusPlacePhase::Step() {
    // The order of the questions below matters: first the open placements, then the boxes still to
    // come, and only when both are used up the end of the phase.
    if (!m.HasAuthority()) return;
    m.readyMessageInstance->Hide(false);
    if (PlayersLeftToPlace()) {
        if (RoomRules::Instance().usePlaceTimer) RunPlacementTimer();
    } else if (m.pick.BoxesLeft() >= 1) {
        // The last pieces must have settled before the next box covers them; until then this is
        // asked again in each frame.
        if (AreAllPiecesReady()) OfferNextBox();
    } else {
        FinishPlacement();
    }
}

void VersusPlacePhase::RunPlacementTimer() {
    const float warnTime = GameTuning::Instance().placementWarnTime;
    placementTimer -= Time::UnscaledDelta();
    // The exchange sends the warning once for each start of the timer. It goes out a second ahead:
    // with a warnTime of 5, as soon as 6 seconds or less remain.
    if (placementTimer > 0 && placementTimer <= warnTime + 1 && !std::exchange(showingPlacementWarning, true)) {
        Log::Info("Sending RPC to show placement warning");
        m.rpcShowPlacementWarning(warnTime, placeStarted);
    }
    showTopTimer += Time::UnscaledDelta();
    // The shown time is sent about once a second instead of in every frame.
    if (showTopTimer >= 1) {
        showTopTimer = 0;
        m.rpcShowTopTimeText(placementTimer);
    }

    if (placementTimer > 0) return;
    if (!placeStarted) {
        Log::Info("Sending RPC to close party box");
        m.rpcSendPlacementTimerDone();
        showingPlacementWarning = false;
    } else if (!piecesRemoved) {
        Log::Info("Sending RPC to remove unplaced objects");
        m.rpcRemoveUnplacedObjects();
    }
}

void VersusPlacePhase::OfferNextBox() {
    if (RoomRules::Instance().partyBoxMode == PartyBoxMode::Standard) return m.rpcShowPartyBox();
    // Everybody is given a placement at once, so that the phase does not end during the delay.
    m.pick.Prepare(false);
    m.StartRoutine(m.pick.DrawAfterASecond());
}

// Runs in every frame once nothing is left to place or open. Pieces that have not settled are
// given forcePlacePhaseContinueTime, with the rest of it shown as a countdown; after that they are
// destroyed and the phase goes on.
void VersusPlacePhase::FinishPlacement() {
    forcePlacePhaseContinueTimer += Time::UnscaledDelta();
    const bool outOfPatience = forcePlacePhaseContinueTimer > m.forcePlacePhaseContinueTime;
    if (!AreAllPiecesReady() && !outOfPatience)
        return OnShowTopTimeText(m.forcePlacePhaseContinueTime - forcePlacePhaseContinueTimer);
    // The order matters: while an object holds up the phase the flag is left alone, and only the
    // first frame that gets past it raises the flag. Step keeps coming here during the delay
    // before the run, and the flag stops it from starting a second change.
    if (m.objectsHoldingUpPlacePhase > 0 || std::exchange(changingToPlayPhase, true)) return;

    if (outOfPatience) {
        Log::Info(
            "Game Forced Place Phase to continue with timer.  Clearing all unplaced blocks.  This should not happen."
            "   If it does happen, requires investigation.");
        // Walks over a copy, so the loop holds even if destroying a piece changes allPlaceables.
        for (const auto& piece : std::vector(Placeable::allPlaceables)) {
            if (!piece || piece->placed) continue;
            Log::Info("Block:{} was unplaced.  Deleteting", piece->SceneObject().Name());
            piece->DestroySelf(true, false, true);
        }
    }
    m.StartRoutine(ChangeToPlayPhaseDelayed());
}

// Pieces that are gone or about to be destroyed count as ready, since they will not be placed any
// more. With nothing placed this round the answer is true.
bool VersusPlacePhase::AreAllPiecesReady() const {
    return std::all_of(placedThisRound.begin(), placedThisRound.end(),
                       [](const auto& piece) { return !piece || piece->placed || piece->markedForDestruction; });
}

Routine VersusPlacePhase::ChangeToPlayPhaseDelayed() {
    co_await Seconds(0.1f);
    // Lowered before the check for WAIT, so that no way out of this routine leaves the flag up and
    // blocks a later round.
    changingToPlayPhase = false;
    if (m.phases.Next() == GamePhase::WAIT) co_return;  // the match has been left meanwhile
    GameEventManager::SendEvent(EndPhaseEvent(GamePhase::PLACE));
    m.phases.GoTo(GamePhase::PLAY);
}

// The timer

float VersusPlacePhase::PickingTime() const {
    const RoomRules& rules = RoomRules::Instance();
    // Only matches limited by time hurry the picking in their last rounds. With a placeTime of 30
    // and a lastRoundsPlaceTime of 15 it is 15, and a placeTime that is already shorter stays.
    const bool hurried = rules.gameLimitType == GameLimitType::TIME && m.lastRounds.lastRoundsMode;
    return hurried ? std::min(rules.placeTime, m.lastRounds.lastRoundsPlaceTime) : rules.placeTime;
}

// The flag goes down together with the message, so that the new time can give its own warning.
void VersusPlacePhase::RestartPlacementTimer(float seconds) {
    placementTimer = seconds;
    showingPlacementWarning = false;
    HidePlacementMessage();
}

void VersusPlacePhase::HidePlacementMessage() const {
    if (m.placementEndingMessageInstance) m.placementEndingMessageInstance->Hide(false);
}

void VersusPlacePhase::OnShowPlacementWarning(float time, bool showText) {
    if (m.placementEndingMessageInstance) m.placementEndingMessageInstance->Show(time, showText);
}

// The fraction is cut off, so 3.9 seconds show as 3.
void VersusPlacePhase::OnShowTopTimeText(float time) {
    if (m.placementEndingMessageInstance) m.placementEndingMessageInstance->ShowTopTimeText(static_cast<int>(time));
}

void VersusPlacePhase::OnPlacementTimerDone() { GameEventManager::SendEvent(PlacementTimerDoneEvent()); }

void VersusPlacePhase::OnRemoveUnplacedObjects() {
    // A call that arrives after the pieces were removed, or while the match is being torn down,
    // must not clear anything again.
    if (piecesRemoved || m.cleanUpStarted) return;
    OnPlacementTimerDone();

    for (const auto& player : m.Players()) {
        const auto cursor = BuildingCursorOf(player);
        // At one device only the player whose turn it is loses the piece; the others have yet to
        // build.
        if (!cursor || (m.IsHotSeat() && player->turnOrder != lastToBuild)) continue;
        if (HoldsFreshPiece(*player)) m.CheckNullAndDestroy(cursor->heldPiece);
        *PlacementsOf(player->networkNumber) = 0;
        // A hot-seat builder may be in the book, and it is the skip that hands the turn on.
        if (!player->IsLocalPlayer() || !(cursor->Enabled() || m.IsHotSeat())) continue;
        cursor->SetPiece(nullptr, false, true);
        ShowPlacementsLeft(player->networkNumber);
        Log::Info("{} Done placement timer", cursor->SceneObject().Name());
        SendPlacementSkip(player->networkNumber);
    }
    // At one device the timer will run out again for the next builder, so the flag stays down and
    // the time starts afresh.
    piecesRemoved = !m.IsHotSeat();
    if (m.IsHotSeat()) RestartPlacementTimer(RoomRules::Instance().placeTime);
}

// Counting placements

bool VersusPlacePhase::PlayersLeftToPlace() const {
    // Looks at all slots, and a count below 0 is as good as done.
    return std::any_of(remainingPlacements.begin(), remainingPlacements.end(), [](int left) { return left > 0; });
}

// Network numbers start at 1, so player 1 has slot 0. The pointer lets callers change the count in
// place. It is null for a number out of range, which callers that take the number from a message
// or event check first.
int* VersusPlacePhase::PlacementsOf(int networkNumber) {
    return IsNetworkNumber(networkNumber) ? &remainingPlacements[networkNumber - 1] : nullptr;
}

void VersusPlacePhase::GiveEverybodyPlacements(int count) {
    for (const auto& player : m.Players()) *PlacementsOf(player->networkNumber) = count;
}

void VersusPlacePhase::ShowPlacementsLeft(int networkNumber) {
    const auto cursor = BuildingCursorOf(m.QueuedPlayer(networkNumber));
    // Only the host sends the text, and it shows 0 for a count that has gone below.
    if (cursor && m.HasAuthority()) cursor->rpcSetPlacementsLeftText(std::max(*PlacementsOf(networkNumber), 0));
}

// Sorts each event into the first branch that fits, so the order counts: only an echo that names a
// piece uses up a placement, and one without goes on down the chain.
void VersusPlacePhase::OnPlacementEvent(const GameEvent& e) {
    if (const auto* echo = MessageOf<MsgPiecePlaced>(e); echo && echo->pieceId != 0) {
        OnPlacementEchoed(*echo);
    } else if (const auto* skipped = e.As<PlacementSkippedEvent>()) {
        OnPlacementSkipped(skipped->playerNumber);
    } else if (const auto* destroyed = e.As<DestroyPieceEvent>()) {
        if (destroyed->piece && destroyed->piece->pickedUp) OnHeldPieceDestroyed(destroyed->playerNetworkNumber);
    } else if (const auto* placed = e.As<PiecePlacedEvent>()) {
        const int* left = PlacementsOf(placed->playerNumber);
        if (left && placed->placedBlock)
            Log::Info("{} placed {}({} left)", placed->playerNumber, placed->placedBlock->name, *left);
    } else if (e.As<PickBlockEvent>() && m.IsHotSeat() && m.HasAuthority() && !placeStarted) {
        RestartPlacementTimer(PickingTime());  // each who takes a turn at the box has the whole time
    } else if (const auto* box = e.As<PartyBoxEvent>()) {
        // The closing of the box, not its opening, brings out the cursors.
        if (!box->opened) SetupPlacementCursors();
    } else if (const auto* forced = MessageOf<MsgForcedPieceSpawned>(e); forced && m.HasAuthority()) {
        m.pick.NoteForcedItemArrived(forced->playerNumber);
    }
}

void VersusPlacePhase::OnPlacementEchoed(const MsgPiecePlaced& message) {
    int* left = PlacementsOf(message.playerNumber);
    if (!left) return;
    // An echo with resetPosition costs no placement, but its piece still joins placedThisRound and
    // has to be ready before the phase can end.
    if (!message.resetPosition) --*left;
    if (const auto piece = Placeable::FindByID(message.pieceId)) {
        placedThisRound.push_back(piece);
    } else {
        Log::Error("Piece not added to PlacedThisRound: ID {} not found.", message.pieceId);
    }
    // Called even if the piece was not found: the placement is used up all the same, and the turn
    // must still move on.
    OnRemainingPlacementsChanged(message.playerNumber);
}

// A skip gives up all that is left, not just one: a player with 3 creative pieces to go drops
// straight to 0.
void VersusPlacePhase::OnPlacementSkipped(int networkNumber) {
    int* left = PlacementsOf(networkNumber);
    if (!left) return;
    *left = 0;
    Log::Info("Placement skipped");
    PutAwayCursor(networkNumber);
    // Only the builder's skip hands the turn on: one who had nothing to place never had it.
    const Ref<GamePlayer> skipped = m.QueuedPlayer(networkNumber);
    const bool wasBuilding = skipped && skipped->turnOrder == lastToBuild;
    if (m.IsHotSeat() && wasBuilding && PlayersLeftToPlace()) BringOutNextBuilder();
}

// A piece destroyed in the hand uses up a placement, but only in creative mode, during the
// placement phase and in the host's count.
void VersusPlacePhase::OnHeldPieceDestroyed(int networkNumber) {
    int* left = PlacementsOf(networkNumber);
    if (!left || !m.HasAuthority() || m.phases.Now() != GamePhase::PLACE ||
        RoomRules::Instance().gameMode != GameMode::CREATIVE)
        return;
    --*left;
    OnRemainingPlacementsChanged(networkNumber);
}

// Called after a count has gone down. With 2 pieces each, going from 2 to 1 only updates the text;
// going from 1 to 0 puts the cursor away and, at one device, hands the turn on.
void VersusPlacePhase::OnRemainingPlacementsChanged(int playerNumber) {
    if (RoomRules::Instance().gameMode == GameMode::CREATIVE) ShowPlacementsLeft(playerNumber);
    if (*PlacementsOf(playerNumber) > 0) return;
    Log::Info("Player {} done placing", playerNumber);
    PutAwayCursor(playerNumber);

    if (!m.IsHotSeat() || !PlayersLeftToPlace()) return;
    BringOutNextBuilder();
    // The next builder gets the full time, and with piecesRemoved lowered the timer can take away
    // that player's piece too.
    RestartPlacementTimer(RoomRules::Instance().placeTime);
    piecesRemoved = false;
}

}  // namespace tarnwick
