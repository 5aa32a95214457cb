/*
 * Fills the terminal's info pane for the selected level: texts and counters from its record, and
 * two score boards asked from the billboard service. SetLevelInfo shows a shared level and starts
 * the request for its boards; SetLocalSaveInfo shows a level of this device and hides the score
 * column. `countsFor` and `boardsFor` hold the share code that late answers are checked against,
 * so that those for another level don't land on the page. Update sets the spinner and the level's
 * picture each frame.
 */
#include "game/browser/featured_quick_info_pane.h"

#include <charconv>
#include <chrono>
#include <ctime>

#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/browser/level_author_tag.h"
#include "game/browser/level_terminal.h"
#include "game/browser/pickable_build_button.h"
#include "game/browser/snapshot_entry.h"
#include "game/hub/custom_level_portal.h"
#include "game/net/ugc_name_tag.h"
#include "game/party/highscore_display_entry.h"
#include "game/services/billboard_manager.h"
#include "game/snapshots/quick_saver.h"
#include "sdk/quib_login.h"

namespace tarnwick {
namespace {

using TimeData = ChallengeScoreboard::ChallengeTimeData;
constexpr const char* kNoTime = "--:--.--";

int ReadInt(std::string_view text) {
    // Reads the number at the start of the text and ignores what follows: "12.7" gives 12. Text
    // that doesn't start with a number, empty text and a number too large for an int all give 0.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

void Set(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

std::string TypeTerm(LevelTypes type) {
    switch (type) {
        case LevelTypes::Versus: return Translate("InLobby/PartyText");
        case LevelTypes::Challenge: return Translate("InLobby/ChallengeModeButtonText");
        case LevelTypes::Any: break;
    }
    return Translate("Inventory/None");
}

GameMode SuggestedMode(LevelTypes type) {
    switch (type) {
        case LevelTypes::Versus: return GameMode::PARTY;
        case LevelTypes::Challenge: return GameMode::CHALLENGE;
        case LevelTypes::Any: break;
    }
    // A level of no definite type suggests no mode of its own, so the terminal's present one is
    // handed back.
    return LevelTerminal::quickPlayMode;
}

std::optional<TimeData> OwnEntry(const std::string& mine, float scale, const TimeData& who) {
    // The text holds two numbers around a comma. With a scale of 1000, "4,83250" gives the value
    // 83.25; "-1,0" means that the player has no entry, as does text without a comma.
    const auto comma = mine.find(',');
    if (comma == std::string::npos) return std::nullopt;
    if (ReadInt(std::string_view(mine).substr(0, comma)) == -1) return std::nullopt;
    // The text carries only numbers, so the ids and names come from `who`.
    TimeData own = who;
    own.time = static_cast<float>(ReadInt(std::string_view(mine).substr(comma + 1))) / scale;
    return own;
}

}  // namespace

TimeData FeaturedQuickInfoPane::ReadBoardEntry(const std::string& member, const std::string& value, float scale) {
    return ChallengeScoreboard::ReadEntry(member, value, scale);
}

void FeaturedQuickInfoPane::Show(bool show) {
    shown = show;
    SceneObject().SetActive(show);
    if (!show) {
        localDeleteEnabled = false;
        // A board answer still under way when the pane closes then finds no matching code and is
        // dropped.
        boardsFor.clear();
    }
}

void FeaturedQuickInfoPane::ShowReportSent(const std::string& code) {
    // Kept so that SetLevelInfo can show the notice again when the player returns to this level.
    // Only the last reported level is remembered.
    reportedCode = code;
    if (reportSentText) reportSentText->SetEnabled(true);
}

void FeaturedQuickInfoPane::SetLevelInfo(SnapshotEntry& widget, bool myLevel) {
    const FeaturedLevelData& level = widget.featuredLevelData;
    if (levelInfoColumn) levelInfoColumn->SetActive(true);
    if (highScoreColumn) highScoreColumn->SetActive(true);
    if (localLevelInfoColumn) localLevelInfoColumn->SetActive(false);
    localDeleteEnabled = false;
    // The check for an empty code keeps a level without a code from matching when nothing has been
    // reported yet.
    if (reportSentText) reportSentText->SetEnabled(!reportedCode.empty() && level.code == reportedCode);
    Set(levelNameText, level.name);
    Set(levelCodeText, level.code);
    if (authorNameTag) ShowLevelAuthor(*authorNameTag, level, false);
    Set(levelTypeText, TypeTerm(level.levelType));
    LevelTerminal::SuggestQuickPlayMode(SuggestedMode(level.levelType));
    Set(levelModsText,
        Translate(level.hasMods ? "LevelTerminal/ModifiersEnabledYes" : "LevelTerminal/ModifiersEnabledNo"));
    Set(publishedText, PublishedLine(level.updateTime, LocalToday()));
    SetVoteInfo(level.rating);
    SetFavorText(level.faveCount);
    // Must be set before ShowCounts, which ignores a level whose code differs from it.
    countsFor = level.code;
    ShowCounts(level);
    // The report and delete buttons read this, beside the level's owner, when the terminal lays out its buttons.
    shownAsMine = myLevel;
    // The player's last choice carries over from level to level; -1 means that none was made yet,
    // and then one player is taken.
    numPlayersSelected = lastLeaderboardNumPlayers == -1 ? 1 : lastLeaderboardNumPlayers;
    RecolourNumPlayersButtons();
    // Takes the level from the selected button and not from `widget`, so the selection must
    // already be in place when this method is called.
    LoadRecords();
}

void FeaturedQuickInfoPane::ShowCounts(const FeaturedLevelData& level) {
    // The boards' counters answer after the page was laid out: an answer for another level than the one shown waits
    // in that level's record.
    if (level.code != countsFor) return;
    Set(playCountText, PlayCountLine(level.playCount));
    Set(completedText, Translate("LevelTerminal/Stats/CompletedBy", level.CompletionPercentage()));
    Set(difficultyText, Translate("LevelTerminal/Stats/Difficulty") + " " + level.DifficultyString());
    Set(attemptsText, Translate("LevelTerminal/Stats/Attempts") + " " + std::to_string(level.attempts));
    // Before the first attempt the line is left blank instead of showing 0 successes.
    Set(successesText, level.attempts == 0
                           ? std::string()
                           : Translate("LevelTerminal/Stats/Successes") + " " + std::to_string(level.successes));
    SetShareText(level.shareCount);
}

void FeaturedQuickInfoPane::OnClickNumPlayersButton(int num) {
    lastLeaderboardNumPlayers = num;
    // Pressing the number already shown is remembered, but does not ask for the boards again.
    if (num != numPlayersSelected) {
        numPlayersSelected = num;
        LoadRecords();
    }
    RecolourNumPlayersButtons();
}

void FeaturedQuickInfoPane::RecolourNumPlayersButtons() {
    for (std::size_t i = 0; i < numPlayersLabels.size(); ++i) {
        // Label 0 stands for one player, so with two players selected label 1 is the bright one.
        if (numPlayersLabels[i])
            numPlayersLabels[i]->color =
                static_cast<int>(i) + 1 == numPlayersSelected ? activeLabelColor : dimmedLabelColor;
    }
}

std::string FeaturedQuickInfoPane::PlayCountLine(int plays) {
    // Only exactly 1 takes the singular ending; 0 and 5 take the plural one.
    return Translate("LevelTerminal/Stats/Played") + " " + std::to_string(plays) + " " +
           Translate(plays == 1 ? "LevelTerminal/Stats/PlayedTime" : "LevelTerminal/Stats/PlayedTimes");
}

namespace {

/// Days since 1970-01-01 of a "YYYY-MM-DD" date, or nothing when the text is no such date.
std::optional<long> DayNumber(std::string_view text) {
    int parts[3] = {};
    // Cuts at the dashes: "2026-12-29" gives 2026, 12 and 29. The third part takes all the text
    // that is left, so anything after the day makes it fail below.
    for (int i = 0; i < 3; ++i) {
        const std::size_t dash = i < 2 ? text.find('-') : text.size();
        if (dash == std::string_view::npos) return std::nullopt;
        const auto piece = text.substr(0, dash);
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), parts[i]);
        // The number must fill its whole piece, which turns down "29T10" as well as an empty
        // piece.
        if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
        // The last piece has no dash after it: for "29" the cut would be 3 characters of a text of
        // 2, and removing more than there is would be undefined behaviour.
        text.remove_prefix(std::min(text.size(), dash + 1));
    }
    const std::chrono::year_month_day date{std::chrono::year(parts[0]),
                                           std::chrono::month(static_cast<unsigned>(parts[1])),
                                           std::chrono::day(static_cast<unsigned>(parts[2]))};
    // Turns down dates that the calendar lacks, such as 2026-02-30, before they are converted.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date).time_since_epoch().count();
}

}  // namespace

std::string FeaturedQuickInfoPane::PublishedLine(const std::string& updateTime, const std::string& today) {
    // No date means that the level is still under review, which is what the Chinese text says.
    if (updateTime.empty()) return Translate("正在审核中");
    const auto shared = DayNumber(updateTime), now = DayNumber(today);
    // A date of another form is shown as the service wrote it.
    if (!shared || !now) return Translate("LevelTerminal/Stats/Published") + " " + updateTime;
    // Counts calendar days, not spans of 24 hours: from 2026-12-29 to 2027-01-02 it is 4, also
    // across the new year.
    const long days = *now - *shared;
    // Takes in negative numbers too, as the service's date can be ahead of this device's local
    // day.
    if (days < 1) return Translate("LevelTerminal/Stats/SharedToday");
    return Translate(days == 1 ? "LevelTerminal/Stats/SharedDayAgo" : "LevelTerminal/Stats/SharedDaysAgo", days);
}

std::string FeaturedQuickInfoPane::LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 126, 11 and 29 become "2026-12-29", a
    // form that DayNumber can read.
    return fmt::format("{:04}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void FeaturedQuickInfoPane::SetLocalSaveInfo(SnapshotEntry& widget) {
    if (localLevelInfoColumn) localLevelInfoColumn->SetActive(true);
    if (levelInfoColumn) levelInfoColumn->SetActive(false);
    if (highScoreColumn) highScoreColumn->SetActive(false);
    localDeleteEnabled = false;
    // With both codes cleared, late board answers and counters of the shared level shown before no
    // longer match and leave this page alone.
    boardsFor.clear();
    countsFor.clear();
    shownAsMine = false;
    const FeaturedLevelData& level = widget.featuredLevelData;
    // The type is read from the file name, whose suffix tells it. The display name is only the
    // fallback when there is no file name.
    const LevelTypes type =
        QuickSaver::InferLevelTypeFromFilename(level.fileName.empty() ? level.name : level.fileName);
    Set(localLevelTypeText, TypeTerm(type));
    LevelTerminal::SuggestQuickPlayMode(SuggestedMode(type));
    Set(localLevelModsText,
        Translate(level.hasMods ? "LevelTerminal/ModifiersEnabledYes" : "LevelTerminal/ModifiersEnabledNo"));
    Set(localLevelCodeText, widget.Code());
    if (localLevelNameField && localLevelNameField->inputField) {
        localLevelNameField->inputField->SetValue(widget.SnapshotName(), false);
        // The name is only shown here; the field takes no typing.
        localLevelNameField->inputField->interactable = false;
    }
}

// The vote buttons and the star light by the level's record, which the terminal keeps.
void FeaturedQuickInfoPane::SetVoteInfo(int likes) {
    // A count below zero is shown as 0, here and in the two lines of the same kind below.
    Set(likesText, Translate("LevelTerminal/Stats/Likes") + " " + std::to_string(std::max(0, likes)));
}

void FeaturedQuickInfoPane::SetFavorText(int favourites) {
    Set(favouritesText, Translate("LevelTerminal/Stats/Favourites") + " " + std::to_string(std::max(0, favourites)));
}

void FeaturedQuickInfoPane::SetShareText(int shareCount) {
    if (shareText)
        shareText->text = Translate("LevelTerminal/Stats/Shares") + " " + std::to_string(std::max(0, shareCount));
    Log::Info("分享{}", shareCount);
}

// The boards

void FeaturedQuickInfoPane::HideAllRankings() {
    // Empties the boards instead of hiding them: the rows keep their place numbers and show no
    // time, so the scores of the last level don't stand under the new one while its boards load.
    for (Board* board : {&noCoinsBoard, &allCoinsBoard}) {
        for (std::size_t i = 0; i < board->rows.size(); ++i) {
            if (board->rows[i])
                board->rows[i]->Initialize(static_cast<int>(i) + 1, kNoTime, activeLabelColor, std::nullopt, true);
        }
        if (board->ownRow) board->ownRow->Initialize(0, kNoTime, dimmedLabelColor, std::nullopt, true);
    }
    if (boardNoticeText) boardNoticeText->SetEnabled(false);
}

void FeaturedQuickInfoPane::LoadRecords() {
    const auto selected = PickableBuildButton::selectedEntry;
    const auto widget = selected ? selected->Entry() : nullptr;
    // Without a selected level that has a share code there is nothing to ask for, and the boards
    // stay as they are.
    if (!widget || widget->Code().empty()) return;
    HideAllRankings();
    if (!BillboardManager::instance) return;
    showScoreLoadingSpinner = true;
    const std::string code = widget->Code();
    // Set before the request goes out, since both callbacks compare their own copy of the code
    // with it.
    boardsFor = code;
    const auto& user = QuibLogin::GetUser();
    // Without a signed-in user the id, name and member key are empty, and the boards are asked for
    // all the same.
    const std::string ownId = user ? user->userId : "";
    const std::string member = user ? user->userId + "_" + user->nick : "";
    TimeData who;
    who.playerIds = {ownId};
    who.playerNames = {user ? user->nick : ""};
    const Ref<FeaturedQuickInfoPane> self = this;
    BillboardManager::instance->GetMapUserScore(
        code, member,
        [self, code, who](const MapRankResponse& answer) {
            // An answer for a level that is no longer selected would fill the wrong boards.
            if (!self || self->boardsFor != code) return;
            self->showScoreLoadingSpinner = false;
            // Takes the entries in the order of the answer and stops at `kBoardRows`, so later
            // ones are never read. The scale is 1000 for times and 1 for points, the same as for
            // the player's own entry.
            const auto read = [](const auto& board, float scale) {
                std::vector<TimeData> list;
                for (const auto& [key, value] : board) {
                    if (list.size() == kBoardRows) break;
                    list.push_back(ReadBoardEntry(key, value, scale));
                }
                return list;
            };
            self->PopulateScoreEntries(read(answer.lbTime, 1000), OwnEntry(answer.myTime, 1000, who),
                                       self->noCoinsBoard);
            const auto coins = read(answer.lbPoint, 1);
            self->PopulateScoreEntries(coins, OwnEntry(answer.myPoint, 1, who), self->allCoinsBoard);
            // PopulateScoreEntries can only show a section, never hide it, so a level without
            // point scores has its section hidden here, after that call.
            if (self->allCoinsBoard.section) self->allCoinsBoard.section->SetActive(!coins.empty());
        },
        [self, code](const FailedResponse&) {
            // The same check as for a good answer: a late failure for another level must neither
            // stop the spinner nor show the notice.
            if (!self || self->boardsFor != code) return;
            self->showScoreLoadingSpinner = false;
            if (self->boardNoticeText) self->boardNoticeText->SetEnabled(true);
            Log::Error("地图排行榜拉取失败...");
        });
}

void FeaturedQuickInfoPane::PopulateScoreEntries(const std::vector<TimeData>& records,
                                                 const std::optional<TimeData>& own, Board& board) {
    const auto usersOf = [](const TimeData& record) {
        std::vector<UserInfo> users;
        for (std::size_t i = 0; i < record.playerIds.size(); ++i) {
            UserInfo user;
            user.accountId = record.playerIds[i];
            // There can be fewer names than ids: with two ids and one name, the second user gets
            // an empty name.
            user.username = i < record.playerNames.size() ? record.playerNames[i] : "";
            users.push_back(user);
        }
        return users;
    };
    // An empty board keeps the blank rows that HideAllRankings gave it, the player's own row
    // included.
    if (records.empty()) return;
    if (board.section) board.section->SetActive(true);
    for (std::size_t i = 0; i < board.rows.size(); ++i) {
        if (!board.rows[i]) continue;
        // Each row is written, not just those with a record: with three records and five rows,
        // places 4 and 5 keep their numbers and show no time.
        if (i < records.size()) {
            board.rows[i]->Initialize(static_cast<int>(i) + 1, HighscoreDisplayEntry::GetTimeString(records[i].time),
                                      activeLabelColor, usersOf(records[i]), true);
        } else {
            board.rows[i]->Initialize(static_cast<int>(i) + 1, kNoTime, activeLabelColor, std::nullopt, true);
        }
    }
    if (!board.ownRow) return;
    // The own row is passed place 0, and its colour sets it apart from the ranked rows above it.
    if (own) {
        board.ownRow->Initialize(0, HighscoreDisplayEntry::GetTimeString(own->time), highlightedScoreColor,
                                 usersOf(*own), true);
    } else {
        board.ownRow->Initialize(0, kNoTime, activeLabelColor, std::nullopt, true);
    }
}

void FeaturedQuickInfoPane::Update() {
    if (scoreLoadingSpinner) scoreLoadingSpinner->SetActive(showScoreLoadingSpinner);
    // The picture of the selected level, or of the level in the selected slot.
    LevelThumbnailCache::Picture picture;
    const auto selected = PickableBuildButton::selectedEntry;
    if (const auto widget = selected ? selected->Entry() : nullptr) picture = widget->Thumbnail();
    // A slot button may have no picture from a listed level; it then takes the one of the portal
    // that its slot controls.
    if (!picture && selected && selected->job == BuildButtonJobs::LevelSlot && PickableBuildButton::levelTerminal) {
        const auto portal =
            PickableBuildButton::levelTerminal->doors.Portal(static_cast<int>(selected->controlsLevelSlot));
        if (portal) picture = portal->Thumbnail();
    }
    for (const auto& image : {localLevelImage, onlineLevelImage}) {
        if (!image) continue;
        image->texture = picture;
        // Without a picture the image is switched off, so it doesn't stay as an empty frame when
        // the selection has none.
        image->SetEnabled(picture != nullptr);
    }
}

}  // namespace tarnwick
