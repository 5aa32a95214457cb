#pragma once

#include <sqlite3.h>

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "server/sqlite_connection.h"

namespace tarnwick::sqlite {

/// Copies the log of committed writes back into the database file on a thread of its own. SQLite would otherwise do
/// it all within the commit that fills the log, and every write of that commit's group would wait for it. The log
/// starts over only after a copy has reached its end, which under writes without a pause only the writer can make:
/// it copies what the thread has not yet, once the log has grown to twice the length that starts the thread.
class Checkpointer {
public:
    Checkpointer(const std::filesystem::path& file, sqlite3* writer) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        database.reset(opened);
        if (result != SQLITE_OK) throw std::runtime_error("cannot open the store " + file.string());
        // A connection finds the log only when it first reads; until then a checkpoint on it takes the store for
        // one without a log and copies nothing, and every copy fell to the writer, in the middle of a commit.
        if (sqlite3_exec(opened, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error("cannot read the store " + file.string());
        }
        // In place of the library's own checkpoints, which the same hook drives.
        sqlite3_wal_hook(writer, &Checkpointer::Committed, this);
        thread = std::thread([this] { Run(); });
    }
    ~Checkpointer() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

private:
    // The boards' pages are written again and again, and a page is written back once however often the log holds it,
    // so a longer log writes far less. The log, 64 MB when the thread begins, comes to some 130 MB at most; each time
    // it starts over, posts wait for the writer's copy, which at 7,000 board writes a second is every second and a
    // half.
    static constexpr int kPages = 16000;
    // On the way, the thread copies each time the log has grown by so much, so that little is left for the writer.
    static constexpr int kStep = 1000;
    // A copy that stops short of the log's end leaves the database file unsynced: the library syncs it only at the copy
    // that reaches the end, the writer's, and that sync wrote back every page of the lap while every post waited (20
    // to 35 ms under a crowd of posts). Over the last stretch the thread copies without pause and syncs the file
    // itself, so that the writer's copy is left a few pages to write and sync.
    static constexpr int kFinish = 2000;

    static int Committed(void* self, sqlite3* writer, const char*, int pages) {
        auto& checkpointer = *static_cast<Checkpointer*>(self);
        if (pages < checkpointer.askedAt) checkpointer.askedAt = 0;  // the log has started over
        const bool finishing = pages >= 2 * kPages - kFinish;
        if (pages >= kPages && (finishing || pages - checkpointer.askedAt >= kStep)) {
            checkpointer.askedAt = pages;
            {
                const std::lock_guard lock(checkpointer.mutex);
                checkpointer.due = true;
                checkpointer.syncFile = finishing;
            }
            checkpointer.wake.notify_one();
        }
        if (pages >= 2 * kPages)
            sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return SQLITE_OK;
    }

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return due || stopping; });
            if (stopping) return;
            due = false;
            const bool sync = std::exchange(syncFile, false);
            lock.unlock();
            // Passive: it copies what no reader still needs and waits for nobody.
            sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            if (sync) WriteBack();
            lock.lock();
        }
    }

    /// Syncs what the copies have put into the database file so far, through the library's own file layer. Nothing
    /// rests on it: the copy that reaches the log's end syncs the file again before the log may start over.
    void WriteBack() {
        sqlite3_file* file = nullptr;
        sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file);
        if (file && file->pMethods) file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
    }

    // The length of the log when the thread was last asked to copy. Set only in the hook, which runs in the
    // writer's commits, one at a time.
    int askedAt = 0;
    std::unique_ptr<sqlite3, CloseDatabase> database;
    std::mutex mutex;  // guards the three below
    bool due = false;
    bool syncFile = false;
    bool stopping = false;
    std::condition_variable wake;
    std::thread thread;
};

}  // namespace tarnwick::sqlite
