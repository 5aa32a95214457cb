#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/party/challenge_scoreboard.h"

namespace tarnwick {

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
        successesText, likesText, favouritesText;
    Ref<UGCNameTag> authorNameTag;
    Ref<Image> onlineLevelImage;
    Ref<GameObject> scoreLoadingSpinner;
    Board noCoinsBoard, allCoinsBoard;
    Ref<Text> boardNoticeText;
    // A level of this device
    Ref<PickableBuildButton> localLevelNameField;
    Ref<Text> localLevelTypeText, localLevelModsText, localLevelCodeText;
    Ref<Image> localLevelImage;
    Ref<Text> ShareText;
    Color activeLabelColor{0.2f, 0.15f, 0.25f, 1}, dimmedLabelColor{0.49f, 0.44f, 0.53f, 1},
        highlightedScoreColor{0.18f, 0.71f, 0.64f, 1};

    /// The local delete asks first.
    bool localDeleteEnabled = false;

    void Show(bool show);
    void SetLevelInfo(SnapshotEntry& widget, bool myLevel);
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

private:
    void Update() override;
    void PopulateScoreEntries(const std::vector<ChallengeScoreboard::ChallengeTimeData>& records,
                              const std::optional<ChallengeScoreboard::ChallengeTimeData>& own, Board& board);

    bool shown = false;
    bool showScoreLoadingSpinner = false;
    /// A board answer is for the level that was selected when it was asked for.
    std::string boardsFor;
};

}  // namespace tarnwick
