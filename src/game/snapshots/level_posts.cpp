/*
 * Shares a published level's code on one of two sites. PostSharedLevel starts a routine that waits
 * for the level's record, works out a picture link and calls the matching share function; those
 * functions can also be called directly with a link at hand. The forum path copies the text for
 * the player to paste, while the other path puts the text into the address of the page it opens.
 */
#include "game/snapshots/level_posts.h"

#include "engine/net/http.h"
#include "engine/scene/routine.h"
#include "engine/text/localization.h"
#include "game/core/game_state.h"
#include "game/core/open_url_wrapper.h"
#include "game/net/user_message_manager.h"
#include "game/platform/analytic_event.h"
#include "game/snapshots/quick_saver.h"
#include "sdk/launch.h"
#include "sdk/outside_links.h"
#include "sdk/ugc_sdk.h"

namespace tarnwick::LevelPosts {
namespace {

// Takes its strings by value: the routine runs on over later frames, when references to the
// caller's strings might no longer be valid.
Routine PostWithPictureLink(bool forum, std::string snapshotName, std::string code) {
    // The wait ends on failure too, so done is checked before the result is read.
    const auto item = UgcSdk::GetPublishedItem(code);
    while (!item->Ended()) co_await NextFrame();
    // A level shared without a picture has no cover to link to; the post is made all the same.
    const std::string link = item->done && !item->result.cover.empty() ? UgcSdk::CoverLink(code) : "";
    if (forum) {
        ShareSnapshotCodeOnReddit(snapshotName, code, link);
    } else {
        ShareSnapshotCodeOnTwitter(snapshotName, code, link);
    }
}

}  // namespace

std::string ForumPostText(const std::string& snapshotName, const std::string& code, const std::string& imageURL) {
    std::string text = Translate("Snapshot/RedditShareDescriptionP1") + " " + snapshotName + "\n\n" +
                       Translate("Snapshot/RedditShareTitleP2") + " " + code;
    // With no link the text simply ends after the code.
    if (!imageURL.empty()) text += "\n\n" + imageURL;
    return text;
}

void ShareSnapshotCodeOnReddit(const std::string& snapshotName, const std::string& code, const std::string& imageURL) {
    QuickSaver::CopyStringToClipboard(ForumPostText(snapshotName, code, imageURL));
    if (const auto notices = UserMessageManager::Instance()) {
        notices->UserMessage("Snapshot/ShareableCodeClipboard", 2, UserMessageManager::UserMsgPriority::Hi, true);
    }
    // The page opens with a delay, after the text has been copied and the notice requested.
    GameState::Instance().StartRoutine(GameState::OpenRedditUrlInASecond());
    AnalyticEvent::LevelSharedEvent(AnalyticEvent::ShareSite::Reddit);
}

std::string PostPageUrl(const std::string& snapshotName, const std::string& code, std::string imageURL) {
    if (!outside_links::kPostPage.IsSet()) return "";
    std::string text = Translate("Snapshot/TwitterShareP1") + " \"" + snapshotName + "\" " +
                       Translate("Snapshot/TwitterShareP2") + " " + code;
    if (!imageURL.empty()) {
        // Cuts out the first ".jpg", so a link ending in "cover.jpg" is posted ending in "cover".
        if (const auto jpg = imageURL.find(".jpg"); jpg != std::string::npos) imageURL.erase(jpg, 4);
        text += " " + imageURL;
    }
    // The whole text is escaped in one go, since its spaces, quotes and any "&" in a name would
    // otherwise break the query.
    return SettingsFile::Text(outside_links::kPostPage.setting) + "?text=" + Http::Escape(text);
}

void ShareSnapshotCodeOnTwitter(const std::string& snapshotName, const std::string& code, const std::string& imageURL) {
    OpenURLWrapper::Open(PostPageUrl(snapshotName, code, imageURL));
    AnalyticEvent::LevelSharedEvent(AnalyticEvent::ShareSite::Twitter);
}

void PostSharedLevel(bool forum, const std::string& snapshotName, const std::string& code) {
    GameState::Instance().StartRoutine(PostWithPictureLink(forum, snapshotName, code));
}

}  // namespace tarnwick::LevelPosts
