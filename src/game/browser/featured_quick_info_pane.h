#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/party/challenge_scoreboard.h"

namespace tarnwick {

struct FeaturedLevelData;
class GenericButton;
class HighscoreDisplayEntry;
class Image;
class PickableBuildButton;
class SnapshotEntry;
class Text;
class UGCNameTag;

/// The terminal's pane about the selected level, in place of the list: a level of this device with its name to edit,
/// its type and the ways to share and delete it; a shared level with its author, code, counts and its two boards of
/// best runs, times and coins.
class FeaturedQuickInfoPane : public Component {
public:
    static constexpr int kBoardRows = 5;

    struct Board {
        Ref<GameObject> section;
        std::vector<Ref<HighscoreDisplayEntry>> rows;
        Ref<HighscoreDisplayEntry> ownRow;
    };

    Ref<GameObject> levelInfoColumn, localLevelInfoColumn, highScoreColumn;
    // A shared level
    Ref<Text> levelNameText, levelCodeText, levelTypeText, levelModsText, publishedText, difficultyText, attemptsText,
        successesText, likesText, favouritesText, completedText, playCountText;
    Ref<UGCNameTag> authorNameTag;
    Ref<Image> onlineLevelImage;
    Ref<GameObject> scoreLoadingSpinner;
    Board noCoinsBoard, allCoinsBoard;
    /// The boards' player-count selectors: the one at index i stands for i + 1 players, and its label shows which is
    /// chosen. Every count shows the same boards, which the service keeps for the level alone.
    std::vector<Ref<GenericButton>> numPlayersButtons;
    std::vector<Ref<Text>> numPlayersLabels;
    int numPlayersSelected = 1;
    /// The count last chosen, for the whole run; -1 before any.
    static inline int lastLeaderboardNumPlayers = -1;
    Ref<Text> boardNoticeText;
    // A level of this device
    Ref<PickableBuildButton> localLevelNameField;
    Ref<Text> localLevelTypeText, localLevelModsText, localLevelCodeText;
    Ref<Image> localLevelImage;
    Ref<Text> shareText;
    Color activeLabelColor{0.2f, 0.15f, 0.25f, 1}, dimmedLabelColor{0.49f, 0.44f, 0.53f, 1},
        highlightedScoreColor{0.18f, 0.71f, 0.64f, 1};

    /// Shown under the report key once a report of the level shown was taken.
    Ref<Text> reportSentText;

    /// The local delete asks first.
    bool localDeleteEnabled = false;

    void Show(bool show);
    void SetLevelInfo(SnapshotEntry& widget, bool myLevel);
    /// Once the service has taken a report of that level: the pane says so while it shows the level.
    void ShowReportSent(const std::string& code);
    /// The boards' counters of a level: its tries, finishes and shares, and what follows from them. Only those of the
    /// level shown show.
    void ShowCounts(const FeaturedLevelData& level);
    /// The level shown was listed among the player's own.
    bool ShowsMyLevel() const { return shownAsMine; }
    void OnClickNumPlayersButton(int num);
    void SetLocalSaveInfo(SnapshotEntry& widget);
    void ShowLevelInfoTab() {}
    void OnClickDeleteFile() { localDeleteEnabled = true; }
    void OnClickCancelDeleteFile() { localDeleteEnabled = false; }
    /// After a vote: the level's likes.
    void SetVoteInfo(int likes);
    /// After a favourite changed: the level's favourites.
    void SetFavorText(int favourites);
    /// After a share, the level's new share count.
    void SetShareText(int shareCount);
    void LoadRecords();
    void HideAllRankings();

    /// A row's place in the board: the player's id and name out of "id_name", and the value.
    static ChallengeScoreboard::ChallengeTimeData ReadBoardEntry(const std::string& member, const std::string& value,
                                                                 float scale);
    /// The line of when a level was shared, "YYYY-MM-DD" as its version says, counted in days up to `today` (the
    /// same form, the player's local date): today, or so many days ago.
    static std::string PublishedLine(const std::string& updateTime, const std::string& today);
    static std::string PlayCountLine(int plays);
    /// The player's local date, "YYYY-MM-DD".
    static std::string LocalToday();

private:
    std::string reportedCode;  // the level whose report the service took last

    void Update() override;
    void PopulateScoreEntries(const std::vector<ChallengeScoreboard::ChallengeTimeData>& records,
                              const std::optional<ChallengeScoreboard::ChallengeTimeData>& own, Board& board);

    void RecolourNumPlayersButtons();

    bool shown = false;
    bool shownAsMine = false;
    bool showScoreLoadingSpinner = false;
    /// A board answer is for the level that was selected when it was asked for.
    std::string boardsFor;
    std::string countsFor;
};

}  // namespace tarnwick
