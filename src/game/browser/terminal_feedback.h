#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/core/ref.h"

namespace tarnwick {

struct FeaturedLevelData;
class PickableBuildButton;
class SnapshotEntry;
class LevelTerminal;

/// What a player does about the selected level: likes it or takes the like back, keeps it as a favourite, and
/// reports it. Each shows what the service confirmed, and a call that fails says so and changes nothing.
class TerminalFeedback {
public:
    explicit TerminalFeedback(LevelTerminal& terminal) : terminal(terminal) {}
    TerminalFeedback(const TerminalFeedback&) = delete;
    TerminalFeedback& operator=(const TerminalFeedback&) = delete;

    /// 1 likes the selected shared level; any lower takes the like back.
    void CastVote(int vote);
    /// The selected level's vote as this terminal knows it: 1, -1, or 0 before any.
    int SelectedVote() const;
    /// A shared level through the service's subscription; a level of this device in the main player's save.
    void ToggleFavourite(Ref<PickableBuildButton> button);
    bool SelectedIsFavourite() const;
    /// Sends the report dialog's reason for its level.
    void SubmitReport();

private:
    /// Changes every record and entry that shows the shared level of `code`.
    void ForEachShownRecord(const std::string& code, const std::function<void(FeaturedLevelData&)>& change);
    /// The pane's entry when the pane shows the level of `code`.
    Ref<SnapshotEntry> ShownWidget(const std::string& code) const;

    LevelTerminal& terminal;
    /// One vote and one favourite change at a time for each level.
    std::set<std::string> votesUnderWay, favouritesUnderWay;
};

}  // namespace tarnwick
