#pragma once

#include <set>
#include <string>

#include "engine/core/resets.h"

namespace tarnwick {

class LobbyPlayer;
class LogEventRequest;

/// The players reported from this device, and the report itself. A report goes to the back end; the register keeps
/// the same player from being reported twice until the chat is next cleared.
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
        int reportedSeat = 1;  // at the reported player's device, from 1
        ReportReason reportReason = ReportReason::OffensiveMessage;
        std::string reportComments;
        std::string reportChatlog;
        std::string reportLevelCode;
    };

    /// Who a player is to the register: the device's account (or, while start-up has set none, the device's id) and
    /// the player's seat at that device, for the guests beside an account share it.
    static std::string PlayerKey(const std::string& accountId, const std::string& platformId, int seat) {
        return (accountId.empty() ? platformId : accountId) + "#" + std::to_string(seat);
    }
    static std::string PlayerKey(const LobbyPlayer& player);
    /// The account of the player's device, which its main player signed in with; empty when none did.
    static std::string DeviceAccount(const LobbyPlayer& player);
    /// Only a player whose device has an account can be reported: the back end checks whom a report names.
    static bool CanReport(const LobbyPlayer& player) { return !DeviceAccount(player).empty(); }

    /// A report of `reported` by `reporter` as things stand: who both are, the chat's lines and the level's code.
    /// The reason starts as the first, and the comment empty.
    static ReportInformation NewReport(const LobbyPlayer& reporter, const LobbyPlayer& reported);

    static void NotifyReportedUser(const std::string& playerKey) {
        if (!playerKey.empty()) reportedUsers.insert(playerKey);
    }
    static bool UserWasReported(const std::string& playerKey) { return reportedUsers.contains(playerKey); }
    static bool PlayerReportedThisSession(const LobbyPlayer& player) { return UserWasReported(PlayerKey(player)); }
    static void ClearReportedUserLog() { reportedUsers.clear(); }

    /// Records the reported player and sends the report to the back end's moderators. A report that the back end
    /// cannot take is logged there; the player stays recorded, so one press never becomes two reports.
    static void Submit(const ReportInformation& report);
    /// The back-end call that carries a report: who, why, the comment and the chat lines, one entry a line.
    static LogEventRequest ReportRequest(const ReportInformation& report);

private:
    static inline std::set<std::string> reportedUsers;
    static inline const bool forgetsReports = Resets::Add(Resets::Session, [] { reportedUsers.clear(); });
};

}  // namespace tarnwick
