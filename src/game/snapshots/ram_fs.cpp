/*
 * Keeps a volume as a plain list of entries and works on it through closures. Each Add method
 * wraps its work and its callback in an operation and queues it; WorkerThreadUpdate takes
 * operations off in order and runs them, and their results go into a second queue that
 * MainThreadUpdate empties. Operations that change an entry mark the volume dirty, and a spell of
 * idle ticks or an unmount then turns the list into one image and writes it. ImageOf and
 * ReadFSFile are the two halves of the image format and have to change together.
 */
#include "game/snapshots/ram_fs.h"

#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/storage/file.h"
#include "game/core/game_xml.h"
#include "game/core/worker_thread_manager.h"

namespace tarnwick {
namespace {

using Code = RamFS::FSOperationReturnCode;
using Type = RamFS::FSOperationType;
using Entries = std::vector<RamFS::FSFileEntry>;

// The first four bytes of an image; ReadFSFile refuses one that begins otherwise.
constexpr char kMagic[] = {'T', 'W', 'K', '0'};
// Four bytes of kMagic and four for the length of the packed directory, which begins right after
// them.
constexpr std::size_t kHeaderBytes = 8;
constexpr int kOperationsPerTick = 8;
constexpr int kIdleTicksBeforeFlush = 9;
// From the year 1 to 1970, in ticks of 100 ns.
constexpr std::int64_t kTicksBeforeUnixTime = 621'355'968'000'000'000;

// The type serves only the log; what an operation does lies wholly in carryOut.
struct Operation {
    Type type = Type::Unknown;
    std::function<void()> carryOut;
};

/// Only the file system's thread touches the volume; the queues are shared with every thread.
struct State {
    std::atomic<bool> usesRamFS = false;
    bool mounted = false;
    std::string mountedForUserId;
    // Atomic because the main thread sets it again when a queued write fails, while the file
    // system's thread reads and clears it.
    std::atomic<bool> dirty = false;
    // Counts the ticks in a row that found no operation, and falls back to 0 as soon as one is
    // carried out.
    int cyclesSinceIdle = 0;
    // Holds a value exactly while mounted is true. Files() dereferences it unchecked, so the two
    // have to change together.
    std::optional<Entries> fileEntries;

    // Guards both queues below. It is not recursive, so no operation or action may run while it is
    // held.
    std::mutex queues;
    std::deque<Operation> pendingOperations;
    std::deque<std::function<void()>> mainThreadActions;
};

State& S() {
    static State state;
    return state;
}

// Actions run later, on another thread, when the operation that queued them is gone; they have to
// capture what they need by value.
void ToMainThread(std::function<void()> action) {
    const std::lock_guard lock(S().queues);
    S().mainThreadActions.push_back(std::move(action));
}

// An empty callback is allowed and queues nothing, so it costs no turn on the main thread.
void Answer(const RamFS::OnFinish& onFinish, Code code) {
    if (onFinish) ToMainThread([onFinish, code] { onFinish(code); });
}

void Enqueue(Type type, std::function<void()> carryOut) {
    Log::Info("DEBUG: Enqueuing {}", NameOf(type));
    const std::lock_guard lock(S().queues);
    S().pendingOperations.push_back({type, std::move(carryOut)});
}

/// Whether the volume can take the operation; logs `problem` and answers it when not.
bool Mounted(const std::string& problem) {
    // The caller still has to answer: each operation sends NoFSMounted through its own callback,
    // as the callbacks differ in form.
    if (S().mounted) return true;
    Log::Error(problem);
    return false;
}

std::int64_t TicksNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // Nanoseconds divided by 100 give ticks, so one second after the start of 1970 is the constant
    // plus 10,000,000.
    return kTicksBeforeUnixTime + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

Entries& Files() { return *S().fileEntries; }

// Compares the folder and the name exactly, one entry after another, and gives the first match. It
// needs a mounted volume, and the iterator holds only until an entry is added or erased.
Entries::iterator Find(const std::string& parent, const std::string& name) {
    return std::find_if(Files().begin(), Files().end(), [&](const RamFS::FSFileEntry& entry) {
        return entry.parentPath == parent && entry.filename == name;
    });
}

/// Where the entry at `path` is; `code` tells why there is none.
Entries::iterator Locate(const std::string& path, Code& code) {
    // An invalid path and a missing file both return end(), so callers check the code before they
    // use the iterator.
    std::string parent, name;
    code = RamFS::ExtractParentPathAndFilename(path, parent, name);
    if (code != Code::OK) return Files().end();
    const auto found = Find(parent, name);
    if (found == Files().end()) code = Code::FileNotFound;
    return found;
}

// Runs on the main thread for a flush but on the file system's thread for an unmount. Exceptions
// are left to those two callers, which both catch them.
void WriteImage(const Bytes& image) {
    const std::filesystem::path file = RamFS::ImagePath();
    if (!std::filesystem::exists(file.parent_path())) {
        Log::Info("Creating RamFS folder at {}", file.parent_path().string());
        File::CreateFolder(file.parent_path());
    }
    File::Write(file, image);
}

/// Builds the image here and has the main thread write it. A write that fails leaves the volume dirty, so that the
/// next idle spell tries again.
void FlushToDisk() {
    Bytes image = RamFS::GetFSFileAsBytes();
    // Cleared before the write is queued, not after it. An operation carried out while the image
    // waits for the main thread marks the volume dirty again, and clearing the flag later would
    // lose that change for the next flush.
    S().dirty = false;
    Log::Info("Flushing RamFS to disk...");
    ToMainThread([image = std::move(image)] {
        try {
            WriteImage(image);
        } catch (const std::exception& error) {
            Log::Error("Exception while trying to flush RamFS to disk: {}", error.what());
            S().dirty = true;
        }
    });
}

/// What is not written yet is written first, here and now: when that fails, the volume stays mounted.
Code Unmount() {
    // Unmounting when nothing is mounted counts as success.
    if (!S().mounted) return Code::OK;
    if (S().dirty) {
        try {
            // Written directly rather than through the main thread's queue, because the result
            // decides at once whether the entries may be dropped.
            WriteImage(RamFS::GetFSFileAsBytes());
            S().dirty = false;
        } catch (const std::exception& error) {
            Log::Error("RamFS.Unmount: the volume stays mounted, for its changes could not be written: {}",
                       error.what());
            return Code::WriteFailed;
        }
    }
    S().fileEntries.reset();
    S().mounted = false;
    S().mountedForUserId.clear();
    return Code::OK;
}

Code Mount(const std::optional<Bytes>& image, const std::string& user) {
    if (S().mounted) {
        ToMainThread([] { Log::Error("RamFS.Mount: A volume is already mounted. Forcing unmount."); });
        // When the old volume cannot be written, the new mount is given up and its caller hears
        // WriteFailed, so unsaved changes are not thrown away for the new image.
        if (const Code unmounted = Unmount(); unmounted != Code::OK) return unmounted;
    }
    // No image means a new, empty volume. It starts unchanged, so nothing is written until an
    // operation alters it.
    if (!image) {
        S().fileEntries.emplace();
        S().mounted = true;
        S().mountedForUserId = user;
        S().dirty = false;
        Log::Info("Created new blank VFS for current user.");
        return Code::OK;
    }
    // Parsed into a local first, so that a bad image never reaches the state. The former volume is
    // already unmounted by then, which leaves nothing mounted after an error.
    std::optional<Entries> entries;
    const Code code = RamFS::ReadFSFile(*image, entries);
    if (code != Code::OK) {
        ToMainThread([code] { Log::Error("RamFS.Mount: Error reading FS file: {}", NameOf(code)); });
        return code;
    }
    S().fileEntries = std::move(entries);
    S().mounted = true;
    S().mountedForUserId = user;
    return Code::OK;
}

// Reads the lowest byte first: the bytes 44, 1, 0, 0 give 1 * 256 + 44 = 300. It does not check
// the range, so the caller makes sure that four bytes follow `at`.
std::int32_t ReadInt32(ByteView bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(value);
}

// The counterpart of ReadInt32: 300 is appended as 44, 1, 0, 0, whatever the byte order of the
// machine.
void WriteInt32(Bytes& bytes, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
}

}  // namespace

// The names are looked up by the enum's number, so they have to stay in the order of
// FSOperationType; a value added there needs its name at the same place here.
const char* NameOf(RamFS::FSOperationType type) {
    constexpr const char* kNames[] = {
        "Unknown",    "Mount",      "Unmount",          "AddFile",    "GetExistingFilenames",
        "RenameFile", "FileExists", "ClassifySnapshot", "DeleteFile", "ReadFile",
        "RunFunc",    "CountFiles"};
    return kNames[static_cast<int>(type)];
}

const char* NameOf(RamFS::FSOperationReturnCode code) {
    // Follows the order of FSOperationReturnCode in the same way.
    constexpr const char* kNames[] = {"OK",          "IncorrectHeader", "UnreadableIndexFileSize", "BlobTooSmall",
                                      "InvalidPath", "NoFSMounted",     "FileAlreadyExists",       "FileNotFound",
                                      "WriteFailed"};
    return kNames[static_cast<int>(code)];
}

void RamFS::SetPlatformUsesRamFS(bool uses) { S().usesRamFS = uses; }

std::string RamFS::ImagePath() { return (Paths::Data() / "ramfs" / "snapshots.fs").string(); }

bool RamFS::IsMounted() { return S().mounted; }

bool RamFS::IsDirty() { return S().dirty; }

// Drops the volume without writing it, and callbacks still queued are never called. The platform
// setting stays as it was.
void RamFS::Reset() {
    const std::lock_guard lock(S().queues);
    S().pendingOperations.clear();
    S().mainThreadActions.clear();
    S().fileEntries.reset();
    S().mounted = false;
    S().mountedForUserId.clear();
    S().dirty = false;
    S().cyclesSinceIdle = 0;
}

RamFS::FSOperationReturnCode RamFS::ExtractParentPathAndFilename(const std::string& path, std::string& parent,
                                                                 std::string& name) {
    const std::size_t slash = path.rfind('/');
    // The length is tested first, so an empty path never reaches front(). "/saves/a.snapshot"
    // splits into "/saves/" and "a.snapshot", and "/a" into "/" and "a"; "saves/a" and "/saves/"
    // are refused, and `parent` and `name` then stay untouched.
    if (path.size() <= 1 || path.front() != '/' || slash == path.size() - 1) return Code::InvalidPath;
    parent = path.substr(0, slash + 1);
    name = path.substr(slash + 1);
    return Code::OK;
}

void RamFS::AddMountOperation(std::optional<Bytes> image, std::string userIdentifier, OnFinish onFinish) {
    Enqueue(Type::Mount,
            [image = std::move(image), userIdentifier, onFinish] { Answer(onFinish, Mount(image, userIdentifier)); });
}

void RamFS::AddUnmountOperation(OnFinish onFinish) {
    Enqueue(Type::Unmount, [onFinish] { Answer(onFinish, Unmount()); });
}

void RamFS::AddAddFileOperation(std::string filenameWithPath, Bytes blob, OnFinish onFinish) {
    // Taken when the caller asks, not when the operation is carried out, so time spent in the
    // queue does not shift it.
    const std::int64_t timestamp = TicksNow();
    Enqueue(Type::AddFile, [path = std::move(filenameWithPath), blob = std::move(blob), timestamp, onFinish] {
        const std::string problem = "RamFS.AddFile: Error while adding file: \"" + path + "\"";
        if (!Mounted(problem + " -- no filesystem is currently mounted")) return Answer(onFinish, Code::NoFSMounted);
        std::string parent, name;
        if (ExtractParentPathAndFilename(path, parent, name) != Code::OK) {
            Log::Error(problem + " -- path is invalid");
            return Answer(onFinish, Code::InvalidPath);
        }
        // Adding never overwrites. To replace a file, a caller has to delete it first, and the
        // order of the queue keeps the two steps apart.
        if (Find(parent, name) != Files().end()) {
            Log::Error(problem + " -- file already exists");
            return Answer(onFinish, Code::FileAlreadyExists);
        }
        Files().push_back({parent, name, timestamp, blob});
        S().dirty = true;
        Answer(onFinish, Code::OK);
    });
}

void RamFS::AddGetExistingFilenamesOperation(std::string path, std::string extensionFilter, bool ordered,
                                             std::function<void(std::optional<std::vector<std::string>>)> onNames) {
    Enqueue(Type::GetExistingFilenames, [path, extensionFilter, ordered, onNames] {
        // This lambda captures by reference, which holds because it is called only before the
        // operation returns. The action it queues outlives the operation and so copies everything.
        const auto answer = [&](Code code, std::optional<std::vector<std::string>> names) {
            if (!onNames) return;
            ToMainThread([onNames, code, path, names = std::move(names)] {
                if (code != Code::OK) {
                    Log::Error("Could not get existing filenames for path \"{}\" -- {}", path, NameOf(code));
                }
                onNames(code == Code::OK ? names : std::nullopt);
            });
        };
        if (!Mounted("RamFS.GetExistingFilenames: Error while retrieving filenames -- no filesystem is currently "
                     "mounted")) {
            return answer(Code::NoFSMounted, std::nullopt);
        }
        std::vector<std::string> names;
        for (const FSFileEntry& entry : Files()) {
            // The folder has to match in full, with its closing slash: "/saves/" finds its own
            // files but not those in "/saves/old/", and "/saves" finds none.
            const bool kept = entry.parentPath == path && entry.filename.ends_with(extensionFilter);
            if (kept) names.push_back(entry.parentPath + entry.filename);
        }
        if (!ordered) {
            const std::set<std::string> distinct(names.begin(), names.end());
            names.assign(distinct.begin(), distinct.end());
        }
        answer(Code::OK, std::move(names));
    });
}

void RamFS::AddRenameFileOperation(std::string originalPath, std::string newPath, OnFinish onFinish) {
    Enqueue(Type::RenameFile, [originalPath, newPath, onFinish] {
        if (!Mounted("RamFS.RenameFile: Error while renaming file -- no filesystem is currently mounted")) {
            return Answer(onFinish, Code::NoFSMounted);
        }
        std::string oldParent, oldName, newParent, newName;
        if (ExtractParentPathAndFilename(originalPath, oldParent, oldName) != Code::OK ||
            ExtractParentPathAndFilename(newPath, newParent, newName) != Code::OK) {
            return Answer(onFinish, Code::InvalidPath);
        }
        // The target is checked before the source, so when the new name is taken the answer is
        // FileAlreadyExists even if the old file is missing.
        if (Find(newParent, newName) != Files().end()) return Answer(onFinish, Code::FileAlreadyExists);
        const auto found = Find(oldParent, oldName);
        if (found == Files().end()) return Answer(onFinish, Code::FileNotFound);
        // Only the folder and the name change; the blob, the timestamp and the place in the list
        // stay.
        found->parentPath = newParent;
        found->filename = newName;
        S().dirty = true;
        Answer(onFinish, Code::OK);
    });
}

void RamFS::AddFileExistsOperation(std::string filePath, OnFinish onFinish) {
    Enqueue(Type::FileExists, [filePath, onFinish] {
        if (!Mounted("RamFS.CheckFileExists: Error while checking file for existence -- no filesystem is currently "
                     "mounted")) {
            return Answer(onFinish, Code::NoFSMounted);
        }
        Code code = Code::OK;
        // Only the code matters here: OK when the file is there, otherwise FileNotFound or
        // InvalidPath.
        Locate(filePath, code);
        Answer(onFinish, code);
    });
}

void RamFS::AddDeleteFileOperation(std::string path, OnFinish onFinish) {
    Enqueue(Type::DeleteFile, [path, onFinish] {
        if (!Mounted("RamFS.DeleteFile: Error while deleting file -- no filesystem is currently mounted")) {
            return Answer(onFinish, Code::NoFSMounted);
        }
        Code code = Code::OK;
        const auto found = Locate(path, code);
        // Erasing at end() is undefined, so the entry is removed only when Locate found one. A
        // failed delete leaves the volume's dirty flag alone.
        if (code == Code::OK) {
            Files().erase(found);
            S().dirty = true;
        }
        Answer(onFinish, code);
    });
}

void RamFS::AddClassifySnapshotOperation(std::string rootFilename,
                                         std::function<void(FSOperationReturnCode, std::string)> onResult) {
    Enqueue(Type::ClassifySnapshot, [rootFilename, onResult] {
        const auto answer = [&](Code code, std::string suffix) {
            if (onResult) ToMainThread([onResult, code, suffix] { onResult(code, suffix); });
        };
        if (!Mounted(
                "RamFS.ClassifySnapshot: Error while classifying snapshot -- no filesystem is currently mounted")) {
            return answer(Code::NoFSMounted, "");
        }
        std::string parent, name;
        if (ExtractParentPathAndFilename(rootFilename, parent, name) != Code::OK) return answer(Code::InvalidPath, "");
        // The first match wins: with both "a.snapshot" and "a.v.snapshot" in the folder, the root
        // "/saves/a" is answered with the plain form.
        for (const char* suffix : {"", ".c", ".v"}) {
            if (Find(parent, name + suffix + ".snapshot") != Files().end()) return answer(Code::OK, suffix);
        }
        answer(Code::FileNotFound, "");
    });
}

void RamFS::AddReadFileOperation(std::string path,
                                 std::function<void(FSOperationReturnCode, std::optional<Bytes>)> onResult) {
    Enqueue(Type::ReadFile, [path, onResult] {
        const auto answer = [&](Code code, std::optional<Bytes> bytes) {
            if (onResult) ToMainThread([onResult, code, bytes = std::move(bytes)] { onResult(code, bytes); });
        };
        if (!Mounted("RamFS.ReadFile: Error while attempting to read file -- no filesystem is currently mounted")) {
            return answer(Code::NoFSMounted, std::nullopt);
        }
        Code code = Code::OK;
        const auto found = Locate(path, code);
        // The blob is copied into the answer, so later operations can rename or delete the file
        // before the main thread gets to read the bytes.
        answer(code, code == Code::OK ? std::optional<Bytes>(found->blob) : std::nullopt);
    });
}

void RamFS::AddCountFilesOperation(std::string path, std::function<void(FSOperationReturnCode, int)> onResult) {
    Enqueue(Type::CountFiles, [path, onResult] {
        // Without a callback the count would reach nobody, so the operation stops at a log entry.
        if (!onResult) return Log::Error("RamFS.CountFiles: No OnResult callback set!");
        if (!Mounted("RamFS.CountFiles: Error while counting files in: \"" + path +
                     "\" -- no filesystem is currently mounted")) {
            return ToMainThread([onResult] { onResult(Code::NoFSMounted, 0); });
        }
        // Counts only the files directly in the folder, under the same exact match as the listing
        // of filenames.
        const auto count = static_cast<int>(std::count_if(
            Files().begin(), Files().end(), [&](const FSFileEntry& entry) { return entry.parentPath == path; }));
        ToMainThread([onResult, count] { onResult(Code::OK, count); });
    });
}

void RamFS::AddRunFuncOperation(std::function<void()> func) {
    // Needs no mounted volume. The function moves to the main thread's queue only when its turn
    // comes here, which puts it behind the answers of earlier operations.
    Enqueue(Type::RunFunc, [func] {
        if (func) ToMainThread(func);
    });
}

void RamFS::LoadFromDisk(OnFinish onFinish) {
    WorkerThreadManager::Instance().AddFileOpJob([onFinish] {
        const std::filesystem::path file = ImagePath();
        std::optional<Bytes> image;
        try {
            if (!std::filesystem::exists(file.parent_path())) {
                Log::Info("Creating RamFS folder at {}", file.parent_path().string());
                File::CreateFolder(file.parent_path());
            }
            // A file that does not exist leaves the image empty, which Mount takes as the wish for
            // a blank volume.
            if (File::Exists(file)) image = File::ReadBytes(file);
        } catch (const std::exception& error) {
            Log::Error("Exception while trying to read RamFS from disk: {}", error.what());
            image.reset();
        }
        if (image) {
            Log::Info("Loading successful -- mounting snapshot VFS image ({} bytes)", image->size());
        } else {
            Log::Info("No VFS image found or ran into a load error... Creating new VFS...");
        }
        // The mount is queued rather than done here, since this job does not run on the thread
        // that owns the volume. An image that was read but is damaged gives `onFinish` the error
        // code and no blank volume.
        AddMountOperation(std::move(image), "", onFinish);
    });
}

// With eleven operations waiting, one tick carries out eight and the next three. If nothing more
// arrives, the ninth empty tick after that flushes a dirty volume.
void RamFS::WorkerThreadUpdate() {
    int carriedOut = 0;
    for (; carriedOut < kOperationsPerTick; ++carriedOut) {
        Operation operation;
        {
            const std::lock_guard lock(S().queues);
            if (S().pendingOperations.empty()) break;
            operation = std::move(S().pendingOperations.front());
            S().pendingOperations.pop_front();
        }
        Log::Info("DEBUG: {}", NameOf(operation.type));
        try {
            if (operation.carryOut) {
                operation.carryOut();
            } else {
                ToMainThread([] { Log::Error("Unknown RamFS Operation!"); });
            }
        } catch (const std::exception& error) {
            // An exception ends only its own operation; the loop goes on with the next one.
            Log::Error("Exception in RAMFS worker thread: {}", error.what());
        }
    }
    S().cyclesSinceIdle = carriedOut == 0 ? S().cyclesSinceIdle + 1 : 0;
    if (S().cyclesSinceIdle >= kIdleTicksBeforeFlush && S().dirty && S().mounted) {
        FlushToDisk();
        // Starting again from 0 spaces out the retries: after a failed write the volume has to
        // idle for nine more ticks before the next attempt.
        S().cyclesSinceIdle = 0;
    }
}

void RamFS::MainThreadUpdate() {
    std::function<void()> action;
    {
        const std::lock_guard lock(S().queues);
        if (S().mainThreadActions.empty()) return;
        action = std::move(S().mainThreadActions.front());
        S().mainThreadActions.pop_front();
    }
    // Called after the lock is released, so that a callback may queue further operations itself.
    action();
}

// Without a volume this is still a well-formed image, with a directory that lists no files.
Bytes RamFS::GetFSFileAsBytes() { return S().fileEntries ? ImageOf(*S().fileEntries) : ImageOf({}); }

// Lays out the magic, the length of the packed directory, the directory as compressed XML, and
// then the blobs end to end without gaps.
Bytes RamFS::ImageOf(const std::vector<FSFileEntry>& entries) {
    pugi::xml_document directory;
    pugi::xml_node files = directory.append_child("files");
    // Counted from the start of the blob area, not of the image, because the directory's packed
    // size is not known yet. Blobs of 100 and 250 bytes get the indices 0 and 100, and a third
    // would get 350.
    std::size_t blobIndex = 0;
    for (const FSFileEntry& entry : entries) {
        pugi::xml_node file = files.append_child("file");
        file.append_attribute("parentPath") = entry.parentPath.c_str();
        file.append_attribute("filename") = entry.filename.c_str();
        file.append_attribute("timestamp") = std::to_string(entry.timestamp).c_str();
        file.append_attribute("blobIndex") = std::to_string(blobIndex).c_str();
        file.append_attribute("blobSize") = std::to_string(entry.blob.size()).c_str();
        blobIndex += entry.blob.size();
    }
    const Bytes packed = GameXml::GetCompressedBytesFromXmlDoc(directory);
    Bytes image(std::begin(kMagic), std::end(kMagic));
    WriteInt32(image, static_cast<std::int32_t>(packed.size()));
    image.insert(image.end(), packed.begin(), packed.end());
    // Has to run in the same order as the loop above, or the indices in the directory would point
    // at the wrong bytes.
    for (const FSFileEntry& entry : entries) image.insert(image.end(), entry.blob.begin(), entry.blob.end());
    return image;
}

RamFS::FSOperationReturnCode RamFS::ReadFSFile(ByteView image, std::optional<std::vector<FSFileEntry>>& entries) {
    // After any error the caller finds no value here, even if it passed in an old list.
    entries.reset();
    // Comes before the magic and the length are read, as neither of those steps checks the size
    // itself.
    if (image.size() < kHeaderBytes) return Code::BlobTooSmall;
    if (!std::equal(std::begin(kMagic), std::end(kMagic), image.begin())) return Code::IncorrectHeader;
    const std::int32_t length = ReadInt32(image, 4);
    // A negative length has to be ruled out before the cast, which would make it huge. In an image
    // of 108 bytes the directory may take at most 100.
    if (length < 0 || static_cast<std::size_t>(length) > image.size() - kHeaderBytes) {
        return Code::UnreadableIndexFileSize;
    }
    std::unique_ptr<pugi::xml_document> directory;
    try {
        directory = GameXml::GetXmlDocFromBytes(image.subspan(kHeaderBytes, static_cast<std::size_t>(length)));
    } catch (const std::exception&) {
        directory = nullptr;
    }
    // A directory that throws while it is read and one that comes back null end in the same code.
    if (!directory) return Code::UnreadableIndexFileSize;

    entries.emplace();
    const std::size_t blobs = kHeaderBytes + static_cast<std::size_t>(length);
    // A damaged entry is dropped by itself and the others still load, so OK does not promise that
    // every listed file is there.
    for (const pugi::xml_node file : directory->child("files").children("file")) {
        const std::string name = file.attribute("filename").as_string();
        const pugi::xml_attribute index = file.attribute("blobIndex"), size = file.attribute("blobSize");
        const std::uint64_t from = index.as_ullong(), count = size.as_ullong();
        // The order keeps the unsigned subtractions from wrapping: `from` is known to fit before
        // it is subtracted. With 60 bytes of blobs, an entry at 50 may hold 10 bytes but not 11.
        const bool inside = index && size && from <= image.size() - blobs && count <= image.size() - blobs - from;
        if (!inside) {
            ToMainThread(
                [name] { Log::Error("Error copying contents of file {}: its bytes lie outside the image", name); });
            Log::Info("Discarded unreadable file {}", name);
            continue;
        }
        const auto start = image.begin() + static_cast<std::ptrdiff_t>(blobs + from);
        // An entry without a folder or a time is kept: it reads as "" and -1.
        entries->push_back({file.attribute("parentPath").as_string(), name, file.attribute("timestamp").as_llong(-1),
                            Bytes(start, start + static_cast<std::ptrdiff_t>(count))});
    }
    return Code::OK;
}

}  // namespace tarnwick
