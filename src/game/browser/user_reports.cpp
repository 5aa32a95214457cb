#include "game/browser/user_reports.h"

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "game/net/lobby_player.h"
#include "game/services/backend_request.h"

namespace tarnwick {

std::string UserReports::PlayerKey(const LobbyPlayer& player) {
    return PlayerKey(player.AccountID.Get(), player.platformUniqueID.Get());
}

LogEventRequest UserReports::ReportRequest(const ReportInformation& report) {
    auto lines = std::make_shared<std::vector<std::string>>();
    for (std::size_t start = 0; start < report.reportChatlog.size();) {
        std::size_t end = report.reportChatlog.find('\n', start);
        if (end == std::string::npos) end = report.reportChatlog.size();
        if (end > start) lines->push_back(report.reportChatlog.substr(start, end - start));
        start = end + 1;
    }
    BackendRequestData data;
    data.AddString("reporterUsername", report.reporterUsername)
        .AddString("reportedID", PlayerKey(report.reportedAccountID, report.reportedPlatformID))
        .AddString("reportedUsername", report.reportedUsername)
        .AddNumber("reportReason", static_cast<std::int32_t>(report.reportReason))
        .AddString("comment", report.reportComments)
        .AddStringList("chatLog", std::move(lines));
    LogEventRequest request;
    request.SetEventKey("players/report").SetScriptData(std::move(data));
    return request;
}

void UserReports::Submit(const ReportInformation& report) {
    NotifyReportedUser(PlayerKey(report.reportedAccountID, report.reportedPlatformID));
    ReportRequest(report).Send([](const LogEventResponse&) { Log::Info("UserReports: the report was received"); });
}

}  // namespace tarnwick
