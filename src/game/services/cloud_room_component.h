#pragma once

#include <functional>

#include "game/frame/component_base.h"
#include "game/services/cloud_room_records.h"

namespace tarnwick {

/// The client of the room service. Exactly one callback of each call runs later, unless it is empty.
class CloudRoomComponent : public ComponentBase {
public:
    void Publish() override;
    template <class Response>
    using OnAnswer = std::function<void(const Response&)>;
    /// With a text for the player, translated.
    using OnFail = std::function<void(const std::string&)>;

    /// A first query for a page beyond the last room is repeated for an earlier one.
    void QueryRoomList(QueryRoomListRequest request, OnAnswer<QueryRoomListResponse> onSuccess, OnFail onFail,
                       bool isFirstQuery);
    /// `onStatus`, when given, hears the refusal's status first: 400 for no such room, 0 for no answer.
    void QueryRoom(const std::string& roomUuid, OnAnswer<QueryRoomResponse> onSuccess, OnFail onFail,
                   std::function<void(int status)> onStatus = {});
    void CreateRoom(const CreateRoomRequest& request, OnAnswer<CreateRoomResponse> onSuccess, OnFail onFail);
    void JoinRoom(const std::string& roomUuid, const JoinRoomRequest& request, OnAnswer<JoinRoomResponse> onSuccess,
                  OnFail onFail);
    void LeaveRoom(const std::string& roomUuid, const LeaveRoomRequest& request, std::function<void()> onSuccess,
                   OnFail onFail);
    void UpdateRoomData(const std::string& roomUuid, const UpdateRoomRequest& request,
                        OnAnswer<UpdateRoomDataResponse> onSuccess, OnFail onFail);
};

}  // namespace tarnwick
