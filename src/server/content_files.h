#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/storage/bytes.h"

namespace tarnwick {

/// The level files and pictures of shared levels, each named by the SHA-256 of its content, so that a file once
/// written never changes. Safe on any thread.
class ContentFiles {
public:
    explicit ContentFiles(std::filesystem::path folder);

    /// A file written or found for one upload, until the store has taken or refused it. While one lives no sweep
    /// removes its file. A refused upload takes the file that it wrote away with it, unless another upload of the
    /// same content holds it too or may have had it taken.
    class Kept {
    public:
        Kept(Kept&& other) noexcept;
        Kept& operator=(Kept&&) = delete;
        ~Kept();
        const std::string& Name() const { return name; }
        void Taken() { outcome = Outcome::Taken; }
        void Refused() { outcome = Outcome::Refused; }

    private:
        friend class ContentFiles;
        enum class Outcome { Unknown, Taken, Refused };
        Kept(const ContentFiles& files, std::string name) : files(&files), name(std::move(name)) {}
        const ContentFiles* files;
        std::string name;
        Outcome outcome = Outcome::Unknown;
    };

    /// Writes the file unless it is there already.
    Kept Keep(ByteView content) const;
    /// Nothing for a name that is not a file of this folder.
    std::optional<std::string> Read(const std::string& name) const;

    /// Removes every file that is not among `kept`, that no upload holds, and that was last written over `grace`
    /// ago: what an interrupted write or a request that never reached the store left behind, and what the store no
    /// longer names. `kept` is read before the sweep, and the grace covers an upload that the store took after.
    void Sweep(const std::vector<std::string>& kept, std::chrono::seconds grace) const;

    /// Removes those of `superseded` that no upload holds and that `named` says nothing refers to any longer. Asked
    /// with each file's removal in one step, so that an upload of the same content keeps it or writes it anew.
    void Forget(const std::vector<std::string>& superseded, const std::function<bool(const std::string&)>& named) const;

    static bool IsName(const std::string& name);

    /// What the folder's disk has free for the service's user; 0 when that cannot be told.
    std::int64_t FreeBytes() const;

private:
    void Release(const Kept& kept) const;

    struct Held {
        int uploads = 0;
        bool written = false;  // by one of them, so that nothing else named it before
        bool mayBeTaken = false;
    };
    std::filesystem::path folder;
    mutable std::mutex mutex;  // guards `held`, and each file's being written, found or removed
    // The removals of this service take turns for the folder's lock, which would otherwise turn one another away.
    mutable std::mutex removals;
    mutable std::unordered_map<std::string, Held> held;
};

/// A lock on a folder of files itself. A backup holds it shared while it copies the store and then the files that
/// its copy names; a removal holds it alone, and one that finds a backup under way leaves its files to a later
/// sweep. So no file that a backup's copy of the store names goes before the backup has copied it, and every file
/// that a removal took away was unnamed before the backup's copy began.
class FolderLock {
public:
    enum class Kind { Shared, Alone };
    /// A shared lock is waited for; one alone is had at once or not at all.
    FolderLock(const std::filesystem::path& folder, Kind kind);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Held() const { return held; }

private:
    int descriptor = -1;
    bool held = false;
};

/// Why the bytes are no level file that the game can play, or nothing when they are one: well-formed XML whose root
/// names one of the game's level scenes.
std::optional<std::string> LevelFileFault(ByteView content);
inline bool IsLevelFile(ByteView content) { return !LevelFileFault(content); }

/// Whether the bytes are a whole PNG picture of a sensible size.
bool IsPicture(ByteView content);

}  // namespace tarnwick
