// Reads whatever arrives as the in-memory file system's image, as a start finds it on disk: mounts it, lists and
// reads every file in it, and writes it again. What an image holds must survive being written and read back.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_boot.h"
#include "game/snapshots/ram_fs.h"

namespace tarnwick {
namespace {

using Code = RamFS::FSOperationReturnCode;

// Plays both of the file system's threads on this one: 12 rounds of one worker update and 20 main
// updates, 240 in all. Several rounds are needed because the listing's callback queues reads of
// its own. The count is fixed, so an operation that never finishes cannot hang the run.
void Settle() {
    for (int tick = 0; tick < 12; ++tick) {
        RamFS::WorkerThreadUpdate();
        for (int frame = 0; frame < 20; ++frame) RamFS::MainThreadUpdate();
    }
}

// Compares by position, so the order of the entries matters. The sizes are compared first, which
// keeps `b[i]` in range.
bool SameFiles(const std::vector<RamFS::FSFileEntry>& a, const std::vector<RamFS::FSFileEntry>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].blob != b[i].blob || a[i].timestamp != b[i].timestamp) return false;
    }
    return true;
}

}  // namespace
}  // namespace tarnwick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    fuzz::Boot(fuzz::Depth::Game);
    // The file system's state is static and outlives an input, so it is cleared before and after
    // each one.
    RamFS::Reset();
    RamFS::SetPlatformUsesRamFS(true);
    const Bytes image(data, data + size);

    std::optional<std::vector<RamFS::FSFileEntry>> read;
    // An image that is refused is no fault. One that was read must give the same entries after
    // ImageOf and a second read.
    if (RamFS::ReadFSFile(image, read) == Code::OK) {
        std::optional<std::vector<RamFS::FSFileEntry>> again;
        if (RamFS::ReadFSFile(RamFS::ImageOf(*read), again) != Code::OK || !SameFiles(*read, *again)) std::abort();
    }

    RamFS::AddMountOperation(image, "", [](Code) {});
    RamFS::AddGetExistingFilenamesOperation("/", "", true, [](std::optional<std::vector<std::string>> names) {
        // A listing without a value counts as an empty one, and nothing more is queued.
        for (const std::string& name : names.value_or(std::vector<std::string>{})) {
            RamFS::AddReadFileOperation(name, [](Code, std::optional<Bytes>) {});
            RamFS::AddClassifySnapshotOperation(name, [](Code, std::string) {});
        }
    });
    RamFS::AddCountFilesOperation("/", [](Code, int) {});
    Settle();
    // A refused image leaves nothing mounted to write out.
    if (RamFS::IsMounted()) RamFS::GetFSFileAsBytes();
    RamFS::Reset();
    return 0;
}

std::vector<tarnwick::Bytes> tarnwick::fuzz::Seeds() {
    using namespace tarnwick;
    // Seeds may be asked for before the first input has booted anything.
    Boot(Depth::Game);
    const auto entry = [](std::string parent, std::string name, Bytes blob) {
        return RamFS::FSFileEntry{.parentPath = std::move(parent),
                                  .filename = std::move(name),
                                  .timestamp = 638000000000000000,
                                  .blob = std::move(blob)};
    };
    return {
        RamFS::ImageOf({}),
        RamFS::ImageOf({entry("/", "Farm.snapshot", {1, 2, 3}), entry("/presets/", "Mine.preset", {}),
                        entry("/thumbs/", "Farm.png", Bytes(300, 7))}),
    };
}
