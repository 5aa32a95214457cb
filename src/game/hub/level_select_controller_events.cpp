/*
 * Turns the game events and network messages that reach the tree house into changes to its seats,
 * indicators, animals, unlocks and doors. HandleEvent is the entry point; it passes network
 * messages to OnNetworkMessage and a lost connection to OnClientDisconnect, and deals with the
 * other events itself. Several changes are made on the server alone, which then tells the other
 * machines. When a client reports that it has loaded the tree house, the server answers it with
 * the room's mode, rules, outfits and custom doors.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/net/net_host.h"
#include "engine/net/net_objects.h"
#include "engine/text/localization.h"
#include "game/character/character.h"
#include "game/core/enum_names.h"
#include "game/core/events/character_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/player_events.h"
#include "game/core/events/progress_events.h"
#include "game/core/game_state.h"
#include "game/cursors/cursor.h"
#include "game/frame/game_tuning.h"
#include "game/hub/button_slide.h"
#include "game/hub/custom_level_portal.h"
#include "game/hub/level_portal.h"
#include "game/hub/level_select_controller.h"
#include "game/hub/lobby_start_point.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/player.h"
#include "game/net/player_join_indicator.h"
#include "game/net/player_manager.h"
#include "game/platform/rich_presence_manager.h"
#include "game/rules/game_rule_preset.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_presets.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_tracker.h"
#include "game/save/unlock_info.h"
#include "game/tablet/rule_messages.h"

namespace tarnwick {
namespace {

using Status = LobbyPlayer::Status;

bool EventsOnline() { return LobbyManager::Instance() && LobbyManager::Instance()->isInOnlineGame; }

const SaveFileData& EventsMainSave() { return StatTracker::Instance().GetSaveFileDataForMainUser(); }

// A number outside the saved array counts as locked. With 10 saved values, 0 to 9 are looked up,
// while 10 or -1 gives false.
bool AnimalUnlocked(Animals animal) {
    const auto& unlocked = EventsMainSave().Stat<StatBoolArray>("CharactersUnlocked");
    const int index = static_cast<int>(animal);
    return index >= 0 && index < static_cast<int>(unlocked.values.size()) && unlocked.At(index);
}

}  // namespace

// The tests stand one after another rather than in an else chain, so an event is tried against
// each in turn. The one early way out is after OneUnlockMaker.
void LevelSelectController::HandleEvent(GameEvent& e) {
    if (const auto* mode = e.As<GameModeSetEvent>()) {
        const bool quick = mode->mode == GameMode::FREEPLAY || mode->mode == GameMode::CHALLENGE;
        // FREEPLAY and CHALLENGE need 1 player offline and 2 online; other modes need 2 offline
        // and 3 online.
        minPlayers = (quick ? 1 : 2) + (EventsOnline() ? 1 : 0);
        RichPresenceManager::Instance().SetLobbyPresenceString(mode->mode, EventsOnline());
    }
    // Only the server puts animals away. One that a player has picked stays, as does the HostUse
    // animal whatever the save says; the rest go if the save, as it reads at this moment, has them
    // locked.
    if (e.As<ResetDataEvent>() && IsServer()) {
        for (const auto& point : startingPoints) {
            const auto character = point->GetCharacter();
            if (character && !character->picked && !AnimalUnlocked(point->associatedCharacter) &&
                point->associatedCharacter != Animals::HostUse) {
                character->Disable(false);
            }
        }
        cmdSetTreehouseGrowState(1);
    }
    // Both cheats share the loop: the full one brings out each free animal, the half one just
    // those the save has unlocked.
    const bool unlockAll = e.As<CheatUnlockEvent>() != nullptr;
    if (unlockAll || e.As<CheatUnlockHalfEvent>()) {
        Log::Info(unlockAll ? "Unlocking all characters" : "Unlocking half of characters");
        for (const auto& point : startingPoints) {
            const auto character = point->GetCharacter();
            // An animal that sits or is picked is left alone, since the lines below would move it
            // back to its start point.
            if (!character || character->sitting || character->picked) continue;
            if (!unlockAll && !AnimalUnlocked(point->associatedCharacter)) continue;
            character->Enable(true);
            character->PositionCharacter(point->SceneObject().Position());
        }
    }
    if (e.As<OneUnlockMaker>()) {
        Log::Info("Makes One Unlock Happen");
        unlocks.MakeOneOnTheFarm();
        return;
    }
    if (const auto* vote = e.As<CharacterVoteEvent>()) {
        const auto player = NetObjects::Find<LobbyPlayer>(vote->playerObjectId);
        if (!player) {
            Log::Error("Could not find lobby player obj");
        } else {
            // Network numbers start at 1 and the indicators at 0, so player 1 has slot 0. A number
            // of 0 gives -1, which becomes a huge unsigned value and fails the size test, so one
            // comparison covers both ends.
            const std::size_t slot = static_cast<std::size_t>(player->networkNumber - 1);
            if (slot < playerJoinIndicators.size() && playerJoinIndicators[slot]) {
                playerJoinIndicators[slot]->SetTintColor(player->playerColor);
                vote->isVoting ? playerJoinIndicators[slot]->ReadyEnabled()
                               : playerJoinIndicators[slot]->PickLevelEnabled();
            }
            // The status is set just on the machine the player belongs to, while the vote is
            // passed on wherever the event arrives.
            if (player->IsLocalPlayer()) player->SetPlayerStatus(vote->isVoting ? Status::READY : Status::CHARACTER);
            doorVote.OnCharacterVote(player, vote->isVoting);
        }
    }
    if (const auto* created = e.As<LobbyPlayerCreatedEvent>()) {
        const Ref<LobbyPlayer> player =
            created->lobbyPlayerObj ? created->lobbyPlayerObj->GetComponent<LobbyPlayer>() : nullptr;
        if (player) {
            if (IsServer()) {
                cmdCreateCursorForPlayer(created->lobbyPlayerObj, true);
                if (!player->IsLocalPlayer() && LobbyManager::Instance()) LobbyManager::Instance()->allLocal = false;
            }
            players.Seat(player);
        }
        players.CouchPlayerMade();
    }
    if (const auto* removed = e.As<LobbyPlayerRemovedEvent>(); removed && IsServer()) {
        unlocks.RemoveWithNoPlayer();
        // The call takes an index from 0 while the event carries a number from 1: player 3 is sent
        // as 2. The animal is looked up by the number itself.
        rpcRemovePlayer(removed->playerNumber - 1);
        if (const auto character = GetCharacterFromNetworkNumber(removed->playerNumber)) {
            rpcResetCharacter(character->SceneObject(), nullptr);
        }
    }
    if (const auto* gone = e.As<NetworkClientDisconnectEvent>(); gone && IsServer())
        OnClientDisconnect(gone->connectionToClient);
    if (const auto* cursor = e.As<LobbyCursorCreatedEvent>()) {
        StartRoutine(SetupLobbyCursor(cursor->lobbyCursorObj));
    }
    // A client whose host has never answered is still joining: the start-up says why that failed.
    const bool joined = IsServer() || hostIsLoaded;
    // TransitionToMainMenu waits a second before it aborts the session, which leaves the host's
    // message time to go out. The host ignores that message in OnNetworkMessage.
    if (e.As<LocalPlayerRemovedEvent>() && joined && PlayerManager::Instance().NumPlayers() == 0) {
        if (IsServer()) SendToAll(MsgHostEndedGame{});
        TransitionToMainMenu();
    }
    if (const auto* message = e.As<NetworkMessageReceivedEvent>()) OnNetworkMessage(*message);
    if (const auto* driving = e.As<DrivingPlayerRemovedEvent>(); driving && joined) {
        // The logged value tells whether the next call can work: TransitionToMainMenu turns back
        // when this object is inactive.
        Log::Error("LevelSelectController: Responding to DrivingPlayerRemovedEvent ({})",
                   SceneObject().ActiveInHierarchy());
        TransitionToMainMenu(driving->abortReason);
    }
    if (const auto* loggedOut = e.As<PlatformPlayerRemovedEvent>()) {
        if (loggedOut->removedPlayer && loggedOut->removedPlayer->assocLobbyPlayer && LobbyManager::Instance()) {
            Log::Info("Removing logged out player from the lobby: {}", loggedOut->removedPlayer->number);
            LobbyManager::Instance()->RemoveLobbyPlayer(*loggedOut->removedPlayer->assocLobbyPlayer);
        }
    }
    if (e.As<CheatKonamiEvent>()) {
        RoomRules& rules = RoomRules::Instance();
        // A respawn mode that is already on is kept; only Off is replaced. The count becomes 30 in
        // either case. The event goes out last, so listeners read the new values.
        if (rules.respawnMode == RespawnMode::Off) rules.respawnMode = RespawnMode::RespawnsPerMatch;
        rules.numRespawns = 30;
        ModifiersChangedEvent changed(TabletRule::RespawnMode);
        GameEventManager::SendEvent(changed);
    }
}

// Works in a fixed order: the animals and cursors of the connection are released, then its lobby
// players are unseated and removed, and last the cleaned-up event goes out. One connection can
// hold several lobby players, so the loop doesn't stop at the first.
void LevelSelectController::OnClientDisconnect(ConnectionId connection) {
    Log::Info("Client removed from lobby");
    for (const auto& object : NetHost::OwnedBy(connection)) {
        if (!object) continue;
        Log::Info("Resetting authority for object: {}", object->Name());
        const Ref<Character> character = object->GetComponent<Character>();
        // Only animals and cursors lose their owner here; other objects of the connection are
        // passed over. An animal is also reset, with no lobby player to go with it.
        if (character || object->GetComponent<Cursor>()) NetHost::SetOwner(*object, kNoConnection);
        if (character) rpcResetCharacter(object, nullptr);
    }
    if (const Ref<LobbyManager> lobby = LobbyManager::Instance()) {
        for (const auto& player : lobby->LobbySlots()) {
            if (!player || player->OwnerConnection() != connection) continue;
            const std::size_t slot = static_cast<std::size_t>(player->networkNumber - 1);
            if (slot < playerJoinIndicators.size() && playerJoinIndicators[slot]) {
                playerJoinIndicators[slot]->PressEnabled();
                playerJoinIndicators[slot]->SetTintColor(colors::kWhite);
                // Online the indicator stays in view in its press state; offline it is hidden.
                if (!EventsOnline()) playerJoinIndicators[slot]->SceneObject().SetActive(false);
            }
            players.Unseat(*player);
            lobby->RemoveLobbyPlayer(*player);
        }
    }
    // Sent after the loops, so a listener finds the seats of the lost players already given up.
    NetworkClientCleanedUpEvent cleaned(connection);
    GameEventManager::SendEvent(cleaned);
}

// Each branch checks for itself who may act: the unlock and the loaded report are for the server,
// the host's farewell is for clients, and outfits and portal info are applied wherever they
// arrive.
void LevelSelectController::OnNetworkMessage(const NetworkMessageReceivedEvent& e) {
    if (const auto* unlock = e.Read<MsgPortalHasUnlock>(); unlock && IsServer()) {
        const auto portal = StandardPortalTo(unlock->levelWithUnlock);
        const auto player = FindLobbyPlayer(unlock->playerNetworkNumber);
        if (!portal) {
            Log::Error("Could not find portal for level {}", EnumName(unlock->levelWithUnlock));
        } else if (!player) {
            Log::Error("Could not find Lobby Player number {} - unlock question mark not added.",
                       unlock->playerNetworkNumber);
        } else {
            Log::Info("There is an unlock at {} for player {}", EnumName(unlock->levelWithUnlock),
                      player->playerName.Get());
            unlocks.SetForPlayer(*player, unlock->levelWithUnlock);
        }
    }
    if (const auto* loaded = e.Read<MsgClientLoadedTreehouse>()) {
        const auto player = FindLobbyPlayer(loaded->networkPlayerNumber);
        if (!player) {
            Log::Error("LevelSelectController / MsgClientLoadedTreehouse: Lobby player not found");
        } else if (IsServer()) {
            // The answers go to the one connection that reported, not to all clients.
            const ConnectionId to = player->OwnerConnection();
            const RoomRules& rules = RoomRules::Instance();
            SendToClient(to, MsgSwitchToMode{rules.gameMode});
            Log::Info("Mode {}", EnumName(rules.gameMode));
            SendToClient(to, MsgSetGameModeLock{partyModeButton && partyModeButton->Locked()});
            SendAllRules(*player);
            // The room's time, which its owner may have chosen on another machine.
            SendToClient(to, MsgGameRuleSet{TabletRule::OnlineSettingsAFKKickTime,
                                            GameTuning::Instance().currentLobbyAfkAutoKickTime, 0, false});
            for (const auto& character : Character::allCharacters) {
                if (!character) continue;
                const auto outfits = character->GetOutfitsAsArray();
                // Outfits of -1, -1, -1 are not sent; -1, 4, -1 are, with the -1 entries included.
                // An empty array is skipped too, since all_of holds for it.
                if (std::all_of(outfits.begin(), outfits.end(), [](int outfit) { return outfit == -1; })) continue;
                SendToClient(to, MsgCommunicateCharacterOutfits{character->animalType, outfits});
            }
            customDoors.SendStatusTo(*player);
        }
    }
    if (const auto* outfits = e.Read<MsgCommunicateCharacterOutfits>()) {
        if (const auto character = GetCharacterFromAnimal(outfits->animal)) {
            character->SetOutfitsFromArray(outfits->outfitArray);
        } else {
            Log::Info("Could not find Character object for {}", EnumName(outfits->animal));
        }
    }
    if (const auto* portal = e.Read<MsgSetCustomPortalInfo>()) {
        for (const auto& slot : snapshotPortals) {
            if (!slot || slot->portalID != portal->portalId) continue;
            std::optional<AuthorInfo> author;
            // An empty account ID leaves the author absent instead of making one with blank
            // fields.
            if (!portal->authorAccountID.empty()) {
                author = AuthorInfo{portal->authorAccountID, portal->authorDisplayName, portal->authorPlatformID,
                                    portal->authorPlatform};
            }
            slot->SetAppearanceForClient(portal->targetLevel, portal->snapshotName, portal->code, author);
            break;
        }
    }
    if (e.Read<MsgHostEndedGame>() && !IsServer()) TransitionToMainMenu(Translate("Network/Host ended game"));
}

// The current ruleset is sent as it stands if it is not dirty. If it is dirty, or there is none, a
// new preset is filled from the live settings, so the client gets the rules as they are now.
void LevelSelectController::SendAllRules(LobbyPlayer& player) {
    Log::Info("Sending all rules to player {}", player.networkNumber.Get());
    RulePresets& presets = RulePresets::Instance();
    GameRulePreset::Ptr preset = presets.HasDirtyRuleset() ? nullptr : presets.GetCurrentRuleset();
    if (!preset) {
        preset = std::make_shared<GameRulePreset>();
        preset->LoadRulesFromSettings();
    }
    MsgApplyRuleset message = rule_messages::ApplyRulesetMessage(*preset, true, true, true, true);
    message.temporary = true;
    SendToClient(player.OwnerConnection(), message);
}

}  // namespace tarnwick
