// A level's code leaves the terminal: copied, and its share counted.

#include "game/browser/featured_quick_info_pane.h"
#include "game/browser/level_terminal.h"
#include "game/browser/snapshot_entry.h"
#include "game/services/billboard_manager.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {
namespace {

/// Counts a share of the level on its boards, and then shows the new count on the terminal's pane; the terminal lets go
/// of one loading operation either way.
void CountShare(Ref<LevelTerminal> terminal, std::string code) {
    const auto failed = [terminal](const FailedResponse&) {
        Log::Error("失败...1");
        if (terminal) terminal->RemoveLoadingOperation();
    };
    const auto shown = [terminal](const MapResponse& answer) {
        Log::Error("获取地图尝试信息返回{}{}分享{}成功{}尝试{}", answer.msg, answer.suc ? "True" : "False",
                   answer.data.share, answer.data.success, answer.data.attempt);
        if (!terminal) return;
        if (terminal->quickInfoPane) terminal->quickInfoPane->SetShareText(answer.data.share);
        terminal->RemoveLoadingOperation();
    };
    const auto counted = [terminal, code, shown, failed](const MapResponse&) {
        Log::Error("{}上传地图尝试信息{}", R"(["share"])", code);
        if (terminal && BillboardManager::instance)
            BillboardManager::instance->UploadMapData(true, "", code, shown, failed);
    };
    BillboardManager::instance->UploadMapData(false, R"(["share"])", code, counted, failed);
}

}  // namespace

void LevelTerminal::Share() {
    const Ref<PickableBuildButton> selected = PickableBuildButton::selectedEntry;
    const auto entry = selected ? selected->Entry() : nullptr;
    if (!entry || entry->Code().empty()) return;
    CopyCodeToClipboard(selected);
    if (!BillboardManager::instance) return;
    // The statistics client shows the new count on the pane and lets go of the loading operation.
    AddLoadingOperation();
    CountShare(this, entry->Code());
}

void LevelTerminal::CopyCodeToClipboard(Ref<PickableBuildButton> button) {
    const auto entry = button ? button->Entry() : nullptr;
    if (!entry || entry->Code().empty()) return;
    QuickSaver::CopyStringToClipboard(entry->Code());
    TerminalNotice("Snapshot/ShareableCodeClipboard", false);
}

}  // namespace tarnwick
