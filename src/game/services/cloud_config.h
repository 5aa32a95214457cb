#pragma once

#include <string>

#include "engine/net/http.h"
#include "engine/storage/encoding.h"
#include "sdk/launch.h"
#include "sdk/quib_login.h"

namespace tarnwick {

/// Where the room service is and how to sign in to it: the settings file's "rooms". A host sets its own on allocation.
struct CloudConfig {
    static constexpr const char* kAddressSetting = "rooms.address";
    static constexpr const char* kAuthSetting = "rooms.auth";

    static bool IsSet() { return !SettingsFile::Text(kAddressSetting).empty(); }
    static std::string ProfileId() { return SettingsFile::Text("rooms.profileId"); }
    static std::string RegionIdShangHai() { return SettingsFile::Text("rooms.regionId"); }

    static std::string RoomsUrl() { return SettingsFile::Text(kAddressSetting) + "/service/rooms"; }
    /// A typed code stays one segment of the path, whatever it holds.
    static std::string RoomUrl(const std::string& roomUuid) {
        const bool climbs = roomUuid.find_first_not_of('.') == std::string::npos;
        return RoomsUrl() + "/" + (climbs ? "-" : Http::Escape(roomUuid));
    }
    /// The game's credential, and the player's own account, without which the service seats nobody in a room.
    static HttpFields GetRoomRequestHeader() {
        HttpFields headers{{"Authorization", "Basic " + SettingsFile::Text(kAuthSetting)}};
        if (const auto& user = QuibLogin::GetUser()) {
            headers.emplace_back("X-Player-Authorization", "Basic " + ToBase64(user->userId + ":" + user->accessToken));
        }
        return headers;
    }
};

}  // namespace tarnwick
