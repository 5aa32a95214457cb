#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/bytes.h"

namespace tarnwick {

/// A small file system held in memory, written whole as one image file, for platforms that must not keep many loose
/// files: level snapshots, their thumbnails and rule presets. Callers on any thread queue operations; one thread
/// carries them out a tick at a time, and every answer comes back on the main thread, one a frame, in order.
/// This platform keeps plain files, so the game never starts it; tests drive its ticks by hand.
class RamFS {
public:
    struct FSFileEntry {
        std::string parentPath = "/";  // starts and ends with "/"
        std::string filename;          // without "/"
        std::int64_t timestamp = 0;    // UTC, in ticks of 100 ns since the year 1
        Bytes blob;
    };

    enum class FSOperationType {
        Unknown,
        Mount,
        Unmount,
        AddFile,
        GetExistingFilenames,
        RenameFile,
        FileExists,
        ClassifySnapshot,
        DeleteFile,
        ReadFile,
        RunFunc,
        CountFiles
    };
    enum class FSOperationReturnCode {
        OK,
        IncorrectHeader,
        UnreadableIndexFileSize,
        BlobTooSmall,
        InvalidPath,
        NoFSMounted,
        FileAlreadyExists,
        FileNotFound,
        WriteFailed,  // the image could not be written, and the volume stays as it was
    };

    using OnFinish = std::function<void(FSOperationReturnCode)>;

    static void SetPlatformUsesRamFS(bool uses);

    static void AddMountOperation(std::optional<Bytes> image, std::string userIdentifier, OnFinish onFinish);
    static void AddUnmountOperation(OnFinish onFinish);
    static void AddAddFileOperation(std::string filenameWithPath, Bytes blob, OnFinish onFinish);
    /// The names, or none after an error.
    static void AddGetExistingFilenamesOperation(std::string path, std::string extensionFilter, bool ordered,
                                                 std::function<void(std::optional<std::vector<std::string>>)> onNames);
    static void AddRenameFileOperation(std::string originalPath, std::string newPath, OnFinish onFinish);
    static void AddFileExistsOperation(std::string filePath, OnFinish onFinish);
    static void AddDeleteFileOperation(std::string path, OnFinish onFinish);
    /// Answers which of ".snapshot", ".c.snapshot" and ".v.snapshot" follows the root: "", ".c" or ".v".
    static void AddClassifySnapshotOperation(std::string rootFilename,
                                             std::function<void(FSOperationReturnCode, std::string)> onResult);
    static void AddReadFileOperation(std::string path,
                                     std::function<void(FSOperationReturnCode, std::optional<Bytes>)> onResult);
    static void AddCountFilesOperation(std::string path, std::function<void(FSOperationReturnCode, int)> onResult);
    /// Runs `func` on the main thread after the answers of everything queued before it.
    static void AddRunFuncOperation(std::function<void()> func);

    /// Loads the image from the data folder and mounts it, or a blank volume when there is none, on the file jobs'
    /// thread; `onFinish` hears the mount's answer.
    static void LoadFromDisk(OnFinish onFinish);
    /// One tick of the file system's thread: up to eight operations, and a flush once it has idled for nine ticks.
    static void WorkerThreadUpdate();
    /// Runs the oldest answer that waits for the main thread.
    static void MainThreadUpdate();

    /// The image of what is mounted now.
    static Bytes GetFSFileAsBytes();
    static Bytes ImageOf(const std::vector<FSFileEntry>& entries);
    static FSOperationReturnCode ReadFSFile(ByteView image, std::optional<std::vector<FSFileEntry>>& entries);
    static FSOperationReturnCode ExtractParentPathAndFilename(const std::string& path, std::string& parent,
                                                              std::string& name);
    /// "ramfs/snapshots.fs" in the data folder.
    static std::string ImagePath();

    static bool IsMounted();
    static bool IsDirty();
    /// Forgets every volume and queued operation; for tests.
    static void Reset();
};

const char* NameOf(RamFS::FSOperationType type);
const char* NameOf(RamFS::FSOperationReturnCode code);

}  // namespace tarnwick
