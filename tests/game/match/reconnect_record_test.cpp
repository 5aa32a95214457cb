/*
 * Plays a hosted online match with one guest until the reconnect record is saved, then parses that
 * record and compares it with the room's data, the lobby's slots and the host's own player. The
 * saved text is emptied before the match starts, so that the wait further down can only end on a
 * record written by this match.
 */
#include <gtest/gtest.h>

#include <regex>

#include "game/core/enum_names.h"
#include "game/match/game_control.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/network_player_tracker.h"
#include "game/rules/room_rules.h"
#include "game/services/room_manager.h"
#include "game/startup/record_data_manager.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

using ReconnectRecord = HostedTest;

TEST_F(ReconnectRecord, AnOnlineMatchLeavesTheRoomASeatForEverySlotAndTheHostsOwnPlayerInTheRecord) {
    RecordDataManager::SaveData(RecordDataManager::continueKey, "");
    HostOnline();
    RoomData room;
    room.roomUuid = "room-7";
    room.hostIp = "10.0.0.8";
    room.hostPort = 7777;
    RoomManager::Instance().curRoomData = room;
    RoomRules::Instance().gameMode = GameMode::PARTY;
    const auto guest = JoinDevice();
    EnterLevel("Farm", {guest.get()});
    // The guest's machine says that its level is ready, as the game would.
    guest->Call("GamePlayer:Cmd:CmdSetSceneInitDone", lobby->playerTracker->GetPlayerInfo(2).gameNetId, true);
    guest->Settle();
    // The record does not appear at once when the guest reports, so frames run until the key holds
    // some text.
    ASSERT_TRUE(RunUntil([] { return !RecordDataManager::LoadData(RecordDataManager::continueKey).empty(); }, 10));

    const auto record = ContinueRoomInfo::FromJson(RecordDataManager::LoadData(RecordDataManager::continueKey));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->roomUUID, "room-7");
    EXPECT_EQ(record->hostIP, "10.0.0.8");
    EXPECT_EQ(record->hostPort, 7777);
    // Two players are seated here, yet the list has an entry for every lobby slot.
    ASSERT_EQ(record->playerIDList.size(), static_cast<std::size_t>(kLobbySlots));
    for (const auto& id : record->playerIDList) EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    // A set drops duplicates, so equal sizes mean that no two slots share an id.
    EXPECT_EQ(std::set(record->playerIDList.begin(), record->playerIDList.end()).size(), record->playerIDList.size());
    const Ref<LobbyPlayer> own = lobby->GetLobbyPlayer(1);
    ASSERT_TRUE(own);
    // Player numbers start at 1 and the list at 0, so the host's player 1 is entry 0.
    EXPECT_EQ(record->localPlayerID, record->playerIDList[0]);
    EXPECT_EQ(record->localSelectPlayer, EnumName(own->pickedAnimal.Get()));
    RoomManager::Instance().curRoomData.reset();
}

}  // namespace
}  // namespace tarnwick
