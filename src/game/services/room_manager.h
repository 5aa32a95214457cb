#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/core/game_mode.h"
#include "game/core/lobby_tags.h"
#include "game/services/cloud_room_records.h"
#include "game/services/manager_base.h"

namespace tarnwick {

/// The game's view of the room service: the current room, the pages of the list, and updates that wait their turn.
class RoomManager : public ManagerBase {
public:
    using OnRoom = std::function<void(const RoomData&)>;
    /// With a text for the player, translated.
    using OnFail = std::function<void(const std::string&)>;

    static constexpr std::uint32_t pageCount = 25;  // rooms on a page

    std::optional<RoomData> curRoomData;
    /// From the start of a join until it fails, or the hub or the main menu comes up.
    bool isJoining = false;

    static RoomManager& Instance();
    /// Writes the rules that the room list shows, as they stand now: its points to win, rounds and modifiers.
    static void DescribeRules(RoomData& room);

    // Creating and joining make the room the current one.
    void CreateRoom(GameMode mode, LobbyTags tag, const std::string& password, OnRoom onSuccess, OnFail onFail);
    void JoinRoom(const std::string& roomUuid, const std::string& password, OnRoom onSuccess, OnFail onFail);
    void QueryRoom(const std::string& roomUuid,
                   std::function<void(const RoomData&, const QueryRoomResponse&)> onSuccess, OnFail onFail);
    /// Whether the service still holds a room after its host was lost: the room may have ended with it, or the
    /// service may not answer either.
    enum class RoomFate { Lives, Ended, Unknown };
    void AskAfterRoom(const std::string& roomUuid, std::function<void(RoomFate)> answer);
    /// Only the room's host may.
    void LeaveRoom(const std::string& playerId);

    /// The current page, without the rooms that nobody is in.
    void QueryRoomList(std::function<void(std::vector<RoomData>)> onSuccess, OnFail onFail);
    /// Tells the player when it finds none.
    void QueryQuickJoinRoom(std::function<void(const std::optional<RoomData>&)> callback);
    static std::optional<RoomData> GetCanRandomJoinRoom(std::vector<RoomData> rooms);

    /// At least 1.
    std::uint32_t TotalRoomCount() const { return std::max(totalRoomCount, 1u); }
    void SetTotalRoomCount(std::uint32_t count);
    int PageTotal() const { return static_cast<int>((TotalRoomCount() - 1) / pageCount + 1); }
    /// From 1.
    int PageIndex() const { return pageIndex; }
    void SetPageIndex(int page) { pageIndex = std::clamp(page, 1, PageTotal()); }

    /// A room is updated at most once a second. A later update replaces one that still waits, callbacks and all.
    void UpdateRoomData(const std::string& roomUuid, UpdateRoomRequest request,
                        std::function<void(const UpdateRoomDataResponse&)> onSuccess, OnFail onFail = {});
    void OnUpdate(float deltaTime, float realDeltaTime) override;

private:
    struct UpdateRoomRequestOperation {
        UpdateRoomRequest request;
        std::function<void(const UpdateRoomDataResponse&)> onSuccess;
        RoomManager::OnFail onFail;
    };

    bool Enter(const QueryRoomResponse& response, const std::string& password);

    int pageIndex = 1;
    std::uint32_t totalRoomCount = 0;
    OrderedMap<std::string, UpdateRoomRequestOperation> cacheUpdateRoomRequest;
    float lastSendUpdateRoomTime = 0;
};

}  // namespace tarnwick
