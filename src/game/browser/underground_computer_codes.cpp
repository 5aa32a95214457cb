#include "game/browser/underground_computer.h"

#include "engine/storage/file.h"
#include "game/frame/worker_thread_manager.h"
#include "game/save/save_file_data.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {

void UndergroundComputer::ClearMissingLocalSnapshotCodeEntries(SaveFileData& saveFileData) {
    // Stays empty when the folder cannot be listed, so that a failure forgets nothing.
    const auto gone = std::make_shared<std::map<std::string, std::string>>();
    const auto findGone = [gone, codes = saveFileData.localSnapshotCodes, folder = QuickSaver::LocalSavesFolder()] {
        const auto files = File::List(folder, ".snapshot");
        *gone = codes;
        for (const auto& file : files) gone->erase(QuickSaver::GetSnapshotNameWithoutSuffix(file.stem().string()));
    };
    WorkerThreadManager::Instance().AddFileOpJob(findGone, [gone, save = Ref<SaveFileData>(saveFileData)] {
        if (save)
            std::erase_if(save->localSnapshotCodes, [&](const auto& entry) { return gone->contains(entry.first); });
    });
}

}  // namespace tarnwick
