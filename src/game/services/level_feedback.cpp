/*
 * Carries a player's vote, favourite, report or deletion to the UGC SDK and hands back the
 * outcome. Each routine that reaches the service starts one call, yields frame by frame until it
 * has ended, logs a failure and then calls done once. Favourites of local levels skip the service
 * and live in the main player's save, which a successful deletion also tidies.
 */
#include "game/services/level_feedback.h"

#include <array>

#include "engine/core/log.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "sdk/ugc_sdk.h"

namespace tarnwick {
namespace {

// The service keeps reports in the words its moderators read.
constexpr std::array<const char*, 6> kReasonTexts{"不恰当的标题", "不恰当的内容", "垃圾信息",
                                                  "个人信息",     "侵犯版权",     "有故障的关卡"};
// Comes right after the fixed texts, which take 0 to 5, so another fixed text would have to move
// this number as well.
constexpr int kCustomReason = 6;

Ref<SaveFileData> MainSave() { return StatTracker::Instance().GetSaveFileDataForLocalPlayer(1, true); }

}  // namespace

std::string LevelFeedback::ReasonText(int reason, const std::string& comment) {
    if (reason >= 0 && reason < static_cast<int>(kReasonTexts.size())) return kReasonTexts[reason];
    if (reason == kCustomReason) return "其他:" + comment;
    return "";
}

Routine LevelFeedback::Vote(std::string code, int vote, Done done) {
    const bool like = vote >= 1;
    const auto call = UgcSdk::LikeItem(code, like);
    while (!call->Ended()) co_await NextFrame();
    if (call->failed) Log::Warning("The vote on {} failed: {}", code, call->error);
    done({call->done, code, like, call->result, call->error, call->ban});
}

Routine LevelFeedback::Favourite(std::string code, bool wasSubscribed, Done done) {
    // The SDK is given the wanted state, hence the negation of the present one.
    const auto call = UgcSdk::SubscribeItem(code, !wasSubscribed);
    while (!call->Ended()) co_await NextFrame();
    if (call->done) {
        Log::Info("{} {}", wasSubscribed ? "取消收藏" : "收藏", code);
    } else {
        Log::Warning("The favourite {} failed: {}", code, call->error);
    }
    // A failed call reports the old state: with wasSubscribed true it answers true, so the browser
    // keeps showing the favourite.
    done({call->done, code, call->done ? !wasSubscribed : wasSubscribed, call->result, call->error, call->ban});
}

Routine LevelFeedback::Report(std::string code, int reason, std::string comment, Done done) {
    const std::string text = ReasonText(reason, comment);
    Log::Error("{} 举报原因 {}", code, text);
    if (text.empty()) {
        // Ends with a failure at once, so the caller still gets its answer although no call was
        // started.
        done({false, code, false, 0, "no such reason"});
        co_return;
    }
    const auto call = UgcSdk::ReportItem(code, text);
    while (!call->Ended()) co_await NextFrame();
    if (call->failed) Log::Warning("The report of {} failed: {}", code, call->error);
    done({call->done, code, call->done, 0, call->error, call->ban});
}

Routine LevelFeedback::Delete(std::string code, std::string name, Done done) {
    const auto call = UgcSdk::DeleteItem(code);
    while (!call->Ended()) co_await NextFrame();
    if (call->failed) {
        Log::Warning("Deleting {} failed: {}", code, call->error);
        // The state stays true because the level is still there, and the save is not touched.
        done({false, code, true, 0, call->error, call->ban});
        co_return;
    }
    // Reached only after the service has deleted the level. Without a save the clean-up is skipped
    // and the deletion still counts as confirmed.
    if (const auto save = MainSave(); save && save->IsFavorite(name, code))
        save->RemoveFavoriteSnapshotCode(name, code);
    done({true, code, false, 0, ""});
}

bool LevelFeedback::ToggleLocalFavourite(const std::string& name) {
    const Ref<SaveFileData> save = MainSave();
    // False also results when there is no save, not only when a favourite was removed.
    if (!save) return false;
    // Local favourites are looked up, added and removed with an empty code, so all three calls
    // must keep passing the same one.
    if (save->IsFavorite(name, "")) {
        save->RemoveFavoriteSnapshotCode(name, "");
        return false;
    }
    save->AddFavoriteSnapshotCode(name, "");
    return true;
}

}  // namespace tarnwick
