/*
 * Runs a match in which each player moves between building and running on their own. A switch
 * event reaches OnPlayerSwitch, which swaps cursor and animal and changes the machine's phase,
 * while the host also keeps `tentativePhase` and lets ApplySwitchingRule follow it once the
 * players' reports and the fresh pieces allow. Those reports are sent on each StartPhaseEvent.
 * Update brings dead local animals back, and ResetCharacterSteps is the shared way to put an
 * animal at the start. Its routines and the switches keep the camera's targets in step with who is
 * building and who is running.
 */
#include "game/match/free_play_control.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/blocks/level.h"
#include "game/blocks/multipiece_block.h"
#include "game/blocks/placeable.h"
#include "game/character/character.h"
#include "game/character/smoke_pool.h"
#include "game/core/events/character_events.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/events/player_events.h"
#include "game/core/game_mode.h"
#include "game/core/game_state.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/pick_cursor.h"
#include "game/cursors/piece_placement_cursor.h"
#include "game/frame/modifiers.h"
#include "game/input/touch_controller.h"
#include "game/input/touch_panel.h"
#include "game/input/zoom_camera.h"
#include "game/net/game_player.h"
#include "game/net/messages.h"
#include "game/net/player.h"
#include "game/platform/analytic_event.h"

namespace tarnwick {
namespace {

constexpr float kDegreesToRadians = 0.017453292f;
/// The puff of a switch comes out beside the cursor's tip.
constexpr Vec3 kSwitchPuffOffset{-2.5f, -1, 0};
constexpr float kRespawnInvincibility = 1;
// The share of the view's height along its top that the hints' plate takes, with the ceiling's board below it.
constexpr float kHintsHeadroom = 0.36f;

// The spawned character decides if there is one; until then the picked animal does.
bool IsPlaceholder(const GamePlayer& player) {
    const Ref<Character> character = player.characterInstance;
    return character ? character->animalType == Animals::HostUse : player.pickedAnimal == Animals::HostUse;
}

// True for the local player whose controller is the very object that GameState holds as the touch
// controller.
bool DrivesTouchPanel(const GamePlayer& player) {
    const Ref<Player> local = player.localPlayer;
    const auto phone = GameState::Instance().touchController;
    return player.IsLocalPlayer() && local && phone && local->controller == phone.As<Controller>();
}

}  // namespace

void FreePlayControl::Puff(Vec3 at, float scale) {
    SmokePool::Instance().SpawnSmoke(SmokePool::SmokeType::POOF, at, scale);
}

void FreePlayControl::ChangeListener(bool adding) {
    GameControl::ChangeListener(adding);
    GameEventManager::ChangeListener<FreePlayPlayerSwitchEvent, GamePlayerRemovedEvent>(*this, adding);
}

// Set-up

Vec3 FreePlayControl::CursorSpot(int turn, int count) const {
    // Spreads the cursors evenly on a circle, in whole degrees: turn 1 of 4 gives 90, straight
    // above the centre, and turn 2 of 3 gives 240. The division is on integers, so count must not
    // be zero.
    const float angle = static_cast<float>((360 / count) * turn) * kDegreesToRadians;
    const float radius = levelLayout->cursorSpawnRadius;
    return levelLayout->cursorSpawnPoint->Position() + Vec3{std::cos(angle) * radius, std::sin(angle) * radius, 0};
}

void FreePlayControl::SetupStart(GameMode mode) {
    GameControl::SetupStart(mode);
    Log::Info("Setting up Free Play mode");
    GameObject& book = Instantiate(inventoryBookPrefab, uiCamera->SceneObject());
    book.SetLocalPosition(Vec3{});
    invBookInstance = book.GetComponent<InventoryBook>();
    invBookInstance->uiCamera = uiCamera;
    invBookInstance->Hide();

    const PlayerList players = Players();
    for (const auto& player : players) {
        // The book on this machine gets entries for its local players only; the loop further down
        // handles everybody's cursors and animals.
        if (!player->IsLocalPlayer()) continue;
        const Ref<Controller> controller = player->localPlayer ? player->localPlayer->controller : nullptr;
        invBookInstance->AddPlayer(player->localNumber, player->networkNumber, controller, player->pickedAnimal)
            ->Disable(true, false);
        if (player->localPlayer) player->localPlayer->freeplayPhase = startPhase;
    }

    mainCamera->ForceShowAllPlayer(true);
    // Must come before the loop below, where CursorSpot places each cursor by its turnOrder.
    ResetTurnOrders();
    for (const auto& player : players) {
        const auto cursor = player->cursorInstance.As<PiecePlacementCursor>();
        // A cursor of another kind becomes null here and is then passed over like a missing one.
        if (cursor) {
            cursor->SceneObject().SetPosition(CursorSpot(player->turnOrder, Count(players)));
            cursor->keepPiece = true;
            cursor->useCamera = mainCamera->useCamera;
        }
        const Ref<Character> character = player->characterInstance;
        // Starting in PLAY, the camera follows the animals and the cursors are put away; otherwise
        // it is the other way round. ResetCharacter accepts a null character, so it needs no test.
        if (startPhase == GamePhase::PLAY) {
            if (character) mainCamera->AddTarget(*character);
            ResetCharacter(character, false);
            if (cursor) cursor->Disable(true, false);
        } else {
            if (cursor) mainCamera->AddTarget(*cursor);
            if (character) character->Disable(true);
            if (cursor) cursor->Enable();
        }
    }
    // The routine can finish after this object is gone, so the callback holds a Ref and tests it
    // before use.
    StartRoutine(WaitForPostSetupStart([self = Ref<FreePlayControl>(this)] {
        if (!self) return;
        self->mainCamera->ForceShowAllPlayer(false);
        // The level's own pieces, a blank page's flag among them, stand by now.
        if (self->startPhase != GamePhase::PLAY) self->FrameTheBuilding();
    }));
    NotifySetupStartDone();
    // Nothing starts while the loading screen is up, and the host lifts it once every player is set up.
    if (HasAuthority()) StartRoutine(WaitForSetupStart([] {}));
}

void FreePlayControl::DoStart() {
    // Adds up unscaled time on each call and does nothing more until the delay has passed and the
    // loading screen is hidden, whichever comes last.
    startDelayTimer += Time::UnscaledDelta();
    if (startDelayTimer < startDelay || !IsLoadingScreenHidden()) return;

    PlaySound("UI_InGame_Level_Start_ZoomIn");
    GameEventManager::SendEvent(EndPhaseEvent(GamePhase::START));
    // The end of the start takes the start and the flag out of the view; building on the blank page, the page stays.
    if (startPhase != GamePhase::PLAY && levelLayout->BlankLevelBoundsAllowed()) FrameTheBuilding();
    if (Modifiers::Instance().AppliedAndNonDefault()) {
        GameEventManager::SendEvent(ModifiersChangedEvent(TabletRule::None));
    }
    if (HasAuthority()) {
        // Set to the same phase that is entered, so ApplySwitchingRule finds nothing to change
        // until somebody switches.
        tentativePhase = startPhase;
        phases.GoTo(startPhase);
    } else {
        phases.GoTo(GamePhase::WAIT);
    }
    LogCurrentModAndRuleInfo();
}

// Phases

void FreePlayControl::ToPlaceMode() {
    if (phases.Now() != GamePhase::PLACE) PlaySound("Construction_Phase_Freeplay");
    GameControl::ToPlaceMode();
    StartRoutine(EnablePlacedNextStep());
}

Routine FreePlayControl::EnablePlacedNextStep() {
    // placedBlocks is read after the wait, so a piece added during that step is enabled too.
    // Entries can be null.
    co_await NextStep();
    for (const auto& piece : placedBlocks) {
        if (piece) piece->EnablePlaced();
    }
}

void FreePlayControl::ToPlayMode() {
    if (phases.Now() != GamePhase::PLAY) PlaySound("Plateform_Phase_Freeplay");
    GameControl::ToPlayMode();
    PlaySound("UI_InGame_Go");
    // From here on the list gathers the pieces of the next building phase, which
    // FreshPiecesSettled checks before the host leaves it.
    placedThisPhase.clear();
}

void FreePlayControl::AfterAFixedUpdate() {
    if (phases.Now() == GamePhase::PLAY) {
        ActivateBlocks();
    }
    GameControl::AfterAFixedUpdate();
}

// The frame

void FreePlayControl::Update() {
    if (deadSession || cleanUpStarted) return;
    RespawnTheDead();
    if (HasAuthority()) ApplySwitchingRule();
    GameControl::Update();
    // Comes last, because the machine's phase may have changed the on-screen controls earlier in
    // the frame.
    FitTouchControls();
}

void FreePlayControl::RespawnTheDead() {
    for (const auto& player : Players()) {
        if (!player->IsLocalPlayer()) continue;
        const Ref<Character> character = player->characterInstance;
        // The reset begins by disabling the animal, so the Enabled() test passes over one that is
        // already on its way back. Ghosts are left alone, and a zombie must also be
        // zombieLocallyDead.
        if (!character || !character->Enabled() || !character->dead || !character->locallyDead || character->isGhost)
            continue;
        if (character->isZombie && !character->zombieLocallyDead) continue;
        // With more than one player a death sends no level reset, since the others may be in the
        // middle of a run.
        if (Count(Players()) == 1) GameEventManager::SendEvent(LevelResetEvent());
        if (allowRespawn) ResetCharacter(character, true);
    }
}

// True once each player's last report names the phase about to be left, which shows that their
// machine has entered it. Without this wait the host could change phase again before a slower
// machine had followed the last change.
bool FreePlayControl::EveryoneReported(GamePhase leaving) const {
    for (const auto& player : Players()) {
        if (player->currentFreePlayPhase != leaving) return false;
    }
    return true;
}

bool FreePlayControl::FreshPiecesSettled() const {
    for (const auto& piece : placedThisPhase) {
        // Pieces that are gone, disabled or about to be destroyed do not hold the switch up; any
        // other must have `placed` set.
        if (piece && !piece->disabled && !piece->markedForDestruction && !piece->placed) return false;
    }
    return true;
}

// Carries out the wanted phase on the host when it differs from the current one. If the host is in
// PLACE and `tentativePhase` turns to PLAY, `leaving` is PLACE: each player must have reported
// PLACE and the fresh pieces must be settled before PLAY begins. Until then it returns and tries
// again in the next frame.
void FreePlayControl::ApplySwitchingRule() {
    if (tentativePhase != GamePhase::PLAY && tentativePhase != GamePhase::PLACE) return;
    if (tentativePhase == phases.Now()) return;
    const GamePhase leaving = tentativePhase == GamePhase::PLAY ? GamePhase::PLACE : GamePhase::PLAY;
    if (!EveryoneReported(leaving)) return;
    // Only the way into PLAY waits for pieces, as that is the phase in which they are activated.
    if (tentativePhase == GamePhase::PLAY && !FreshPiecesSettled()) return;
    // Sent before GoTo, while Now() still gives the phase that ends.
    GameEventManager::SendEvent(EndPhaseEvent(phases.Now()));
    phases.GoTo(tentativePhase);
}

// Switching

void FreePlayControl::OnPlayerSwitch(int networkNumber, GamePhase phase) {
    // Applies the switch to the player it names and, in the same pass, finds out whether anybody
    // is still building. Placeholders are skipped, so they neither switch nor count as builders.
    bool somebodyBuilding = false;
    for (const auto& player : Players()) {
        if (IsPlaceholder(*player)) continue;
        if (player->networkNumber == networkNumber) {
            if (phase == GamePhase::PLAY) SwitchToPlay(*player);
            if (phase == GamePhase::PLACE) {
                SwitchToPlace(*player);
                somebodyBuilding = true;
            }
        }
        const Ref<Cursor> cursor = player->cursorInstance;
        // A cursor that is disabled while it waits for the inventory still belongs to a builder.
        if (!somebodyBuilding && cursor && (cursor->Enabled() || cursor->waitingForInventory)) somebodyBuilding = true;
    }
    // If a client's player starts running while another player builds, the host's wish stays
    // PLACE; when the last builder switches, it becomes PLAY and ApplySwitchingRule does the rest.
    if (HasAuthority() && !somebodyBuilding) tentativePhase = GamePhase::PLAY;
}

void FreePlayControl::SwitchToPlay(GamePlayer& player) {
    const Ref<Cursor> cursor = player.cursorInstance;
    const Ref<Character> character = player.characterInstance;
    if (cursor) mainCamera->RemoveTarget(*cursor);
    if (character) mainCamera->AddTarget(*character);
    // The camera targets above change on every machine that handles the event. The rest is for the
    // runner's own machine, so a friend's run does not move this one into PLAY.
    if (!player.IsLocalPlayer()) return;
    // The run follows the runner.
    levelLayout->RemoveStartAndGoalsFromCameraTargets(*mainCamera);
    // Takes back the headroom that FrameTheBuilding may have set for the blank page.
    mainCamera->headroomMark = nullptr;

    if (player.localPlayer) player.localPlayer->freeplayPhase = GamePhase::PLAY;
    if (cursor) {
        cursor->Disable(true, false);
        Puff(cursor->SceneObject().Position() + kSwitchPuffOffset);
    }
    ResetCharacter(character, false);
    mainCamera->currentPhase = GamePhase::PLAY;
    // The wish and the phase change together, so on the host ApplySwitchingRule does not pull the
    // match back to PLACE.
    tentativePhase = GamePhase::PLAY;
    phases.GoTo(GamePhase::PLAY);
}

// Building, the view holds the way from the start to the flag wherever the cursors are. On the blank page it holds
// the page too, wherever its edges were put, with the ceiling below the hints' plate along the top.
void FreePlayControl::FrameTheBuilding() {
    Level& level = *levelLayout;
    level.AddStartAndGoalsToCameraTargets(*mainCamera);
    // Other levels need just the start and the goals in view; the edges and the headroom are for
    // the blank page.
    if (!level.BlankLevelBoundsAllowed()) return;
    for (const Level::Marker& edge : {level.top, level.bottom, level.left, level.right}) {
        level.AddZoomedOutCameraTarget(*mainCamera, *edge);
    }
    mainCamera->headroomMark = level.top;
    mainCamera->headroomShare = kHintsHeadroom;
}

void FreePlayControl::SwitchToPlace(GamePlayer& player) {
    const Ref<Cursor> cursor = player.cursorInstance;
    const Ref<Character> character = player.characterInstance;
    if (character) mainCamera->RemoveTarget(*character);
    if (cursor) mainCamera->AddTarget(*cursor);
    if (player.IsLocalPlayer()) FrameTheBuilding();
    if (player.IsLocalPlayer()) {
        if (cursor) cursor->Enable();
        if (character) character->Disable(true);
        if (player.localPlayer) player.localPlayer->freeplayPhase = GamePhase::PLACE;
    }
    if (cursor) Puff(cursor->SceneObject().Position() + kSwitchPuffOffset);
    // Outside the local test, unlike in SwitchToPlay: one player who builds takes every machine
    // into PLACE, runners' machines included. Their own freeplayPhase stays PLAY, which is what
    // FitTouchControls goes by.
    mainCamera->currentPhase = GamePhase::PLACE;
    tentativePhase = GamePhase::PLACE;
    phases.GoTo(GamePhase::PLACE);
}

// The phase of the whole machine changes the on-screen controls in every frame; they are put back to what the player
// who holds them is doing, so that a friend's switch takes nobody's stick away.
void FreePlayControl::FitTouchControls() const {
    const Ref<TouchPanel> panel = TouchPanel::Instance();
    if (!panel || (phases.Now() != GamePhase::PLACE && phases.Now() != GamePhase::PLAY)) return;
    for (const auto& player : Players()) {
        if (!DrivesTouchPanel(*player) || !player->localPlayer) continue;
        const bool running = player->localPlayer->freeplayPhase == GamePhase::PLAY;
        // Buttons are touched only when the panel disagrees with the player's own phase, not in
        // every frame.
        if (panel->isCharacterVisible == running) return;
        panel->SetCharacterControlsVisible(running);
        panel->SetButtonSprite("Back", running ? "重置" : "继续");
        if (!running) panel->SetButtonVisible(true, "Inventory");
        return;
    }
}

// Events

void FreePlayControl::HandleEvent(GameEvent& e) {
    // Once clean-up has begun, events are dropped before the base class sees them too.
    if (cleanUpStarted) return;
    GameControl::HandleEvent(e);
    if (const auto* flip = e.As<FreePlayPlayerSwitchEvent>()) {
        OnPlayerSwitch(flip->networkNumber, flip->phase);
    } else if (const auto* removed = e.As<GamePlayerRemovedEvent>()) {
        OnPlayerRemoved(removed->playerNetworkNumber);
    } else if (const auto* started = e.As<StartPhaseEvent>()) {
        // The answer to a phase change: each local player reports the phase that began, and
        // EveryoneReported compares these reports on the host.
        for (const auto& player : Players()) {
            if (player->IsLocalPlayer()) player->cmdSetCurrentFreePlayPhase(started->phase);
        }
    } else if (const auto* placed = e.As<PiecePlacedEvent>()) {
        if (placed->placedBlock) OnPieceLanded(*placed->placedBlock);
    } else if (e.As<NetworkMessageReceivedEvent>()) {
        OnMessage(e);
    }
}

void FreePlayControl::OnPieceLanded(Placeable& piece) {
    const auto multipiece = piece.GetComponent<MultipieceBlock>();
    // A separable block of several pieces is not enabled on landing; a single piece or an
    // inseparable block is, and marked pieces are then destroyed.
    if (!multipiece || !multipiece->separable) {
        piece.EnablePlaced();
        DestroyMarkedPieces();
    }
}

void FreePlayControl::OnMessage(GameEvent& e) {
    // The message carries just an id, so the piece is looked up among all placeables. If none has
    // that id, nothing is recorded and the host does not wait for it.
    if (const auto* placed = MessageOf<MsgPiecePlaced>(e)) {
        for (const auto& piece : Placeable::allPlaceables) {
            if (piece && piece->id == placed->pieceId) {
                placedThisPhase.push_back(piece);
                break;
            }
        }
    } else if (const auto* success = MessageOf<MsgCharacterSuccess>(e)) {
        StartRoutine(CelebrateThenRestart(success->networkPlayerNumber));
    }
}

// Lets an animal that reached the goal dance for danceTime real seconds, then sends it back to the
// start. Giving up is locked meanwhile, so that it cannot cut into the dance with a reset of its
// own.
Routine FreePlayControl::CelebrateThenRestart(int networkNumber) {
    const Ref<GamePlayer> player = QueuedPlayer(networkNumber);
    if (!player || !player->characterInstance) co_return;
    const Ref<Character> character = player->characterInstance;
    character->giveUp.Lock(true);
    co_await RealSeconds(danceTime);
    // The player may have been removed during the dance, and OnPlayerRemoved destroys the animal.
    if (!character) co_return;
    ResetCharacter(character, true);
    character->giveUp.Lock(false);
    if (Count(Players()) == 1) GameEventManager::SendEvent(LevelResetEvent());
}

void FreePlayControl::ResetCharacter(Ref<Character> character, bool sendEvent) {
    if (character) StartRoutine(ResetCharacterSteps(character, sendEvent));
}

// Puts the animal back in steps spread over frames: it is disabled for one frame, then spawned and
// enabled but held by `waiting` for another, then released with a short invincibility. The animal
// can be destroyed during either wait, so it is tested again after each.
Routine FreePlayControl::ResetCharacterSteps(Ref<Character> character, bool sendEvent) {
    character->Disable(true);
    co_await NextFrame();
    if (!character) co_return;
    levelLayout->SpawnCharacter(*character, 0.0f);
    character->Enable(true);
    character->waiting = true;
    co_await NextFrame();
    if (!character) co_return;
    character->waiting = false;
    character->StartInvincibleTimer(kRespawnInvincibility);
    Puff(character->SceneObject().Position(), 0.5f);
    // Deaths and goals pass true; set-up and a switch to running pass false, as they are not
    // respawns.
    if (sendEvent) GameEventManager::SendEvent(FreePlayCharacterRespawnEvent(character));
}

void FreePlayControl::OnPlayerRemoved(int networkNumber) {
    Log::Info("Player removed from game");
    // Looked up before the erase, since the queue is where the player is found; the Ref is still
    // needed for the clean-up below.
    const Ref<GamePlayer> player = QueuedPlayer(networkNumber);
    std::erase(playerQueue, player);
    if (!player) return;
    if (const Ref<Character> character = player->characterInstance) {
        if (character->Enabled()) Puff(character->SceneObject().Position(), 0.5f);
        // The camera lets go of the target before its object is destroyed; the cursor below is
        // handled in the same order.
        mainCamera->RemoveTarget(*character);
        Destroy(character->SceneObject());
    }
    if (const Ref<Cursor> cursor = player->cursorInstance) {
        if (cursor->Enabled()) Puff(cursor->SceneObject().Position(), 0.5f);
        const auto builder = cursor.As<PiecePlacementCursor>();
        // A piece still in the cursor's hold has not been placed, so it goes with its builder.
        if (builder && builder->heldPiece) Destroy(builder->heldPiece->SceneObject());
        mainCamera->RemoveTarget(*cursor);
        Destroy(cursor->SceneObject());
    }
}

void FreePlayControl::SendEndAnalytics() {
    // The host sends both events, a client just the second. Kicks are taken out of the quits: 3
    // quits with 1 kick are reported as 1 and 2.
    if (HasAuthority()) {
        AnalyticEvent::MatchEndHostEvent(matchGuid, 0, kicks, quits - kicks, Scenes::TimeSinceLoad(), roundNumber,
                                         false);
    }
    AnalyticEvent::MatchEndClientEvent(matchGuid, ZoomCamera::globalCameraTime, ZoomCamera::localCameraTime);
}

}  // namespace tarnwick
