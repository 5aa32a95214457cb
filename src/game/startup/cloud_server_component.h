#pragma once

#include <optional>
#include <string>

#include "game/frame/component_base.h"
#include "game/services/room_data.h"
#include "sdk/game_server/game_server_sdk.h"

namespace tarnwick {

/// The dedicated host's side of the scheduler and the room service: it learns its room, checks tickets, keeps the
/// room's entry true, and hands the server back. On a player's copy it does nothing.
class CloudServerComponent : public ComponentBase {
public:
    void Publish() override;
    struct ServerInfo {
        std::string ip;
        int port = 0;
        std::string roomId;
    };

    /// It has been given a room.
    bool allocated = false;

    void InitSDK();
    /// Reports that the host listens, and from then on watches for a room.
    void Ready();
    bool IsReady() const { return isReady; }
    const ServerInfo& GetServerInfo() const { return serverInfo; }
    /// Until it has a room there is nothing to protect.
    bool AdmitsTicket(const std::string& ticket) const;
    /// Whom the service signed the ticket for; nothing before allocation or for a ticket it did not sign.
    std::optional<std::string> TicketPlayer(const std::string& ticket) const;
    /// From now on the service hears of each change to the current room's count, state, players and owner.
    void PublishRoom();
    /// Ends the room and then the program. Only the first request counts.
    void ShutDown();
    bool IsShutDown() const { return isShutDown; }

private:
    Routine ReportAndWatch();
    void OnGameServerChanged(const GameServerRecord& record);
    Routine CheckIn();
    Routine KeepRoomPublished();
    Routine HandBack();

    bool isReady = false;
    bool isShutDown = false;
    ServerInfo serverInfo;
    std::string credential;
    RoomCustomProperties published;
};

}  // namespace tarnwick
