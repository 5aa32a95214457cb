/*
 * Shows one level in the terminal's list: name, code, marks, two info lines, a tip and a
 * thumbnail. Initialize fills it from a FeaturedLevelData, and SetCode then asks
 * LevelThumbnailCache for the picture, which comes back through OnThumbnailFound. An entry can be
 * filled again for another level, so the awaited picture is identified by a hash and the tip is
 * rebuilt on its next showing. The entry registers as a user of the picture it shows and
 * deregisters when the picture is replaced or released, or the entry destroyed. PopulateInfoLine
 * decides each line's content from the terminal's current filter.
 */
#include "game/browser/snapshot_entry.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/browser/level_author_tag.h"
#include "game/browser/level_terminal.h"
#include "game/cursors/pickable_button.h"
#include "game/net/ugc_name_tag.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/tablet/tip_info_line.h"

namespace tarnwick {
namespace {

using InfoLineTypes = SortingFilter::InfoLineTypes;

// The book switches every graphic of its page on as it opens: what an entry hides, it hides by its object.
void ShowImage(const Ref<Image>& image, bool show) {
    if (image) image->SceneObject().SetActive(show);
}

/// Whole days from a "2026-12-29" day to today; none for anything else.
std::optional<int> DaysSince(const std::string& day) {
    int year = 0, month = 0, date = 0;
    // The length is tested as well as the scan: a time after the day makes the text longer than 10
    // and gives no value.
    if (day.size() != 10 || std::sscanf(day.c_str(), "%4d-%2d-%2d", &year, &month, &date) != 3) return std::nullopt;
    const std::chrono::year_month_day then{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(date))};
    // Catches days that scan but do not exist, such as 2026-02-30.
    if (!then.ok()) return std::nullopt;
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    // Both sides are whole UTC days: from 2026-12-29 to 2027-01-02 gives 4, and a day still to
    // come gives a negative number.
    return static_cast<int>((today - std::chrono::sys_days(then)).count());
}

}  // namespace

void SnapshotEntry::Awake() {
    ShowImage(thumbnailImage, false);
    if (spinnyLoadingThing) spinnyLoadingThing->SetActive(false);
}

void SnapshotEntry::ClearTip() {
    tipInitialized = false;
    tipLinesUsed = 0;
    for (const auto& line : tipInfoLines) {
        if (line) line->SceneObject().SetActive(false);
    }
}

void SnapshotEntry::AddTipInfoLine(const std::string& key, const std::string& value) {
    // Lines are handed out in order; once the slots run out, or the next one is unset, further
    // lines are dropped.
    if (tipLinesUsed >= tipInfoLines.size() || !tipInfoLines[tipLinesUsed]) return;
    const Ref<TipInfoLine> line = tipInfoLines[tipLinesUsed++];
    line->SceneObject().SetActive(true);
    if (line->keyText) line->keyText->text = key;
    if (line->valueText) line->valueText->text = value;
}

void SnapshotEntry::OnShowTip(bool show) {
    const FeaturedLevelData& level = featuredLevelData;
    const bool online = !level.isLocal && !level.code.empty();
    // The tip is built on its first showing after Initialize, and later showings reuse it.
    if (show && !tipInitialized) {
        ClearTip();
        tipInitialized = true;
        if (tipLevelNameText) tipLevelNameText->text = level.name;
        if (level.levelType != LevelTypes::Any) {
            AddTipInfoLine(Translate("LevelTerminal/Type"),
                           Translate(level.levelType == LevelTypes::Versus ? "InLobby/PartyText"
                                                                           : "InLobby/ChallengeModeButtonText"));
        }
        if (tipNameTag) {
            if (online) {
                ShowLevelAuthor(*tipNameTag, level, false);
            } else {
                tipNameTag->Clear();
            }
        }
        if (online) {
            // A missing or malformed update day leaves the line out; below 1 covers today and also
            // a day ahead of this device's clock.
            if (const auto days = DaysSince(level.updateTime)) {
                AddTipInfoLine(Translate("LevelTerminal/Stats/Published"),
                               *days < 1 ? Translate("今天") : std::to_string(*days) + Translate("天前"));
            }
            AddTipInfoLine(Translate("收藏数"), std::to_string(std::max(0, level.faveCount)));
            AddTipInfoLine(Translate("点赞数"), std::to_string(std::max(0, level.rating)));
        }
    }
    // Outside the block above because it follows each show and hide, not just the first build.
    if (tipNameTagLine) tipNameTagLine->SetActive(show && online);
    // Out of sight it is switched off, so that the book's opening, which lights every graphic of its page, skips it.
    if (const auto button = GetComponent<PickableButton>(); button && button->tipContainer)
        button->tipContainer->SetActive(show);
}

void SnapshotEntry::Initialize(const FeaturedLevelData& data, bool showPublishedMark) {
    ClearTip();
    // The laid-out colours are taken on the first fill alone; taking them again after
    // MarkFileMissing would adopt its tint as the normal colour.
    if (!colorsKept) {
        colorsKept = true;
        if (levelNameText) nameColor = levelNameText->color;
        if (codeText) codeColor = codeText->color;
        if (backgroundImage) backgroundColor = backgroundImage->color;
    }
    // A page may show what an entry last marked as missing.
    if (levelNameText) levelNameText->color = nameColor;
    if (codeText) codeText->color = codeColor;
    if (backgroundImage) backgroundImage->color = backgroundColor;

    // Has to come before SetCode, which reads the archived flag and the cover from this data and
    // the name from internalName.
    featuredLevelData = data;
    internalName = data.name;
    if (levelNameText) levelNameText->text = data.name;
    SetCode(data.code, data.isLocal);
    if (faveStar) {
        // A level of this device is a favourite of its own save, shared or not.
        const bool favourite = data.isLocal || data.code.empty()
                                   ? StatTracker::Instance().GetSaveFileDataForMainUser().IsFavorite(data.name, "")
                                   : data.isSubscribed;
        ShowImage(faveStar, favourite);
    }
    ShowImage(publicMark, showPublishedMark);
    ShowImage(hasModsMark, data.hasMods);
    const Ref<LevelTerminal> terminal = PickableBuildButton::levelTerminal;
    // Without a filter to choose the contents, None hides both lines and their tags.
    if (!terminal || !terminal->currentFilter) {
        Log::Info("Couldn't locate underground computer or underground filter!");
        PopulateInfoLine(infoLine1.Get(), nameTag1.Get(), InfoLineTypes::None);
        PopulateInfoLine(infoLine2.Get(), nameTag2.Get(), InfoLineTypes::None);
        return;
    }
    PopulateInfoLine(infoLine1.Get(), nameTag1.Get(), terminal->currentFilter->infoLine1);
    PopulateInfoLine(infoLine2.Get(), nameTag2.Get(), terminal->currentFilter->infoLine2);
}

void SnapshotEntry::SetInfoInternal(const std::string& newCode, const std::string& name, bool isLocal) {
    code = newCode;
    internalName = name;
    local = isLocal;
}

void SnapshotEntry::SetCode(const std::string& newCode, bool isLocal) {
    code = newCode;
    local = isLocal;
    if (codeText) {
        codeText->text = !newCode.empty() ? newCode
                         : isLocal        ? Translate("Snapshot/LocalSaveIndicator")
                                          : std::string();
    }
    if (featuredLevelData.archived) return;
    if (spinnyLoadingThing) spinnyLoadingThing->SetActive(true);
    const Ref<SnapshotEntry> self = this;
    // A level of this device shows the picture that was taken when it was saved.
    const std::string hash = newCode.empty() || isLocal ? internalName : newCode + internalName;
    // Set before the request, since OnThumbnailFound compares against it and a picture at hand
    // might be answered at once. For code "K7" and name "Mill" the hash is "K7Mill"; a level of
    // this device uses "Mill".
    waitingForThumbnailHash = hash;
    const auto onFound = [self, hash](LevelThumbnailCache::Picture picture) {
        if (self) self->OnThumbnailFound(hash, std::move(picture));
    };
    if (newCode.empty() || isLocal) {
        LevelThumbnailCache::Instance().LoadLocalSaveThumbnail(internalName, onFound);
    } else {
        LevelThumbnailCache::Instance().LoadThumbnailFromCloud(newCode, onFound, featuredLevelData.cover, internalName);
    }
}

void SnapshotEntry::OnThumbnailFound(const std::string& hash, LevelThumbnailCache::Picture picture) {
    // An answer for a level that this entry showed earlier is dropped here, so it cannot cover the
    // current one.
    if (hash != waitingForThumbnailHash) return;
    LevelThumbnailCache& cache = LevelThumbnailCache::Instance();
    // Each AddTextureUser is paired with a removal: the old picture is given up before its
    // reference is overwritten.
    if (shownPicture) cache.RemoveTextureUser(shownPicture, this);
    shownPicture = picture;
    if (thumbnailImage) {
        thumbnailImage->texture = picture;
        ShowImage(thumbnailImage, picture != nullptr);
        thumbnailImage->color = colors::kWhite;
    }
    if (picture) cache.AddTextureUser(picture, this);
    if (spinnyLoadingThing) spinnyLoadingThing->SetActive(false);
    // No fade for a hidden entry or an absent picture; full alpha is set at once so that the image
    // is not left transparent.
    if (!SceneObject().ActiveInHierarchy() || !picture) {
        if (thumbnailImage) thumbnailImage->SetAlpha(1);
        return;
    }
    StartRoutine(FadeInImage(kFadeSeconds));
}

Routine SnapshotEntry::FadeInImage(float time) {
    float timer = 0;
    // Over 0.5 seconds in steps of 0.1 the alpha goes 0, 0.2, 0.4 and so on. The image is tested
    // again after each wait, as it may be gone by the next frame.
    while (timer < time && thumbnailImage) {
        thumbnailImage->SetAlpha(timer / time);
        co_await NextFrame();
        timer += Time::UnscaledDelta();
    }
    // The loop leaves before it draws full alpha, hence this last step.
    if (thumbnailImage) thumbnailImage->SetAlpha(1);
}

void SnapshotEntry::OnDisable() {
    // A fade cut short by hiding would otherwise leave the picture half transparent.
    if (thumbnailImage) thumbnailImage->SetAlpha(1);
    // A page that goes away takes its tip along, though no cursor left the entry.
    if (const auto button = GetComponent<PickableButton>()) button->ShowTip(false);
}

void SnapshotEntry::ReleaseThumbnail() {
    // With the hash cleared, a picture still on its way for a named level no longer matches and is
    // dropped.
    waitingForThumbnailHash.clear();
    if (shownPicture) LevelThumbnailCache::Instance().RemoveTextureUser(shownPicture, this);
    shownPicture.reset();
    if (thumbnailImage) {
        thumbnailImage->texture.reset();
        ShowImage(thumbnailImage, false);
    }
}

void SnapshotEntry::OnDestroy() { ReleaseThumbnail(); }

void SnapshotEntry::MarkFileMissing() {
    // The tint lasts until Initialize puts the kept colours back; SetCode replaces the text.
    const Color missing = Color::Hex(0xe5483f).WithAlpha(0.5f);
    if (levelNameText) levelNameText->color = missing;
    if (codeText) {
        codeText->color = missing;
        codeText->text = "!!!";
    }
    if (backgroundImage) backgroundImage->color = Color::Hex(0xe5483f).WithAlpha(0.2f);
}

void SnapshotEntry::PopulateInfoLine(Text* line, UGCNameTag* tag, InfoLineTypes type) const {
    // Both parts start hidden, and a case lights the one it needs; a case without data leaves the
    // row blank.
    if (line) line->SceneObject().SetActive(false);
    if (tag) tag->SceneObject().SetActive(false);
    const FeaturedLevelData& level = featuredLevelData;
    const auto show = [line](const std::string& text) {
        if (!line) return;
        line->SceneObject().SetActive(true);
        line->text = text;
    };
    switch (type) {
        case InfoLineTypes::None: break;
        case InfoLineTypes::Author:
            if (level.isLocal || !tag) break;
            tag->SceneObject().SetActive(true);
            ShowLevelAuthor(*tag, level, false);
            break;
        case InfoLineTypes::TimeSinceCreation:
            // The level's timestamp is in milliseconds and the refresh time in seconds: 1000 s and
            // 940000 ms give (1000000 - 940000) / 1000 = 60 seconds. With no timestamp, the update
            // day serves instead.
            if (level.timestamp > 0) {
                show(
                    LevelTerminal::TimeToString((LevelTerminal::lastRefreshTimestamp * 1000 - level.timestamp) / 1000));
            } else if (const auto days = DaysSince(level.updateTime)) {
                show(*days < 1 ? Translate("今天") : std::to_string(*days) + Translate("天前"));
            }
            break;
        case InfoLineTypes::LevelType:
            if (level.levelType == LevelTypes::Versus) show(Translate("InLobby/PartyText"));
            if (level.levelType == LevelTypes::Challenge) show(Translate("InLobby/ChallengeModeButtonText"));
            break;
        case InfoLineTypes::Difficulty: show(level.DifficultyString()); break;
        case InfoLineTypes::Points:
            // The pattern comes from the translation at run time, hence fmt::runtime; it has to be
            // a valid pattern for one number. A rating of 1 takes the singular, 0 and the rest the
            // plural.
            show(fmt::format(fmt::runtime(Translate(level.rating == 1 ? "LevelTerminal/Stats/LevelPointsSingular"
                                                                      : "LevelTerminal/Stats/LevelPointsPlural")),
                             level.rating));
            break;
        case InfoLineTypes::PlayCount:
            show(fmt::format("{} {} {}", Translate("LevelTerminal/Stats/Played"), level.playCount,
                             Translate(level.playCount == 1 ? "LevelTerminal/Stats/PlayedTime"
                                                            : "LevelTerminal/Stats/PlayedTimes")));
            break;
    }
}

}  // namespace tarnwick
