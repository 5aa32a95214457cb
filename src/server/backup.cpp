#include "server/backup.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <thread>

#include "server/content_files.h"
#include "server/store.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr char kStore[] = "store.sqlite";
constexpr char kFiles[] = "files";
// A step that finds the store locked waits this long before it tries again, and gives up after so many tries.
constexpr std::chrono::milliseconds kLockedWait{50};
constexpr int kLockedTries = 600;

struct CloseDatabase {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

Database Open(const fs::path& file, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    Database database(opened);
    if (result != SQLITE_OK) throw std::runtime_error("cannot open the store " + file.string());
    sqlite3_busy_timeout(opened, 5000);
    return database;
}

}  // namespace

void Sync(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    if (descriptor >= 0) close(descriptor);
    if (!synced) throw std::runtime_error("cannot sync " + path.string());
}

namespace {

/// The library's online copy: it reads the store in one transaction, so the copy holds every write committed before
/// it began and none of those after, while the service goes on writing.
void CopyStore(const fs::path& from, const fs::path& to) {
    if (!fs::exists(from)) throw std::runtime_error("there is no store at " + from.string());
    const Database source = Open(from, SQLITE_OPEN_READONLY);
    const Database target = Open(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_backup* copy = sqlite3_backup_init(target.get(), "main", source.get(), "main");
    if (!copy) throw std::runtime_error(std::string("cannot copy the store: ") + sqlite3_errmsg(target.get()));
    int result = SQLITE_OK;
    for (int tries = 0; tries < kLockedTries; ++tries) {
        result = sqlite3_backup_step(copy, -1);
        if (result != SQLITE_BUSY && result != SQLITE_LOCKED) break;
        std::this_thread::sleep_for(kLockedWait);
    }
    sqlite3_backup_finish(copy);
    if (result != SQLITE_DONE)
        throw std::runtime_error(std::string("cannot copy the store: ") + sqlite3_errstr(result));
}

}  // namespace

void CopyFile(const fs::path& from, const fs::path& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write);
    Sync(to);
}

void MakeOwnFolder(const fs::path& folder) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
}

namespace {

/// Copies the data folder `from` into the empty folder `to`: the store first, then the files that its copy refers to,
/// which are never changed once written, so none can be missing or torn. Answers what it copied, for a person.
std::string CopyDataFolder(const fs::path& from, const fs::path& to) {
    // No service removes a file from now until every file that the copy names is copied.
    const FolderLock copying(from / kFiles, FolderLock::Kind::Shared);
    const fs::path storeCopy = to / kStore;
    CopyStore(from / kStore, storeCopy);
    std::vector<std::string> kept;
    {
        // Opening it is also the check that the copy is a store this version can use.
        const std::unique_ptr<Store> store = OpenSqliteStore(storeCopy);
        kept = store->KeptFiles();
    }
    // The store copied its log back as it closed; the empty log and index that it leaves for the sake of a full
    // disk hold nothing a restore needs.
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(storeCopy.string() + suffix);
    fs::permissions(storeCopy, fs::perms::owner_read | fs::perms::owner_write);
    Sync(storeCopy);

    fs::create_directory(to / kFiles);
    for (const std::string& name : kept) {
        if (!ContentFiles::IsName(name) || !fs::exists(from / kFiles / name)) {
            throw std::runtime_error("the store refers to the file " + name + ", which is not in " +
                                     (from / kFiles).string());
        }
        CopyFile(from / kFiles / name, to / kFiles / name);
    }
    Sync(to / kFiles);

    if (!fs::exists(from / "keys.json")) throw std::runtime_error("there is no keys.json in " + from.string());
    std::string copied = fmt::format("{}, {} shared-level files", kStore, kept.size());
    for (const char* name : kBackedUpFiles) {
        if (!fs::exists(from / name)) continue;
        CopyFile(from / name, to / name);
        copied += fmt::format(", {}", name);
    }
    Sync(to);
    return copied;
}

}  // namespace

void BackUp(const fs::path& dataFolder, const fs::path& target) {
    if (!fs::exists(dataFolder / kStore)) {
        throw std::runtime_error("there is no store in " + dataFolder.string() +
                                 ": a service keeps it in store.sqlite there, or in a database that --store names, "
                                 "which --backup then dumps with pg_dump");
    }
    const std::string copied =
        FillWhole(target, [&dataFolder](const fs::path& partial) { return CopyDataFolder(dataFolder, partial); });
    fmt::print("Backed up {} into {}: {}\n", dataFolder.string(), target.string(), copied);
}

std::string FillWhole(const fs::path& target, const std::function<std::string(const fs::path& partial)>& fill) {
    if (fs::exists(target)) throw std::runtime_error(target.string() + " is there already; name a new folder");
    fs::path partial = target;
    partial += ".partial";
    fs::remove_all(partial);
    MakeOwnFolder(partial);
    std::string copied;
    try {
        copied = fill(partial);
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(partial, ignored);
        throw;
    }
    fs::rename(partial, target);
    Sync(fs::absolute(target).parent_path());
    return copied;
}

void Restore(const fs::path& source, const fs::path& dataFolder) {
    for (const char* name : {kStore, "keys.json"}) {
        if (!fs::exists(source / name)) throw std::runtime_error(source.string() + " holds no " + name);
        if (fs::exists(dataFolder / name)) {
            throw std::runtime_error(dataFolder.string() + " holds a " + name + " already: restore into a new folder");
        }
    }
    MakeOwnFolder(dataFolder);
    // The store goes last, so that a restore that was cut off can be run again.
    const fs::path partial = dataFolder / "restore.partial";
    fs::remove_all(partial);
    MakeOwnFolder(partial);
    std::string copied;
    try {
        copied = CopyDataFolder(source, partial);
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(partial, ignored);
        throw;
    }
    fs::remove_all(dataFolder / kFiles);
    fs::rename(partial / kFiles, dataFolder / kFiles);
    for (const char* name : kBackedUpFiles) {
        if (fs::exists(partial / name)) fs::rename(partial / name, dataFolder / name);
    }
    fs::rename(partial / kStore, dataFolder / kStore);
    fs::remove_all(partial);
    Sync(dataFolder);
    fmt::print("Restored {} from {}: {}\n", dataFolder.string(), source.string(), copied);
}

void KeepToOwner(const fs::path& dataFolder) {
    umask(S_IRWXG | S_IRWXO);
    MakeOwnFolder(dataFolder);
    // What an earlier version left readable. The folder alone would keep others out; the files are closed as well,
    // for a copy that keeps their modes.
    for (const fs::path file : {fs::path(kStore), fs::path("store.sqlite-wal"), fs::path("store.sqlite-shm"),
                                fs::path("keys.json"), fs::path("client-settings.json")}) {
        std::error_code missing;
        fs::permissions(dataFolder / file, fs::perms::owner_read | fs::perms::owner_write, missing);
    }
    for (const char* folder : {kFiles, "hosts"}) {
        std::error_code missing;
        fs::permissions(dataFolder / folder, fs::perms::owner_all, missing);
    }
}

}  // namespace tarnwick
