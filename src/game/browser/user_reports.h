#pragma once

namespace tarnwick {

// TODO(browser): the register of players who were reported in this run.
class UserReports {
public:
    static void ClearReportedUserLog() {}
};

}  // namespace tarnwick
