/*
 * Turns the reconnect record into JSON and back, and keeps such text in the stored settings. The
 * procedures join the two halves: they load the text by key and pass it to FromJson.
 */
#include "game/startup/record_data_manager.h"

#include "engine/storage/stored_settings.h"
#include "game/services/room_json.h"

namespace tarnwick {

std::string ContinueRoomInfo::ToJson() const {
    // These names must match the ones FromJson reads, or a field written here is lost on the way
    // back.
    return room_json::Write({{"roomUUID", roomUUID},
                             {"hostIP", hostIP},
                             {"hostPort", hostPort},
                             {"playerIDList", playerIDList},
                             {"localPlayerID", localPlayerID},
                             {"localSelectPlayer", localSelectPlayer}});
}

std::optional<ContinueRoomInfo> ContinueRoomInfo::FromJson(std::string_view json) {
    using namespace room_json;
    return Read(json, [](const Json& record) {
        // Filled by position, so the order has to follow the struct's declaration. Most fields are
        // strings, and two swapped ones would still compile.
        return ContinueRoomInfo{
            TextOf(record, "roomUUID"),      TextOf(record, "hostIP"),
            NumberOf(record, "hostPort"),    Json(ListOf(record, "playerIDList")).get<std::vector<std::string>>(),
            TextOf(record, "localPlayerID"), TextOf(record, "localSelectPlayer")};
    });
}

void RecordDataManager::SaveData(std::string_view key, std::string_view data) {
    // Storing an empty text is how ProcedureContinuePreReady discards a record.
    StoredSettings::SetString(key, data);
    StoredSettings::Save();
}

std::string RecordDataManager::LoadData(std::string_view key) { return StoredSettings::GetString(key); }

}  // namespace tarnwick
