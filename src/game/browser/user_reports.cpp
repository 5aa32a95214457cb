/*
 * Gathers what a report on a lobby player needs, turns it into a back-end request and notes the
 * player in the local register. NewReport copies the details of both players, the chat and the
 * level code; Submit registers the reported player and sends the request. The register key and the
 * report both find the account through DeviceAccount, so players at one device differ only by
 * seat.
 */
#include "game/browser/user_reports.h"

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "game/core/game_state.h"
#include "game/core/played_snapshot_info.h"
#include "game/net/chat_display.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/services/backend_request.h"

namespace tarnwick {

std::string UserReports::PlayerKey(const LobbyPlayer& player) {
    // A guest at seat 2 beside a main player with account "abc" gets the key "abc#2", and the main
    // player at seat 1 gets "abc#1".
    return PlayerKey(DeviceAccount(player), player.platformUniqueID.Get(), player.localNumber.Get());
}

std::string UserReports::DeviceAccount(const LobbyPlayer& player) {
    // The player's own account comes first. Without a lobby manager there are no other players to
    // search, so the value is returned even when empty.
    if (!player.accountId.Get().empty() || !LobbyManager::Instance()) return player.accountId.Get();
    // Only a device's main player carries its account; the guests beside it share the device's id.
    for (const auto& other : LobbyManager::Instance()->GetLobbyPlayers()) {
        // Players with an empty account are passed over, or the search could stop at the guest
        // itself.
        if (other->platformUniqueID.Get() == player.platformUniqueID.Get() && !other->accountId.Get().empty()) {
            return other->accountId.Get();
        }
    }
    return "";
}

UserReports::ReportInformation UserReports::NewReport(const LobbyPlayer& reporter, const LobbyPlayer& reported) {
    const auto& snapshot = GameState::Instance().currentSnapshotInfo;
    // The fields are copies, so the report stays complete after either player leaves the lobby.
    return {.reporterUsername = reporter.playerName,
            .reporterAccountID = reporter.accountId,
            .reporterPlatform = static_cast<int>(reporter.platform.Get()),
            .reporterPlatformID = reporter.platformUniqueID,
            .reportedUsername = reported.playerName,
            .reportedAccountID = DeviceAccount(reported),
            .reportedPlatform = static_cast<int>(reported.platform.Get()),
            .reportedPlatformID = reported.platformUniqueID,
            .reportedSeat = reported.localNumber.Get(),
            .reportChatlog = ChatDisplay::GetChatLogAsString(),
            .reportLevelCode = snapshot ? snapshot->snapshotCode : ""};
}

LogEventRequest UserReports::ReportRequest(const ReportInformation& report) {
    auto lines = std::make_shared<std::vector<std::string>>();
    // Splits the log at newlines and drops empty lines. For "a", two newlines and "b", the steps
    // are: start 0, end 1 adds "a"; start 2, end 2 adds nothing; start 3, end 4 adds "b"; start 5
    // is past the size of 4 and ends the loop.
    for (std::size_t start = 0; start < report.reportChatlog.size();) {
        std::size_t end = report.reportChatlog.find('\n', start);
        if (end == std::string::npos) end = report.reportChatlog.size();
        if (end > start) lines->push_back(report.reportChatlog.substr(start, end - start));
        start = end + 1;
    }
    BackendRequestData data;
    // The back end names both players as their accounts signed in; the names here are for its log alone.
    data.AddString("reporterUsername", report.reporterUsername)
        .AddString("reportedID", report.reportedAccountID)
        .AddNumber("reportedSeat", report.reportedSeat)
        .AddString("reportedUsername", report.reportedUsername)
        .AddNumber("reportReason", static_cast<std::int32_t>(report.reportReason))
        .AddString("comment", report.reportComments)
        .AddStringList("chatLog", std::move(lines));
    LogEventRequest request;
    request.SetEventKey("players/report").SetScriptData(std::move(data));
    return request;
}

void UserReports::Submit(const ReportInformation& report) {
    // The key is built from the report's own fields. As NewReport fills them through
    // DeviceAccount, it equals PlayerKey of the player, which PlayerReportedThisSession looks up.
    NotifyReportedUser(PlayerKey(report.reportedAccountID, report.reportedPlatformID, report.reportedSeat));
    ReportRequest(report).Send([](const LogEventResponse&) { Log::Info("UserReports: the report was received"); });
}

}  // namespace tarnwick
