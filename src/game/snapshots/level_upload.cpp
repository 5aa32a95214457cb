/*
 * Takes a level from its text to a share code in stages. The text is parsed on the worker thread,
 * the document is measured against the fullness limit, and a routine then sends the service
 * requests one after another, waiting frame by frame for each. Success records the code in the
 * save and on the clipboard; failure ends in a notice and an empty answer. The owner's loading
 * count runs through all of it: the file read and the upload each add one and must take it back
 * once, and `holding` remembers whether the upload's one is still out.
 */
#include "game/snapshots/level_upload.h"

#include <pugixml.hpp>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "game/core/game_xml.h"
#include "game/core/save_folders.h"
#include "game/core/sdk_runtime_data.h"
#include "game/core/worker_thread_manager.h"
#include "game/cursors/pickable_button.h"
#include "game/frame/game_tuning.h"
#include "game/net/user_message_manager.h"
#include "game/platform/platform_feature_restrictions.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/snapshots/quick_saver.h"
#include "sdk/ugc_sdk.h"

namespace tarnwick {
namespace {

/// A level's text runs to megabytes; the log keeps its beginning.
constexpr std::size_t kLoggedLevelText = 400;
constexpr float kUploadNoticeSeconds = 2;
/// A sentence to read, not a word to glance at.
constexpr float kNoServiceNoticeSeconds = 4;

// Errors go out with high priority, other notices with low. Without a message manager nothing is
// shown.
void UploadNotice(const char* term, bool error, float seconds = kUploadNoticeSeconds) {
    if (const auto notices = UserMessageManager::Instance()) {
        notices->UserMessage(term, seconds,
                             error ? UserMessageManager::UserMsgPriority::Hi : UserMessageManager::UserMsgPriority::Lo,
                             true);
    }
}

std::string CappedLevelText(const std::string& text) {
    // Sizes are in bytes. A text of exactly 400 is logged whole; one of 1000 becomes its first 400
    // followed by "... (1000 bytes)".
    if (text.size() <= kLoggedLevelText) return text;
    return text.substr(0, kLoggedLevelText) + fmt::format("... ({} bytes)", text.size());
}

const char* GameModeProperty(LevelTypes type) {
    switch (type) {
        case LevelTypes::Versus: return "0";
        case LevelTypes::Challenge: return "1";
        // Leaves the switch for the shared answer below, so a level bound to no mode is sent as
        // "2".
        case LevelTypes::Any: break;
    }
    return "2";
}

template <class T>
bool StepEnded(const std::shared_ptr<UgcSdk::Task<T>>& task) {
    return task->Ended();
}

}  // namespace

void LevelUpload::ShowUploadError(UploadError error) {
    switch (error) {
        case UploadError::None: return;
        case UploadError::NoConnection: return UploadNotice("Snapshot/ErrorUploadingSnapshotNoConnection", true);
        // Falls through on purpose: a missing sign-in gets the general notice, and only the log
        // tells the two apart.
        case UploadError::Generic:
        case UploadError::NotSignedIn: return UploadNotice("Snapshot/ErrorUploadingSnapshot", true);
    }
}

// Checks the service, then the network, then the sign-in, and stops at the first that fails, so at
// most one notice appears.
bool LevelUpload::CheckCanUpload() {
    // Without a content service there is nowhere to upload to: saying so at once beats an upload that must fail.
    if (!UgcSdk::IsSet()) {
        Log::Warning("Could not get code for local save: No content service is set up");
        UploadNotice("Snapshot/ErrorNoService", true, kNoServiceNoticeSeconds);
        return false;
    }
    if (!NetworkConnectivityStatus::Connected()) {
        Log::Error("Could not get code for local save: No network connection");
        ShowUploadError(UploadError::NoConnection);
        return false;
    }
    if (PlatformFeatureRestrictions::IsNotConnected()) {
        Log::Error("Could not get code for local save: Not signed in");
        ShowUploadError(UploadError::NotSignedIn);
        return false;
    }
    return true;
}

bool LevelUpload::FitsTheLimit(const pugi::xml_document& document) {
    return QuickSaver::CalculateLevelFullnessFromXML(document) <= GameTuning::Instance().levelFullnessScoreLimit;
}

void LevelUpload::UploadLevelText(Level level, Finished finished) {
    // A refusal ends here without calling `finished`; the notice is the only sign the player gets.
    if (!CheckCanUpload()) return;
    // The reader copies the text before the level moves: the arguments of a call are made in no fixed order.
    auto read = [text = level.xml] { return GameXml::GetXmlDocFromString(text); };
    ReadThenMeasure(std::move(read), std::move(level), std::move(finished), false);
}

void LevelUpload::ReadThenMeasure(std::function<std::shared_ptr<pugi::xml_document>()> read, Level level,
                                  Finished finished, bool textFromDocument) {
    // The outer pointer is a box that both jobs share: the worker puts the document in, the second
    // job takes it out. A null inside means that the level could not be read.
    auto document = std::make_shared<std::shared_ptr<pugi::xml_document>>();
    Count(1);
    const Ref<LevelUpload> self = this;
    WorkerThreadManager::Instance().AddFileOpJob(
        [document, read = std::move(read)] { *document = read(); },
        [self, document, level = std::move(level), finished = std::move(finished), textFromDocument]() mutable {
            // If the uploader is gone, nothing is counted and `finished` is not called.
            if (!self) return;
            // Given back before any branch below can return. A complete upload therefore reports
            // +1 and -1 for the read, then +1 and -1 for itself.
            self->Count(-1);
            if (!*document) {
                Log::Error("Could not load XML file!");
                UploadNotice("Snapshot/ErrorLoadingFromDisk", true);
                PickableButton::ResetMasks();
                if (finished) finished(std::nullopt);
                return;
            }
            // For readers that yield a document but no text: the text to upload is then written
            // out from the document.
            if (textFromDocument) level.xml = GameXml::GetXmlStringFromDoc(**document);
            self->Measured(*document, std::move(level), std::move(finished));
        });
}

void LevelUpload::Measured(std::shared_ptr<pugi::xml_document> document, Level level, Finished finished) {
    // Read from the document itself, replacing whatever the caller had set.
    level.hasModifiers = QuickSaver::CheckNonDefaultModsFromXML(*document);
    Log::Info("Uploading the level {}", CappedLevelText(level.xml));
    // The upload has not begun, so this way out has no hold to give back.
    if (!FitsTheLimit(*document)) {
        Log::Error("Could not upload snapshot: Too big!");
        UploadNotice("Snapshot/ErrorTooBig", true);
        PickableButton::ResetMasks();
        if (finished) finished(std::nullopt);
        return;
    }
    Begin(std::move(level), std::move(finished));
}

void LevelUpload::Begin(Level level, Finished finished) {
    UploadNotice("Snapshot/UploadingSnapshot", false);
    // Must come before Hold: Stop gives back the hold of the upload it ends, and in the other
    // order it would give back the new one. The routine starts last, so Steps finds the hold
    // already taken.
    Stop();
    Hold(true);
    running = StartRoutine(Steps(std::move(level), std::move(finished)));
}

void LevelUpload::Stop() {
    running.Stop();
    // The stopped upload would never reach its end, where it lets go of what it holds.
    if (holding) Hold(false);
}

void LevelUpload::Hold(bool on) {
    // Set before the count is reported, so a listener that asks Running() gets the new state. Hold
    // does not check for repeats; callers test `holding` before letting go.
    holding = on;
    Count(on ? 1 : -1);
}

void LevelUpload::Count(int change) {
    if (onLoadingChanged) onLoadingChanged(change);
}

void LevelUpload::Fail(const std::string& why, const Finished& finished, int status) {
    Log::Info("UGC上传失败");
    Log::Error("Error while uploading snapshot: {}", why);
    // Let go before `finished` is called, so the owner's count is already settled when the answer
    // arrives.
    if (holding) Hold(false);
    // 413: the player's levels hold all that the service keeps for one account, and only the player can make room.
    if (status == 413) {
        UploadNotice("Snapshot/ErrorUploadingSnapshotFull", true, kNoServiceNoticeSeconds);
    } else {
        UploadNotice("Snapshot/ErrorUploadingSnapshot", true);
    }
    Audio::PostEvent("UI_Snapshot_Error", SceneObject());
    PickableButton::ResetMasks();
    if (finished) finished(std::nullopt);
}

// Each request starts only after the one before it has ended, and a failure leaves through Fail,
// so later steps do not run. Level and callback are held by value because they must last through
// the waits.
Routine LevelUpload::Steps(Level level, Finished finished) {
    Log::Info("开始创建");
    const auto created = UgcSdk::CreateItem(level.name, SDKRuntimeData::userNick, "First");
    while (!StepEnded(created)) co_await NextFrame();
    if (created->failed) {
        Log::Info("创建失败 {}", created->error);
        co_return Fail(created->error, finished);
    }
    // The new item's id addresses all later requests and is in the end the share code.
    const std::string code = created->result.id;
    Log::Info("UGC创建Mod成功id {}", code);

    const auto file = UgcSdk::UploadItemFile(code, level.name, level.xml);
    while (!StepEnded(file)) co_await NextFrame();
    // Here an empty result means success. A task that ended without failing but returned text is
    // refused too, with a reason of its own. This is the one step that hands its status to Fail,
    // so the notice about a full account can come only from here.
    if (file->failed || !file->result.empty()) {
        Log::Info("上传MOD失败 {}", file->error);
        co_return Fail(file->failed ? file->error : "the service kept no file", finished, file->status);
    }
    Log::Info("UGC上传MOD成功");

    // Only the picture may fail: the level is then shared without a cover.
    std::string cover;
    if (!level.cover.empty()) {
        const auto picture =
            UgcSdk::UploadItemResource(code, level.name, std::string(level.cover.begin(), level.cover.end()));
        while (!StepEnded(picture)) co_await NextFrame();
        // A failed picture leaves the cover empty, and the upload goes on. The branch below is
        // also taken when the level brought no picture.
        if (picture->done) cover = picture->result;
    }
    if (cover.empty()) {
        Log::Info("UGC上传图片失败");
    } else {
        Log::Info("UGC上传图片成功 {}", cover);
    }

    const auto named = UgcSdk::UpdateItem(code, {.name = level.name,
                                                 .author = SDKRuntimeData::userNick,
                                                 .description = "First",
                                                 .cover = cover,
                                                 .properties = {{"GameMode", GameModeProperty(level.type)},
                                                                {"Modifier", level.hasModifiers ? "True" : "False"},
                                                                {"isPublished", "false"}}});
    while (!StepEnded(named)) co_await NextFrame();
    if (named->failed) co_return Fail(named->error, finished);

    Log::Info("UGC上传审核");
    // Submitted last, when file, cover and names have already been sent.
    const auto version = UgcSdk::SubmitVersion(code, "1.0.0", "First Version");
    while (!StepEnded(version)) co_await NextFrame();
    if (version->failed) {
        Log::Info("上传审核失败 {}", version->error);
        co_return Fail(version->error, finished);
    }
    Log::Info("UGC上传成功");

    Hold(false);
    PickableButton::ResetMasks();
    // Puts the code on the clipboard before the notice about it appears.
    Succeeded(level, code);
    UploadNotice("Snapshot/ShareableCodeClipboard", false);
    Audio::PostEvent("UI_Snapshot_GetCode", SceneObject());
    if (finished) finished(code);
}

void LevelUpload::Succeeded(const Level& level, const std::string& code) {
    SaveFileData& save = StatTracker::Instance().GetSaveFileDataForMainUser();
    save.AddRecentSnapshotCode(SaveFileData::RecentSnapshotEntry::SnapshotType::Uploaded, code, level.name);
    // A level without a local file has nothing to tie the code to; it still enters the recent
    // codes.
    if (!level.localFile.empty()) {
        save.AssociateLocalSnapshotCode(level.localFile, code);
        if (save.IsFavorite(level.localFile, "")) save.AddCodeToLocalFavorite(level.localFile, code);
    }
    // Written once, after all the changes above, so that they reach the save together.
    StatTracker::Instance().SaveGameForUser(StatTracker::kMainUser, save);
    QuickSaver::CopyStringToClipboard(code);
}

}  // namespace tarnwick
