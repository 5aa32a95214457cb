#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/collections.h"
#include "engine/net/net_component.h"
#include "engine/scene/template.h"
#include "game/core/game_event.h"
#include "game/core/game_mode.h"
#include "game/core/game_phase.h"
#include "game/core/match_in_play.h"
#include "game/core/net_enums.h"
#include "game/input/input_receiver.h"
#include "game/match/match_exit.h"
#include "game/match/match_phases.h"
#include "game/match/match_unlocks.h"
#include "game/match/snapshot_transfer.h"
#include "game/match/surrogate_links.h"

namespace pugi {
class xml_document;
}

namespace tarnwick {

class ActiveBlock;
class Camera;
class Character;
class Cursor;
class GamePlayer;
class Graphpaper;
class InventoryBook;
class Level;
class LivesDisplayController;
class NetworkSurrogate;
class PauseFade;
class Placeable;
class PlaceableMetadataList;
class Text;
class UnLockInfo;
class ZoomCamera;
struct MsgPieceDestroyed;
struct MsgPrepareToReloadScene;
struct MsgUnlockAvailable;

/// Runs a match: what every mode has in common. The host makes one for each level and spawns it to everybody.
///
/// Its phases (`phases`) decide which phase comes next; the match answers each with an operation that enters it
/// (To...) and one for each of its frames (Do...). A mode overrides them, and calls the base.
class GameControl : public NetComponent, public IGameEventListener, public InputReceiver, public MatchInPlay {
public:
    using GamePhase = tarnwick::GamePhase;
    using PlayerList = std::vector<Ref<GamePlayer>>;
    using Continuation = std::function<void()>;

    /// A compressed snapshot of this many bytes or more travels in chunks of this size.
    static constexpr int kSnapshotChunkSize = 31743;
    /// Unscaled seconds that the host waits for a player at each barrier of the start.
    static constexpr float kBarrierTime = 30;

    Synced<std::string> associatedScene{*this};
    Synced<int> unlockOffset{*this};
    Synced<bool> waitingForPlayers{*this};

    // ---- What the template supplies ----
    Ref<Camera> uiCamera;
    Ref<PauseFade> pauseFade;
    Ref<LivesDisplayController> livesDisplayController;  // optional
    Ref<Text> debugText;                                 // optional
    Template inventoryBookPrefab, modsDisplayControllerPrefab, characterPrefab, cursorPrefab;
    Template netSurrogatePrefab, unLockBoxPrefab;
    /// The phase that follows START.
    GamePhase startPhase = GamePhase::PLACE;
    float startDelay = 0;
    float winTime = 0;
    float danceTime = 0;

    // ---- Found in the level, or made by the mode ----
    Ref<Level> levelLayout;
    Ref<Graphpaper> graphPaper;
    Ref<ZoomCamera> mainCamera;
    Ref<PlaceableMetadataList> metaList;
    Ref<InventoryBook> invBookInstance;

    // ---- The state of the match ----
    /// Which phase the match is in, and which comes next.
    MatchPhases phases{*this};
    bool paused = false;
    bool softPaused = false;
    /// A scoreboard shows, which holds the phases as a pause does.
    bool scoreboard = false;
    bool allowRespawn = true;
    int roundNumber = 0;
    /// In turn order. One who has just left is absent until the next frame; Players() leaves such ones out.
    PlayerList playerQueue;
    Ref<GamePlayer> winner;
    int kicks = 0;
    int quits = 0;
    std::string matchGuid;
    bool deadSession = false;
    bool cleanUpStarted = false;

    // ---- The level's pieces ----
    std::vector<Ref<Placeable>> placedBlocks;
    std::vector<Ref<ActiveBlock>> activeBlocks;
    /// The glue.
    std::vector<Ref<Placeable>> attachments;
    float blocksArea = 0;
    float blocksChallenge = 0;
    int challengeBlocks = 0;
    // As of the start of the last run.
    float levelDensity = 0;
    float nonzeroAverageChallenge = 0;

    // ---- game_control.cpp: phases and input ----
    /// Absent outside a level.
    static Ref<GameControl> Current();
    PlayerList Players() const;
    Ref<GamePlayer> QueuedPlayer(int networkNumber) const;
    bool PlayerCanShowScoreboard(int localNumber) const;
    void CheckCharactersAboveMinimum();
    void HandleEvent(GameEvent& e) override;
    void ReceiveEvent(InputEvent& e) override;

    // What the pieces and the animals ask of the match.
    GamePhase PhaseNow() const override { return phases.Now(); }
    int RoundNow() const override { return roundNumber; }
    Ref<Level> Layout() const override { return levelLayout; }
    std::optional<Vec3> StartPosition() const override;
    void PlaceAtStart(Character& character) const override;
    const PlayerList& TurnOrder() const override { return playerQueue; }
    Ref<LivesBoard> Lives() const override;

    // What the level's store asks of the match.
    bool OnHost() const override { return HasAuthority(); }
    void PropagateBlockIDs(const std::vector<std::string>& paths, const std::vector<int>& ids) override {
        rpcPropagateBlockIDs(paths, ids);
    }
    Ref<Graphpaper> Paper() const override { return graphPaper; }
    Ref<Camera> InterfaceCamera() const override { return uiCamera; }

    // ---- game_control_setup.cpp ----
    void OnReadyToStart();
    /// Numbers the queued players' turns from 0, in the order that they had.
    virtual void ResetTurnOrders();
    static void LogCurrentModAndRuleInfo();
    static int GetHierarchyDepth(const GameObject& object);

    // ---- The level's transfer to the clients ----
    SnapshotTransfer snapshots{*this};
    void CompressAndSendSnapshotBytes(const Bytes& bytes, Continuation onLoaded) override {
        snapshots.Send(bytes, std::move(onLoaded));
    }
    bool PlayersStillLoadingSnapshot() { return snapshots.StillLoading(); }

    // ---- game_control_pieces.cpp ----
    void DestroyMarkedPiecesNow() override { DestroyMarkedPieces(); }
    SurrogateLinks surrogates{*this};
    /// On the host.
    void SpawnNetSurrogate(int spawnForBlockID) override { surrogates.Spawn(spawnForBlockID); }
    bool CurrentLevelHasGoal() const override;
    Ref<QuickSaver> Saver() const override;

    // ---- game_control_glue.cpp ----
    void CheckAttachments();
    /// Destroys glue that has lost its support.
    void CheckAttachmentRequiredColliders() override;

    // ---- The ways out, and the unlock boxes ----
    MatchExit leaving{*this};
    MatchUnlocks unlocks{*this};
    /// Leaves for the hub before the match is decided.
    void EndGame() override { leaving.GiveUp(); }
    void EndMatch() override { EndGame(); }
    void DeclareSessionDead() { deadSession = true; }
    void BackToMainMenu(const std::string& abortReason) { leaving.ToMainMenu(abortReason); }
    void CreateUnlockBox(UnLockInfo& unlockInfo) { unlocks.CreateBox(unlockInfo); }

    // ---- game_control_leaving.cpp ----
    /// For the hub: parks the dedicated host's placeholder.
    static void MoveHostCharacterToLevelFarmPosition();

protected:
    // game_control.cpp
    int ExecutionOrder() const override { return kEarly / 4; }  // after the controllers, whose input it reads
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    virtual void ChangeListener(bool adding);
    virtual void ResetInput();
    // How the match answers its phases, which `phases` calls: entering each (To..., and SetupEnd for the end) and
    // each of its frames (Do...).
    virtual void ToPlaceMode();
    virtual void ToPlayMode();
    virtual void ToSuddenDeath();
    virtual void DoStart() {}
    virtual void DoPlaceMode() {}
    virtual void DoPlayMode() {}
    virtual void DoSuddenDeath() {}
    virtual void DoEnd() {}
    virtual void ShowScoreboard() {}
    /// The mode clears `scoreboard` when it is ready to go on.
    virtual void AfterScoreBoard() {}
    /// The lines of the debug view.
    virtual std::string DrawDebug() const;
    /// Absent when nobody is left.
    Ref<GamePlayer> HeadOfQueue() const;
    /// Whether the input comes from that player's controller.
    static bool IsInputOf(const InputEvent& e, const GamePlayer& player);
    void PlaySound(std::string_view event) const;
    static bool IsOnline();

    // game_control_setup.cpp
    virtual Routine StartUp();
    virtual void SetupStart(GameMode mode);
    /// A mode calls this when its own SetupStart is finished.
    void NotifySetupStartDone();
    /// On the host: waits for every player's set-up, and for the loading screen to go.
    Routine WaitForSetupStart(Continuation runAfter);
    /// Runs `runAfter` once the loading screen has gone after the set-up.
    Routine WaitForPostSetupStart(Continuation runAfter);
    static bool IsLoadingScreenHidden();
    /// The host has lifted the loading screen after everybody's set-up.
    bool PostSetupStart() const { return postSetupStart; }
    static bool InSession();
    /// The game players of the session that exist on this machine, queued or not.
    static PlayerList TrackedPlayers();

    // game_control_pieces.cpp
    /// In the second physics step after a run began or a piece was placed, when the contacts have settled.
    virtual void AfterAFixedUpdate();
    void DestroyMarkedPieces();
    void ActivateBlocks();

    // game_control_leaving.cpp
    virtual void SetupEnd();
    virtual void SendEndAnalytics() {}
    virtual void CleanUpSceneForLoad();
    /// On the host, takes everybody back to the hub; only the first call counts.
    void FadeToLobby() { leaving.ToHub(); }
    void PrepareToLeave() { leaving.LetGoOfPlayers(); }
    static void CheckNullAndDestroy(Ref<Component> component);

    bool winnerSet = false;
    float startDelayTimer = 0;
    float winTimer = 0;
    float danceTimer = 0;
    // How the last run ended for the players, and the rounds in a row that nobody finished.
    int winners = 0;
    int blockDeaths = 0;
    int worldDeaths = 0;
    int loseStreak = 0;

    // This frame's input.
    bool acceptDown = false;
    int inputPlayerNumber = 0;
    std::array<bool, kLobbySlots> showScoreButtons{};

private:
    friend class MatchExit;
    friend class MatchPhases;
    friend class MatchUnlocks;
    friend class SnapshotTransfer;
    friend class SurrogateLinks;

    // game_control.cpp
    void ReadDebugKeys();
    void OnStartPhase(GamePhase phase) { phases.OnStartPhase(phase); }
    void OnScoreboardChanged(bool showing, bool afterTally);
    void OnMessage(GameEvent& e);
    void OnPrepareToReloadScene(const MsgPrepareToReloadScene& message);
    Ref<GamePlayer> PausingPlayer(const InputEvent& e) const;
    void IssuePause(const InputEvent& e);

    // game_control_setup.cpp
    void FindLevelObjects();
    void PrepareLevelPieces();
    void GiveEmotesTheCameras() const;
    Routine WaitForNetworkPlayers();
    /// Kicks and disconnects those who have missed a barrier.
    void DropPlayers(bool (*isReady)(const GamePlayer&)) const;
    static void LiftLoadingScreen();
    void NotifySceneInitDone();
    void OnHostReadyBeacon() { hostBeaconReceived = true; }
    void OnDoInitialPlacement() { StartRoutine(InitialPlacement()); }
    Routine InitialPlacement();
    void TrySetupStart(GameMode mode);
    static void AbortSetup();
    void SeatPlayersOnHost();
    void SpawnCharacterAndCursor(GamePlayer& player);
    void SeatPlayersOnClient();
    void GiveLocalControl(GamePlayer& player);
    /// False when none of those kept plays on this machine.
    bool ValidateQueue();
    void KeepInLevel(Cursor& cursor) const;

    // What SnapshotTransfer answers.
    void OnPropagateBlockIDs(const std::vector<std::string>& paths, const std::vector<int>& ids) {
        snapshots.OnPropagateBlockIDs(paths, ids);
    }
    void OnSetUpCompressedSnapshotTransfer(int bufferLength) { snapshots.OnSetUp(bufferLength); }
    void OnCompressedSnapshotChunk(const Bytes& chunk) { snapshots.OnChunk(chunk); }
    void OnLoadCompressedSnapshot(const Bytes& compressedBytes) { snapshots.OnLoadCompressed(compressedBytes); }

    // game_control_pieces.cpp
    Ref<Placeable> PlacedPiece(int id) const;
    void OnPiecePlaced(Ref<Placeable> piece);
    /// Once, however often it is asked for.
    void ListPiece(Placeable& piece);
    void TellStoreOfDestruction(Placeable& piece) const;
    void OnPieceDestroyedElsewhere(const MsgPieceDestroyed& message);

    // What MatchExit answers, and game_control_leaving.cpp
    void OnPlayMusic(const std::string& musicName) { PlaySound(musicName); }
    void OnStartFadingOut(bool toMainMenu, const std::string& levelSceneName);
    void HostContinueData();
    void OnContinueData(const std::string& json);

    float pauseLimiter = 0;
    float pauseLimitTimer = 1.5f;
    bool afterOneFixedUpdate = false;
    bool nextFixedUpdate = false;

    bool firstUpdateDone = false;
    bool hostBeaconReceived = false;
    bool sceneInitNotificationSent = false;
    bool localSetupStartDone = false;
    bool postSetupStart = false;

    /// The scene load in which another machine destroyed a piece that was not here yet, by the piece's identifier.
    std::map<int, int> msgToDestroyBlocks;

    static constexpr Receivers kClients = Receivers::Others;

public:
    Command<&GameControl::HostContinueData> cmdContinueData{*this, "CmdContinueData"};
    ClientCall<&GameControl::OnContinueData> rpcContinueData{*this, "RpcContinueData", kClients};
    ClientCall<&GameControl::OnStartPhase> rpcStartPhase{*this, "RpcStartPhase", kClients};
    ClientCall<&GameControl::OnPlayMusic> rpcPlayMusic{*this, "RpcPlayMusic"};
    ClientCall<&GameControl::OnStartFadingOut> rpcStartFadingOut{*this, "RpcStartFadingOut"};
    ClientCall<&GameControl::OnPropagateBlockIDs> rpcPropagateBlockIDs{*this, "RpcPropagateBlockIDs", kClients};
    ClientCall<&GameControl::OnSetUpCompressedSnapshotTransfer> rpcSetUpCompressedSnapshotTransfer{
        *this, "RpcSetUpCompressedSnapshotTransfer", kClients};
    ClientCall<&GameControl::OnCompressedSnapshotChunk> rpcSendCompressedSnapshotChunk{
        *this, "RpcSendCompressedSnapshotChunk", kClients};
    ClientCall<&GameControl::OnLoadCompressedSnapshot> rpcLoadCompressedSnapshot{*this, "RpcLoadCompressedSnapshot",
                                                                                 kClients};
    ClientCall<&GameControl::OnHostReadyBeacon> rpcHostReadyBeacon{*this, "RpcHostReadyBeacon"};
    ClientCall<&GameControl::OnDoInitialPlacement> rpcDoInitialPlacement{*this, "RpcDoInitialPlacement"};
};

}  // namespace tarnwick
