#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// The online match that this device was last in.
struct ContinueRoomInfo {
    std::string roomUUID;
    std::string hostIP;
    int hostPort = 0;
    /// One for each lobby slot.
    std::vector<std::string> playerIDList;
    std::string localPlayerID;
    /// The name of this device's animal.
    std::string localSelectPlayer;

    std::string ToJson() const;
    static std::optional<ContinueRoomInfo> FromJson(std::string_view json);
};

/// Keeps the reconnect record among the stored settings.
class RecordDataManager {
public:
    static constexpr const char* continueKey = "Reconnect_1";

    /// Reaches the disk at once.
    static void SaveData(std::string_view key, std::string_view data);
    /// Empty when there is none.
    static std::string LoadData(std::string_view key);
};

}  // namespace tarnwick
