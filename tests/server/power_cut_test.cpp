#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/store.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// The files of SQLite as a power cut would leave them: each as it stood when it was last synced. While it lives it
/// stands in for the library's own file system, which does the work.
class SyncedDisk {
public:
    SyncedDisk() : real(sqlite3_vfs_find(nullptr)) {
        vfs = *real;
        vfs.szOsFile = sizeof(File);
        vfs.zName = "synced-disk";
        vfs.pAppData = this;
        vfs.xOpen = &SyncedDisk::Open;
        vfs.xDelete = &SyncedDisk::Delete;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~SyncedDisk() {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(real, 1);
    }
    SyncedDisk(const SyncedDisk&) = delete;
    SyncedDisk& operator=(const SyncedDisk&) = delete;

    /// Every file synced so far, as it was synced, into the folder under its own name.
    void WriteTo(const fs::path& folder) {
        fs::create_directories(folder);
        const std::lock_guard lock(mutex);
        for (const auto& [name, kept] : synced) {
            std::ofstream(folder / fs::path(name).filename(), std::ios::binary)
                .write(kept.bytes.data(), kept.bytes.size());
        }
    }

private:
    struct File {
        sqlite3_file base;  // first, as the library expects
        sqlite3_file* real;
        SyncedDisk* disk;
        std::string name;
    };

    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* opened, int flags, int* outFlags) {
        auto& disk = *static_cast<SyncedDisk*>(vfs->pAppData);
        auto* file = new (opened)
            File{{}, static_cast<sqlite3_file*>(std::calloc(1, disk.real->szOsFile)), &disk, name ? name : ""};
        const int result = disk.real->xOpen(disk.real, name, file->real, flags, outFlags);
        if (result != SQLITE_OK || !file->real->pMethods) {
            std::free(file->real);
            file->~File();
            opened->pMethods = nullptr;
            return result;
        }
        file->base.pMethods = &kMethods;
        return SQLITE_OK;
    }

    /// A file removed is gone after the cut too: a journal left behind would be played back.
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDirectory) {
        auto& disk = *static_cast<SyncedDisk*>(vfs->pAppData);
        {
            const std::lock_guard lock(disk.mutex);
            disk.synced.erase(name);
        }
        return disk.real->xDelete(disk.real, name, syncDirectory);
    }

    static int Close(sqlite3_file* opened) {
        auto* file = reinterpret_cast<File*>(opened);
        const int result = file->real->pMethods->xClose(file->real);
        std::free(file->real);
        file->~File();
        return result;
    }

    static int Sync(sqlite3_file* opened, int flags) {
        auto* file = reinterpret_cast<File*>(opened);
        // A sync holds what was written when it began, not what comes while it is under way; of two syncs under way
        // at once, the one that began later holds more, whichever ends first.
        const std::uint64_t begun = ++file->disk->syncsBegun;
        sqlite3_int64 size = 0;
        file->real->pMethods->xFileSize(file->real, &size);
        std::string bytes(static_cast<std::size_t>(size), '\0');
        if (size > 0) file->real->pMethods->xRead(file->real, bytes.data(), static_cast<int>(size), 0);
        // A sync that takes a disk's time, so that an answer given before it ends would show.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const int result = file->real->pMethods->xSync(file->real, flags);
        if (result != SQLITE_OK) return result;
        const std::lock_guard lock(file->disk->mutex);
        Synced& kept = file->disk->synced[file->name];
        if (kept.begun < begun) kept = {begun, std::move(bytes)};
        return SQLITE_OK;
    }

    static constexpr sqlite3_io_methods kMethods = {
        3,
        &Close,
        [](sqlite3_file* f, void* to, int amount, sqlite3_int64 at) {
            return Real(f)->pMethods->xRead(Real(f), to, amount, at);
        },
        [](sqlite3_file* f, const void* from, int amount, sqlite3_int64 at) {
            return Real(f)->pMethods->xWrite(Real(f), from, amount, at);
        },
        [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); },
        &Sync,
        [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
        [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
        [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
        [](sqlite3_file* f, int* held) { return Real(f)->pMethods->xCheckReservedLock(Real(f), held); },
        [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
        [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
        [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
        [](sqlite3_file* f, int region, int size, int extend, void volatile** at) {
            return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, at);
        },
        [](sqlite3_file* f, int offset, int count, int flags) {
            return Real(f)->pMethods->xShmLock(Real(f), offset, count, flags);
        },
        [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
        [](sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); },
        [](sqlite3_file* f, sqlite3_int64 at, int amount, void** page) {
            return Real(f)->pMethods->xFetch(Real(f), at, amount, page);
        },
        [](sqlite3_file* f, sqlite3_int64 at, void* page) { return Real(f)->pMethods->xUnfetch(Real(f), at, page); },
    };

    sqlite3_vfs* real;
    sqlite3_vfs vfs;
    struct Synced {
        std::uint64_t begun = 0;  // the sync's place among all the syncs begun
        std::string bytes;
    };
    std::atomic<std::uint64_t> syncsBegun = 0;
    std::mutex mutex;  // guards the one below
    std::map<std::string, Synced> synced;
};

/// The player's time on the board in the store that the folder holds, or -1 without one.
std::int64_t TimeIn(const fs::path& folder, const std::string& mapId, const std::string& userId) {
    sqlite3* database = nullptr;
    std::int64_t value = -1;
    // Read through the library's own file system, so that reading changes nothing of what the cut left.
    if (sqlite3_open_v2((folder / "store.sqlite").c_str(), &database, SQLITE_OPEN_READWRITE, "unix") == SQLITE_OK) {
        sqlite3_stmt* read = nullptr;
        const char* sql = "SELECT value FROM board_entries WHERE board = 0 AND map_id = ? AND user_id = ?";
        if (sqlite3_prepare_v2(database, sql, -1, &read, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(read, 1, mapId.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(read, 2, userId.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(read) == SQLITE_ROW) value = sqlite3_column_int64(read, 0);
        }
        sqlite3_finalize(read);
    }
    sqlite3_close_v2(database);
    return value;
}

TEST(PowerCutTest, EveryPostAnsweredIsInWhatTheDiskHeldAtItsLastSync) {
    // Players post at once, so that their posts share groups and syncs; the moment a post returns, the power may go.
    const fs::path folder = fs::temp_directory_path() / ("tarnwick-power-cut-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    ASSERT_EQ(std::string(sqlite3_vfs_find(nullptr)->zName), "unix");
    {
        SyncedDisk disk;
        std::unique_ptr<Store> store = OpenSqliteStore(folder / "store.sqlite");
        constexpr int kPlayers = 8;
        constexpr int kPosts = 12;
        std::mutex mutex;  // guards the one below
        std::vector<std::string> lost;
        std::vector<std::jthread> players;
        for (int player = 0; player < kPlayers; ++player) {
            players.emplace_back([&, player] {
                const std::string id = "p" + std::to_string(player);
                for (int post = 0; post < kPosts; ++post) {
                    // Each post beats the player's last, so that each is written.
                    const std::string mapId = "map" + std::to_string(post % 3);
                    const std::int64_t value = 100'000 - post;
                    store->Post(Store::Board::Time, mapId, {id, "P", value});
                    const fs::path cut = folder / ("cut-" + id + "-" + std::to_string(post));
                    disk.WriteTo(cut);
                    if (const std::int64_t kept = TimeIn(cut, mapId, id); kept != value) {
                        const std::lock_guard lock(mutex);
                        lost.push_back(id + " on " + mapId + ": " + std::to_string(value) + " answered, " +
                                       std::to_string(kept) + " on the disk");
                    }
                    fs::remove_all(cut);
                }
            });
        }
        players.clear();
        store.reset();
        EXPECT_TRUE(lost.empty()) << lost.size() << " lost, the first " << lost.front();
    }
    EXPECT_EQ(std::string(sqlite3_vfs_find(nullptr)->zName), "unix");
    fs::remove_all(folder);
}

TEST(PowerCutTest, AnAnswerThatShowsABestComesOnlyOnceTheBestIsOnTheDisk) {
    // A reader may see a write before its sync, so a check that finds the board's best unbeaten, or a board read
    // that shows it, may rest on a best that a power cut takes away; its answer must wait for that sync.
    const fs::path folder = fs::temp_directory_path() / ("tarnwick-power-cut-best-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        SyncedDisk disk;
        std::unique_ptr<Store> store = OpenSqliteStore(folder / "store.sqlite");
        std::vector<std::string> lost;
        for (int round = 0; round < 40; ++round) {
            // Each best beats the last by two, so that only the newest best leaves a post one worse beating nothing.
            const std::int64_t best = 100'000 - 2 * round;
            std::jthread poster([&] { store->Post(Store::Board::Time, "map", {"p", "P", best}); });
            if (round % 2 == 0) {
                const Store::Entry worse{"p", "P", best + 1};
                while (store->CheckPost(Store::Board::Time, "map", worse, "token", false, 0).changes) {
                }
            } else {
                while (store->Read(Store::Board::Time, "map", "p", 1).value != best) {
                }
            }
            const fs::path cut = folder / ("cut-" + std::to_string(round));
            disk.WriteTo(cut);
            if (const std::int64_t kept = TimeIn(cut, "map", "p"); kept != best) {
                lost.push_back(std::string(round % 2 == 0 ? "a post checked against " : "a board showed ") +
                               std::to_string(best) + ", " + std::to_string(kept) + " on the disk");
            }
            fs::remove_all(cut);
        }
        store.reset();
        EXPECT_TRUE(lost.empty()) << lost.size() << " answered on a best the disk lacked, the first " << lost.front();
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tarnwick
