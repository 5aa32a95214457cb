#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/resets.h"
#include "engine/core/signal.h"
#include "engine/net/lobby_member.h"
#include "engine/scene/template.h"
#include "game/core/animals.h"
#include "game/core/game_event.h"
#include "game/core/level_name.h"
#include "game/core/level_types.h"
#include "game/core/net_enums.h"
#include "game/input/input_receiver.h"
#include "game/net/emote_wheel.h"
#include "game/net/player_animal.h"
#include "game/net/player_cursor.h"

namespace tarnwick {

struct AllPlacementInfo;
class AnimalPicking;
class Controller;
class Player;
class RoomDoor;

/// One player's slot in the session, in the hub and in every level: who they are, which animal they hold, and the way
/// by which their device asks the host for changes to the hub.
///
/// Each section below names the file that holds its operations.
class LobbyPlayer : public LobbyMember, public InputReceiver, public IGameEventListener {
public:
    enum class Status { INACTIVE, CURSOR, CHARACTER, READY, COUCH };
    using SocialPlatform = tarnwick::SocialPlatform;
    static constexpr SocialPlatform localMachinePlatform = SocialPlatform::Android;

    /// A lobby player is going, on every machine, before the supervisor hears of it: the hub lets go of it.
    static inline Signal<LobbyPlayer&> departing;
    static inline const bool forgetsDeparting = Resets::Add(Resets::Engine, [] { departing.Clear(); });
    /// The level's pieces, listed by the host for a peer that asks, and placed from such a list: the content fills
    /// these in, for the pieces lie above the session.
    static inline AllPlacementInfo (*listPieces)() = nullptr;
    static inline void (*placePieces)(const AllPlacementInfo& pieces) = nullptr;
    /// The hub's custom door in a slot, which the room's owner dresses and fills; null for a slot without one. The
    /// content fills it in, for the doors are the hub's.
    static inline RoomDoor* (*doorInSlot)(int slot) = nullptr;
    /// The hub that takes the players' picks; null outside the hub. The content fills it in.
    static inline AnimalPicking* (*pickingHub)() = nullptr;
    static inline const bool forgetsPieces = Resets::Add(Resets::Engine, [] {
        listPieces = nullptr;
        placePieces = nullptr;
        doorInSlot = nullptr;
        pickingHub = nullptr;
    });

    // ---- What the host keeps the same on every copy, in the order in which it travels ----

    Synced<bool> lockedForLoad{*this};  // a level vote is under way
    Synced<NetId> characterNetID{*this};
    Synced<NetId> cursorNetID{*this};
    Synced<std::uint16_t> playerNodeID{*this};
    Synced<bool> isHost{*this};
    Synced<int> hostIndex{*this};  // the slot of the room's owner
    Synced<std::string> accountId{*this};
    Synced<std::string> platformUniqueID{*this};
    Synced<SocialPlatform> platform{*this};
    Synced<bool> hasVerifiedSocialAccount{*this};
    Synced<int> networkNumber{*this};
    Synced<int> localNumber{*this};
    Synced<Animals> pickedAnimal{*this};
    Synced<Status> playerStatus{*this};
    Synced<Color> playerColor{*this, colors::kClear};
    SyncedList<int> characterOutfitsList{*this, "characterOutfitsList"};
    Synced<std::uint64_t> steamId{*this};
    Synced<tarnwick::ConnectionQuality> connectionQuality{*this};  // never written: see MsgConnectionQuality
    Synced<int> handicap{*this, 100};                              // percent
    Synced<std::string> playerName{*this};
    Synced<bool> mainUser{*this};  // the first player of its device
    Synced<double> skillMean{*this};
    Synced<double> skillStdDev{*this};
    Synced<bool> initializedByLocalPlayer{*this};

    // ---- What each machine keeps for itself ----

    Template emoteSystemPrefab;
    AnimalRef characterInstance;
    CursorRef cursorInstance;
    NetId netid = 0;
    bool initialized = false;
    bool votedToKick = false;  // by this device's player
    bool wasKicked = false;
    bool muted = false;
    bool isSendClient = false;  // waits for RpcPlaceables

    // On the player's own device only.
    Ref<Player> localPlayer;
    EmoteWheelRef emoteSystem;
    Ref<PlayerAnimal> requestedCharacterInstance;
    bool characterUnpickRequested = false;
    bool giveUpHeld = false;

    // ---- lobby_player.cpp: start-up, notices and clean-up ----

    bool IsLocalPlayer() const;
    bool ReadyForInit() const { return initializedByLocalPlayer || IsOwnPlayer(); }
    bool IsWearingSkin() const { return characterOutfitsList.Count() > 3 && characterOutfitsList[3] != -1; }
    void SetPlayerStatus(Status status);
    /// At once when the start-up is done.
    void RunAfterInitialized(std::function<void()> action);
    void HandleEvent(GameEvent& e) override;

    // ---- lobby_player_picking.cpp: the character and the cursor ----

    void FindLobbyObjects();
    /// The copy with authority tells the others.
    void SetCharacterInstance(AnimalRef character);
    void SetCursorInstance(CursorRef cursor);
    /// False when nothing was asked. The lobby cursor is told the answer.
    bool RequestPickCharacter(Ref<PlayerAnimal> character);
    void DoCharacterPickedEvent(Animals animal, NetId cursorObjectId, bool clearOutfit);
    void UnpickCharacter();
    void OnCharUnpickedConfirmed() { characterUnpickRequested = false; }
    void SwitchToCursorImmediate();
    /// Holding Back for `kGiveUpHold` gives the animal up to pick another; a press alone, such as one more than the
    /// tablet's screens needed, does nothing.
    void ReceiveEvent(InputEvent& e) override;
    static constexpr float kGiveUpHold = 1.2f;  // real seconds
    /// Absent unless the player sits at this device.
    Ref<Controller> LocalController() const;

    // ---- lobby_player_room.cpp: changes to the hub and the room ----

    /// Answers the value that was sent, from 10 to 100.
    int SetPlayerHandicap(int newHandicap);
    /// Has the host put a level into a custom portal. The level may be of any size.
    void CmdPortal(int portalIdx, LevelName targetLevel, const std::string& code, const std::string& snapshotName,
                   const std::string& xml, LevelTypes levelType);
    /// On the host: takes a player who has left off the room's list, and shares the list.
    void ServerSendRemovePlayerInfo(int departedNetworkNumber);

private:
    // Host... runs on the host for a command, On... on every client for a client call.

    // lobby_player.cpp
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Routine InitPlayer();
    Routine WaitUntilInitialized(std::function<void()> action);
    bool ClaimLocalPlayer();
    void AnnouncePlayerInfo();
    void CreateEmotePanel();
    void ReleaseLocalPlayer();
    Routine ReportConnectionQuality();
    void ShowNotice(const std::string& userName, const std::string& message, Color color) const;
    void ShowLeaveNotice() const;
    void HostSetPlayerInfo(const std::string& newPlayerName, double skillMean, double skillStdDev, bool isHost,
                           const std::string& accountID, SocialPlatform socialPlatform);
    void HostSetAccountID(const std::string& id);
    void HostSetPlatformUniqueID(const std::string& id);
    void HostSetInitialized() { initializedByLocalPlayer = true; }
    /// The number that the newcomer sends is not needed: the sender is the newcomer.
    void HostSendJoinMessage(int number);
    /// Tells everybody once the newcomer has a name, or after a while without one.
    Routine AnnounceJoinOnceNamed();
    void OnShowJoinMessage(const std::string& name);

    // lobby_player_picking.cpp
    void BindCharacter(Ref<PlayerAnimal> character);
    void BindCursor(Ref<PlayerCursor> cursor);
    void AdoptCursor(PlayerCursor& cursor);
    bool MayPick(Animals animal) const;
    Routine WaitForCursor(NetId id);
    bool MayGiveUp() const;
    Routine GiveUpWhileHeld();
    void HostSetCursorInstance(NetId id);
    void HostAssignCursor(Ref<GameObject> cursorObject, int number, int playerLocalNumber);
    void HostRemoveCursor();
    void HostRequestPickCharacter(NetId characterId, Animals animal);
    void HostAssignCharacter(NetId characterId, int number, int playerLocalNumber, bool restoreAssignment);
    void HostPlayerPickedCharacter(Animals animal, bool clearOutfit);
    void HostSendCharUnpicked(Animals animal);
    void HostRemoveCharacter();
    void OnSetCursorInstance(NetId id);
    void OnSetCharacterInstance(NetId id);
    void OnAssignCursor(Ref<GameObject> cursorObject, int number, int playerLocalNumber);
    void OnRemoveCursor(int number);
    void OnAssignCharacter(NetId characterId, int number, int playerLocalNumber);
    void OnRemoveCharacter();
    void OnSwitchToCharacter(bool restoreAssignment);
    void OnClearInstances();
    void OnRequestPickResponse(int number, bool granted);

    // lobby_player_room.cpp
    static bool SenderOwnsTheRoom(const char* command);
    void ShareRoomInfo();
    std::string TakePortalTransfer();
    void HostSetOutfits(const std::vector<int>& outfits);
    void HostIShouldNotBeHere();
    void HostGetPlaceables();
    void HostSetGameModel(bool locked);
    void HostAddPlayerInfo(const std::string& json);
    void HostSetCustomMap(int index, LevelName targetLevel, const std::string& snapshotName, const std::string& code,
                          const std::string& authorAccountID, const std::string& authorDisplayName,
                          SocialPlatform authorPlatform, const std::string& authorPlatformID);
    void HostSetPopulated(int index, bool populated);
    void HostSetUpPortalTransfer(int length);
    void HostTakePortalChunk(const Bytes& chunk);
    void HostPortal(int portalIdx, LevelName targetLevel, const std::string& code, const std::string& snapshotName,
                    const std::string& xml, LevelTypes levelType);
    void HostSetHostIndex(int index);
    void OnPlaceables(const std::string& json);
    void OnUpdateRoomInfo(const std::string& json);

    bool realIsLocalPlayer = false;
    /// On the host: the nickname under which the player entered the room's list.
    std::string listedNickname;
    /// On the host: the compressed level that is arriving ahead of its portal command.
    Bytes portalTransfer;
    std::size_t portalTransferLength = 0;
    bool portalLevelWentAhead = false;

    Command<&LobbyPlayer::HostPortal> cmdPortalOnTheWire{*this, "CmdPortal"};
    Command<&LobbyPlayer::HostSetUpPortalTransfer> cmdSetUpPortalTransfer{*this, "CmdSetUpPortalTransfer"};
    Command<&LobbyPlayer::HostTakePortalChunk> cmdSendPortalChunk{*this, "CmdSendPortalChunk"};

public:
    // ---- From the host to the copies ----

    ClientCall<&LobbyPlayer::OnSetCursorInstance> rpcSetCursorInstance{*this, "RpcSetCursorInstance"};
    ClientCall<&LobbyPlayer::OnSetCharacterInstance> rpcSetCharacterInstance{*this, "RpcSetCharacterInstance",
                                                                             Receivers::Others};
    ClientCall<&LobbyPlayer::OnAssignCursor> rpcAssignCursor{*this, "RpcAssignCursor"};
    ClientCall<&LobbyPlayer::OnRemoveCursor> rpcRemoveCursor{*this, "RpcRemoveCursor"};
    ClientCall<&LobbyPlayer::OnAssignCharacter> rpcAssignCharacter{*this, "RpcAssignCharacter"};
    ClientCall<&LobbyPlayer::OnRemoveCharacter> rpcRemoveCharacter{*this, "RpcRemoveCharacter"};
    ClientCall<&LobbyPlayer::OnSwitchToCharacter> rpcSwitchToCharacter{*this, "RpcSwitchToCharacter"};
    ClientCall<&LobbyPlayer::SwitchToCursorImmediate> rpcSwitchToCursor{*this, "RpcSwitchToCursor"};
    ClientCall<&LobbyPlayer::OnClearInstances> rpcClearInstances{*this, "RpcClearInstances"};
    ClientCall<&LobbyPlayer::OnShowJoinMessage> rpcShowJoinMessage{*this, "RpcShowJoinMessage"};
    ClientCall<&LobbyPlayer::OnRequestPickResponse> rpcRequestPickResponse{*this, "RpcRequestPickResponse"};
    ClientCall<&LobbyPlayer::OnPlaceables> rpcPlaceables{*this, "RpcPlaceables"};
    ClientCall<&LobbyPlayer::OnUpdateRoomInfo> rpcUpdateRoomInfo{*this, "RpcUpdateRoomInfo"};

    // ---- From the player's device to the host ----

    Command<&LobbyPlayer::mainUser> cmdSetMainUser{*this, "CmdSetMainUser"};
    Command<&LobbyPlayer::steamId> cmdSetSteamId{*this, "CmdSetSteamID"};
    Command<&LobbyPlayer::playerNodeID> cmdSetNodeId{*this, "CmdSetNodeID"};
    Command<&LobbyPlayer::localNumber> cmdSetPlayerNumber{*this, "CmdSetPlayerNumber"};
    Command<&LobbyPlayer::HostSetPlayerInfo> cmdSetPlayerInfo{*this, "CmdSetPlayerInfo"};
    Command<&LobbyPlayer::handicap> cmdSetPlayerHandicap{*this, "CmdSetPlayerHandicap"};
    Command<&LobbyPlayer::HostSetCursorInstance> cmdSetCursorInstance{*this, "CmdSetCursorInstance"};
    Command<&LobbyPlayer::rpcSetCharacterInstance> cmdSetCharacterInstance{*this, "CmdSetCharacterInstance"};
    Command<&LobbyPlayer::HostAssignCursor> cmdAssignCursor{*this, "CmdAssignCursor"};
    Command<&LobbyPlayer::HostRemoveCursor> cmdRemoveCursor{*this, "CmdRemoveCursor"};
    Command<&LobbyPlayer::HostAssignCharacter> cmdAssignCharacter{*this, "CmdAssignCharacter"};
    Command<&LobbyPlayer::HostRemoveCharacter> cmdRemoveCharacter{*this, "CmdRemoveCharacter"};
    Command<&LobbyPlayer::rpcSwitchToCursor> cmdSwitchToCursor{*this, "CmdSwitchToCursor"};
    Command<&LobbyPlayer::HostSendCharUnpicked> cmdSendCharUnpicked{*this, "CmdSendCharUnpicked"};
    Command<&LobbyPlayer::HostSendJoinMessage> cmdSendJoinMessage{*this, "CmdSendJoinMessage"};
    Command<&LobbyPlayer::HostPlayerPickedCharacter> cmdPlayerPickedCharacter{*this, "CmdPlayerPickedCharacter"};
    Command<&LobbyPlayer::HostRequestPickCharacter> cmdRequestPickCharacter{*this, "CmdRequestPickCharacter"};
    Command<&LobbyPlayer::HostSetOutfits> cmdSetOutfitsFromArray{*this, "CmdSetOutfitsFromArray"};
    Command<&LobbyPlayer::playerStatus> cmdSetPlayerStatus{*this, "CmdSetPlayerStatus"};
    Command<&LobbyPlayer::HostSetInitialized> cmdSetInitializedByLocalPlayer{*this, "CmdSetInitializedByLocalPlayer"};
    Command<&LobbyPlayer::HostSetAccountID> cmdSetAccountId{*this, "CmdSetAccountID", FixedCallId{0x58650DF2}};
    Command<&LobbyPlayer::HostSetPlatformUniqueID> cmdSetPlatformUniqueId{*this, "CmdSetPlatformUniqueID"};
    Command<&LobbyPlayer::hasVerifiedSocialAccount> cmdSetHasVerifiedSocialAccount{*this,
                                                                                   "CmdSetHasVerifiedSocialAccount"};
    Command<&LobbyPlayer::HostIShouldNotBeHere> cmdIShouldNotBeHere{*this, "CmdIShouldNotBeHere"};
    Command<&LobbyPlayer::HostGetPlaceables> cmdGetPlaceables{*this, "CmdGetPlaceables"};
    /// Takes RoomPlayerInfo::ToJson.
    Command<&LobbyPlayer::HostAddPlayerInfo> cmdSendAddPlayerInfo{*this, "CmdSendAddPlayerInfo"};

    // Only for the room's owner and the host, as is CmdPortal.
    Command<&LobbyPlayer::HostSetGameModel> cmdSetGameModel{*this, "CmdSetGameModel"};
    Command<&LobbyPlayer::HostSetCustomMap> cmdSetCustomMap{*this, "CmdSetCustomMap"};
    Command<&LobbyPlayer::HostSetPopulated> cmdSetPopulated{*this, "CmdSetPopulated"};
    // Only for the host.
    Command<&LobbyPlayer::HostSetHostIndex> cmdHostIndex{*this, "CmdHostIndex"};
};

}  // namespace tarnwick
