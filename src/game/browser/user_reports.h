#pragma once

#include <set>
#include <string>

namespace tarnwick {

/// The players reported from this device. A report stays on the device; it only keeps the same player from being
/// reported twice in one run.
class UserReports {
public:
    enum class ReportReason { OffensiveMessage, OffensiveUsername, DisruptiveBehavior, Cheating, Other };

    struct ReportInformation {
        std::string reporterUsername;
        std::string reporterAccountID;
        int reporterPlatform = 0;
        std::string reporterPlatformID;
        std::string reportedUsername;
        std::string reportedAccountID;
        int reportedPlatform = 0;
        std::string reportedPlatformID;
        ReportReason reportReason = ReportReason::OffensiveMessage;
        std::string reportComments;
        std::string reportChatlog;
        std::string reportLevelCode;
    };

    static void NotifyReportedUser(const std::string& accountId) { reportedUsers.insert(accountId); }
    static bool UserWasReported(const std::string& accountId) { return reportedUsers.contains(accountId); }
    static void ClearReportedUserLog() { reportedUsers.clear(); }

private:
    static inline std::set<std::string> reportedUsers;
};

}  // namespace tarnwick
