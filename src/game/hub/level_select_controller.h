#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/resets.h"
#include "engine/net/net_component.h"
#include "engine/scene/template.h"
#include "game/core/animals.h"
#include "game/core/game_event.h"
#include "game/core/game_mode.h"
#include "game/core/hub_in_play.h"
#include "game/core/level_name.h"
#include "game/core/played_snapshot_info.h"
#include "game/core/portal_id.h"
#include "game/core/snapshot_info.h"
#include "game/hub/custom_doors.h"
#include "game/hub/door_vote.h"
#include "game/hub/hub_players.h"
#include "game/hub/hub_rule_book.h"
#include "game/hub/hub_unlocks.h"
#include "game/input/input_event.h"
#include "game/input/input_receiver.h"
#include "game/match/count_down_start.h"
#include "game/net/animal_picking.h"

namespace tarnwick {

class ButtonSlide;
class Camera;
class Character;
class Collider;
class Controller;
class Cursor;
class CustomLevelPortal;
class GameRulePreset;
class HotSeat;
class HotseatMessage;
class InventoryBook;
class LevelPortal;
class LevelUnlockCounter;
class LoadingInterstitialSplash;
class LobbyPlayer;
class LobbyStartPoint;
class PartyModeToggle;
struct NetworkMessageReceivedEvent;
class Player;
class TreeHouseRenderControl;
class TreehouseGrow;
class UnLockInfo;
class HubTerminal;
class VoteArrow;
class ZoomCamera;
class PlayerJoinIndicator;

/// Runs the tree house: it seats the players who join, hands out the animals on the start points, counts the votes on
/// the level portals, settles a split vote, and takes the whole session to the chosen level. The host decides; the
/// other machines follow its calls. Who is in (`players`), the book (`ruleBook`), the vote (`doorVote`), the unlocks
/// and the custom doors are parts of their own, which this holds.
///
/// Each section below names the file that holds its operations.
class LevelSelectController : public NetComponent,
                              public IGameEventListener,
                              public InputReceiver,
                              public AnimalPicking,
                              public HubInPlay {
public:
    static constexpr int kSlots = HubPlayers::kSeats;

    // ---- What the scene supplies ----

    std::vector<Ref<PlayerJoinIndicator>> playerJoinIndicators;  // by network number less 1
    Template cursorTemplate;
    std::vector<Vec3> cursorSpawnPoint;  // by network number less 1
    std::vector<Ref<LobbyStartPoint>> startingPoints;
    Ref<HotseatMessage> hotseatPlayerMessage;
    Ref<HotSeat> hotSeatCouch;
    Ref<ButtonSlide> partyModeButton;
    Ref<PartyModeToggle> partyModeSwitch;
    Ref<TreehouseGrow> treehouseGrower;
    Ref<LevelUnlockCounter> levelUnlockCounter;
    std::vector<Ref<GameObject>> treehouseGeneralArt;
    Rect cameraBounds, cameraboundsWithCredits;
    Ref<Collider> startViewBounds;
    Ref<ZoomCamera> mainCamera;
    Ref<Camera> uiCamera;
    std::vector<Vec3> undergroundCharacterPosition;  // by network number less 1
    Ref<CountdownDisplay> countDownStart;
    Template gameRuleBookTemplate;
    Template modsDisplayControllerTemplate;
    std::vector<Ref<CustomLevelPortal>> snapshotPortals;
    Ref<TreeHouseRenderControl> treehouseRenderControl;

    // Units of height at least, once an animal is picked: tall enough that the decks' doors stay in view at 4:3, and
    // no taller, so that a pad's cursor still reaches the animals.
    float cameraHeight = 16;
    float hotSeatMessageTime = 4;
    float readyTime = 3;  // seconds from the countdown's start to the locking of the votes
    float flashingTime = 0.2f;
    float arrowRemovalTime = 0.8f;
    float countDownCoolDown = 1;

    // ---- Run-time state ----

    int minPlayers = 2;
    Synced<int> treehouseState{*this};
    Synced<int> unlockedCharacters{*this};  // bit (1 << animal)
    Synced<bool> hostIsLoaded{*this};

    HubPlayers players{*this};
    HubRuleBook ruleBook{*this};
    std::vector<Ref<LevelPortal>> portals;
    HubUnlocks unlocks{*this};

    bool levelChosen = false;
    DoorVote doorVote{*this};
    float timeInTreehouse = 0;  // unscaled seconds
    Ref<HubTerminal> levelTerminal;
    bool transitioningToMainMenu = false;
    bool requestTransitionToMainMenu = false;

    // ---- Kept for the whole run ----

    static inline Ref<LevelSelectController> lastInstance;
    static inline int lastLobbyRulesetIdx = -1;
    static inline std::shared_ptr<GameRulePreset> lastLobbyRulesetCopy;
    static inline const bool forgetsPortals = Resets::Add(Resets::Engine, [] {
        lastLobbyRulesetIdx = -1;
        lastLobbyRulesetCopy.reset();
    });

    // ---- level_select_controller.cpp: joining and set-up ----

    LevelSelectController();
    int PlayersLeft() const { return players.FreeSeats(); }
    bool HaveJoinedPlayersNoSelect() const { return players.AnyYetToPick(); }
    bool SelfJoinedPlayersNoSelect() const override { return players.AnyOfOursYetToPick(); }
    const std::vector<Ref<PlayerJoinIndicator>>& JoinIndicators() const override { return playerJoinIndicators; }
    void GrowTreeTo(int stage) override {
        if (HasAuthority()) cmdSetTreehouseGrowState(stage);
    }
    bool CountdownAlmostOver() const override;
    Ref<ZoomCamera> FollowCamera() const override { return mainCamera; }
    void BackToMainMenu() override { TransitionToMainMenu(); }
    static Ref<LobbyPlayer> GetFirstLocalLobbyPlayer();
    Ref<LobbyPlayer> FindLobbyPlayer(int networkNumber) const;
    void ExecuteOnRuleBookInitialized(std::function<void()> action) { ruleBook.WhenReady(std::move(action)); }
    void GotoCreditCameraMode();
    void GotoRegularCameraBounds();
    static Routine WaitForStableFramerate();

    // ---- level_select_controller_launch.cpp: to a level and away ----

    /// Host only. Without a portal the vote was empty, and nothing is launched.
    void LaunchLevel(Ref<LevelPortal> portal);
    static LevelName DrawRandomLevel();
    static void MemorizeLastLobbyPreset();
    static void ClearLastLobbyRulesetCopy();
    void CleanupForLoad();
    void TransitionToMainMenu(const std::string& abortReason = {});
    void BackToMainMenu(const std::string& abortReason);

    // ---- level_select_controller_players.cpp: players, cursors, characters and the couch ----

    void ReceiveEvent(InputEvent& e) override;
    void SetupController(LobbyPlayer& lobbyPlayer);
    void ResetCharacter(Ref<GameObject> characterObject, Ref<GameObject> lobbyPlayerObject) override;
    void OnLobbyPlayerObjectDestroyed(LobbyPlayer& lobbyPlayer);
    void HideCursor(Ref<PlayerCursor> shown, bool sound) override;
    void ShowHotseatMessageForPlayer(Ref<LobbyPlayer> lobbyPlayer) override;
    bool IsCharacterTaken(Animals animal) const override;
    void AnnouncePickedCharacter(int slot, Animals animal, Color color, bool hotseat) override {
        rpcPlayerPickedCharacter(slot, animal, color, hotseat);
    }
    Ref<Character> GetCharacterFromAnimal(Animals animal) const;
    Ref<Character> GetCharacterFromNetworkNumber(int networkNumber) const;
    std::vector<Ref<Character>> EnumerateCharacters() const;
    Ref<LobbyStartPoint> StartPointOf(Animals animal) const;
    void RefreshCharacterPosition();
    bool AnyPlayerInMenuNotProp() const;

    // ---- level_select_controller_events.cpp ----

    void HandleEvent(GameEvent& e) override;
    void SendAllRules(LobbyPlayer& player);

    // ---- The animals that stand on the start points, and the doors ----

    void SetClientCharacterUnlocks();
    /// The first portal of a built-in level that leads there.
    Ref<LevelPortal> StandardPortalTo(LevelName level) const;

    // ---- The doors that hold the players' own levels ----

    CustomDoors customDoors{*this};

private:
    friend class CustomDoors;
    friend class DoorVote;
    friend class HubPlayers;
    friend class HubRuleBook;
    friend class HubUnlocks;

    // level_select_controller.cpp
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { shuttingDown = true; }
    Routine WaitForInitialization();
    void SetupLobby();
    void SetupLobbyAfterWait();
    void RegisterListeners(bool adding);

    // level_select_controller_view.cpp, with the bodies of the calls that the vote makes
    void StepStartView();

    // level_select_controller_launch.cpp
    static Routine FadeToLevel(std::string level, bool local, std::string abortReason);
    Routine BackToMainMenuInASecond();

    // level_select_controller_players.cpp
    Routine CreateCursorForPlayer(Ref<GameObject> lobbyPlayerObject, bool showCursor);
    Routine SetupLobbyCursor(Ref<GameObject> lobbyCursorObject);
    void ShowIndicators();
    /// Absent past the end.
    Ref<PlayerJoinIndicator> JoinIndicator(int index) const;

    // level_select_controller_events.cpp
    void OnNetworkMessage(const NetworkMessageReceivedEvent& e);
    void OnClientDisconnect(ConnectionId connection);

    // Bodies of the calls below.
    void DoCreateCursorForPlayer(Ref<GameObject> lobbyPlayerObject, bool showCursor);
    void DoSetTreehouseGrowState(int state);
    void OnLockVotes();
    void OnTurnOffArrow(PortalID portal);
    void OnRemoveCameraTargetLevelPortal(PortalID portal);
    void OnAddCameraTargetLevelPortal(PortalID portal);
    void OnClearCameraTransformTargets();
    void OnMagicSmokePoof(Vec3 position, Color color, int layer);
    void OnResetCharacter(Ref<GameObject> characterObject, Ref<GameObject> lobbyPlayerObject);
    void OnPlayerPickedCharacter(int playerNumber, Animals animal, Color color, bool hotseat);
    void OnStartCountDown(int countFrom, CountdownDisplay::TimerMessage message);
    void OnCountDownHide();
    void OnRemoveStartView();
    void OnAddStartView();
    void OnRemovePlayer(int index);
    void OnSetTreeHouseGrowState(int state);
    void OnPlayMusic(const std::string& music);
    void OnPlaySound(const std::string& sound);
    void OnSetGameMode(GameMode mode);
    void OnSetNextLevel(PlayedSnapshotInfo info);
    Ref<LevelPortal> PortalWithId(PortalID id) const;

    bool shuttingDown = false;

public:
    Command<&LevelSelectController::DoCreateCursorForPlayer> cmdCreateCursorForPlayer{*this,
                                                                                      "CmdCreateCursorForPlayer"};
    Command<&LevelSelectController::DoSetTreehouseGrowState> cmdSetTreehouseGrowState{*this,
                                                                                      "CmdSetTreehouseGrowState"};

    using Self = LevelSelectController;
    static constexpr Receivers kOthers = Receivers::Others;
    ClientCall<&Self::OnLockVotes> rpcLockVotes{*this, "RpcLockVotes", kOthers};
    ClientCall<&Self::OnTurnOffArrow> rpcTurnOffArrow{*this, "RpcTurnOffArrow", kOthers};
    ClientCall<&Self::OnRemoveCameraTargetLevelPortal> rpcRemoveCameraTargetLevelPortal{
        *this, "RpcRemoveCameraTargetLevelPortal", kOthers};
    ClientCall<&Self::OnAddCameraTargetLevelPortal> rpcAddCameraTargetLevelPortal{
        *this, "RpcAddCameraTargetLevelPortal", kOthers};
    ClientCall<&Self::OnClearCameraTransformTargets> rpcClearCameraTransformTargets{
        *this, "RpcClearCameraTransformTargets", kOthers};
    ClientCall<&Self::OnMagicSmokePoof> rpcMagicSmokePoof{*this, "RpcMagicSmokePoof"};
    ClientCall<&Self::OnResetCharacter> rpcResetCharacter{*this, "RpcResetCharacter"};
    ClientCall<&Self::OnPlayerPickedCharacter> rpcPlayerPickedCharacter{*this, "RpcPlayerPickedCharacter"};
    ClientCall<&Self::OnStartCountDown> rpcStartCountDown{*this, "RpcStartCountDown"};
    ClientCall<&Self::OnCountDownHide> rpcCountDownHide{*this, "RpcCountDownHide"};
    ClientCall<&Self::OnRemoveStartView> rpcRemoveStartView{*this, "RpcRemoveStartView"};
    ClientCall<&Self::OnAddStartView> rpcAddStartView{*this, "RpcAddStartView"};
    ClientCall<&Self::OnRemovePlayer> rpcRemovePlayer{*this, "RpcRemovePlayer"};
    ClientCall<&Self::OnSetTreeHouseGrowState> rpcSetTreeHouseGrowState{*this, "RpcSetTreeHouseGrowState"};
    ClientCall<&Self::OnPlayMusic> rpcPlayMusic{*this, "RpcPlayMusic"};
    ClientCall<&Self::OnPlaySound> rpcPlaySound{*this, "RpcPlaySound"};
    ClientCall<&Self::OnSetGameMode> rpcSetGameMode{*this, "RpcSetGameMode"};
    ClientCall<&Self::OnSetNextLevel> rpcSetNextLevel{*this, "RpcSetNextLevel"};
};

}  // namespace tarnwick
