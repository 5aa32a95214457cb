#pragma once

#include <optional>

namespace tarnwick {

/// A report on a player that is being written, as the dialog over the tablet picks its reason. The online players'
/// screen, which writes reports, is the one answer.
class ReportForm {
public:
    virtual ~ReportForm() = default;
    /// The reason chosen so far, by its place in the dialog's list; none while no report is being written.
    virtual std::optional<int> ReportReasonChosen() const = 0;
    /// Does nothing while no report is being written.
    virtual void ChooseReportReason(int reason) = 0;
};

}  // namespace tarnwick
