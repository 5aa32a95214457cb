// A level's code leaves the game: copied, posted to the forum, or handed to a post page.

#include "engine/net/http.h"
#include "engine/text/localization.h"
#include "game/browser/featured_quick_info_pane.h"
#include "game/browser/level_terminal.h"
#include "game/browser/open_url_wrapper.h"
#include "game/browser/snapshot_entry.h"
#include "game/core/game_state.h"
#include "game/net/user_message_manager.h"
#include "game/platform/analytic_event.h"
#include "game/services/billboard_manager.h"
#include "game/snapshots/quick_saver.h"
#include "sdk/outside_links.h"
#include "sdk/ugc_sdk.h"

namespace tarnwick {
namespace {

Routine PostWithPictureLink(bool forum, std::string snapshotName, std::string code) {
    const auto item = UgcSdk::GetPublishedItem(code);
    while (!item->Ended()) co_await NextFrame();
    // A level shared without a picture has no cover to link to; the post is made all the same.
    const std::string link = item->done && !item->result.cover.empty() ? UgcSdk::CoverLink(code) : "";
    if (forum) {
        LevelTerminal::ShareSnapshotCodeOnReddit(snapshotName, code, link);
    } else {
        LevelTerminal::ShareSnapshotCodeOnTwitter(snapshotName, code, link);
    }
}

/// Counts a share of the level on its boards, and then shows the new count on the terminal's pane; the terminal lets go
/// of one loading operation either way.
void CountShare(Ref<LevelTerminal> terminal, std::string code) {
    const auto failed = [terminal](const FailedResponse&) {
        Log::Error("失败...1");
        if (terminal) terminal->RemoveLoadingOperation();
    };
    const auto shown = [terminal](const MapResponse& answer) {
        Log::Error("获取地图尝试信息返回{}{}分享{}成功{}尝试{}", answer.Msg, answer.Suc ? "True" : "False",
                   answer.Data.share, answer.Data.success, answer.Data.attempt);
        if (!terminal) return;
        if (terminal->quickInfoPane) terminal->quickInfoPane->SetShareText(answer.Data.share);
        terminal->RemoveLoadingOperation();
    };
    const auto counted = [terminal, code, shown, failed](const MapResponse&) {
        Log::Error("{}上传地图尝试信息{}", R"(["share"])", code);
        if (terminal && BillboardManager::Instance)
            BillboardManager::Instance->UploadMapData(true, "", code, shown, failed);
    };
    BillboardManager::Instance->UploadMapData(false, R"(["share"])", code, counted, failed);
}

}  // namespace

void LevelTerminal::Share() {
    const Ref<PickableBuildButton> selected = PickableBuildButton::SelectedEntry;
    const auto entry = selected ? selected->Entry() : nullptr;
    if (!entry || entry->Code().empty()) return;
    CopyCodeToClipboard(selected);
    if (!BillboardManager::Instance) return;
    // The statistics client shows the new count on the pane and lets go of the loading operation.
    AddLoadingOperation();
    CountShare(this, entry->Code());
}

std::string LevelTerminal::ForumPostText(const std::string& snapshotName, const std::string& code,
                                         const std::string& imageURL) {
    std::string text = Translate("Snapshot/RedditShareDescriptionP1") + " " + snapshotName + "\n\n" +
                       Translate("Snapshot/RedditShareTitleP2") + " " + code;
    if (!imageURL.empty()) text += "\n\n" + imageURL;
    return text;
}

void LevelTerminal::ShareSnapshotCodeOnReddit(const std::string& snapshotName, const std::string& code,
                                              const std::string& imageURL) {
    QuickSaver::CopyStringToClipboard(ForumPostText(snapshotName, code, imageURL));
    if (const auto notices = UserMessageManager::Instance()) {
        notices->UserMessage("Snapshot/ShareableCodeClipboard", 2, UserMessageManager::UserMsgPriority::hi, true);
    }
    GameState::Instance().StartRoutine(GameState::OpenRedditUrlInASecond());
    AnalyticEvent::LevelSharedEvent(AnalyticEvent::ShareSite::Reddit);
}

std::string LevelTerminal::PostPageUrl(const std::string& snapshotName, const std::string& code, std::string imageURL) {
    if (!outside_links::kPostPage.IsSet()) return "";
    std::string text = Translate("Snapshot/TwitterShareP1") + " \"" + snapshotName + "\" " +
                       Translate("Snapshot/TwitterShareP2") + " " + code;
    if (!imageURL.empty()) {
        if (const auto jpg = imageURL.find(".jpg"); jpg != std::string::npos) imageURL.erase(jpg, 4);
        text += " " + imageURL;
    }
    return SettingsFile::Text(outside_links::kPostPage.setting) + "?text=" + Http::Escape(text);
}

void LevelTerminal::ShareSnapshotCodeOnTwitter(const std::string& snapshotName, const std::string& code,
                                               const std::string& imageURL) {
    OpenURLWrapper::Open(PostPageUrl(snapshotName, code, imageURL));
    AnalyticEvent::LevelSharedEvent(AnalyticEvent::ShareSite::Twitter);
}

void LevelTerminal::ShareSnapshotCodeOnImgur(const std::string& imageURL) { OpenURLWrapper::Open(imageURL); }

void LevelTerminal::PostSharedLevel(bool forum, const std::string& snapshotName, const std::string& code) {
    GameState::Instance().StartRoutine(PostWithPictureLink(forum, snapshotName, code));
}

void LevelTerminal::CopyCodeToClipboard(Ref<PickableBuildButton> button) {
    const auto entry = button ? button->Entry() : nullptr;
    if (!entry || entry->Code().empty()) return;
    QuickSaver::CopyStringToClipboard(entry->Code());
    TerminalNotice("Snapshot/ShareableCodeClipboard", false);
}

}  // namespace tarnwick
