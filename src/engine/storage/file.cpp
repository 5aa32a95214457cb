/*
 * Reads, replaces, moves, deletes and lists whole files, reporting failures through Fail as
 * FileError. Write is the centre: it fills a temporary file in the target's own folder, syncs it,
 * renames it over the target and then syncs the folder. Copy takes the same path, and List leaves
 * the temporary files out.
 */
#include "engine/storage/file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace tarnwick::File {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno at the moment of the call, so nothing that may change errno can
// run between the failure and Fail unless the code is saved and passed in.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
    throw FileError(fmt::format("Could not {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

class Descriptor {
public:
    // Does not throw when the open fails: callers must test `fd` for a negative value, while errno
    // still holds the reason.
    Descriptor(const fs::path& path, int flags, mode_t mode = 0) : fd(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }

    const int fd;
};

// A bare name such as "a.txt" has an empty parent path, which could not be opened as a folder.
fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

/// Makes a rename last through a power cut. Not every file system can, so a failure is let pass.
void SyncFolder(const fs::path& folder) {
    const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
    if (directory.fd >= 0) ::fsync(directory.fd);
}

/// Leaves the reason in errno when it fails.
bool WriteAndSync(int fd, ByteView content) {
    // One write may take only part of the data or be interrupted by a signal: if 60 of 100 bytes
    // go out, the next round offers the other 40.
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content = content.subspan(static_cast<std::size_t>(written));
    }
    return ::fsync(fd) == 0;
}

/// Unique to the writing thread, so that two writers never share one; short, so that any legal name can be written.
fs::path TemporaryBeside(const fs::path& path) { return FolderOf(path) / fmt::format(".write-{}.tmp", ::gettid()); }

}  // namespace

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::string ReadText(const fs::path& path, std::size_t maxBytes) {
    const Descriptor file(path, O_RDONLY);
    if (file.fd < 0) Fail("open", path);
    std::string content;
    std::array<char, 65536> buffer;
    // Zero means the end of the file and ends the loop. An interrupted read gives -1 with EINTR,
    // adds nothing and is tried again.
    while (const ssize_t count = ::read(file.fd, buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) content.append(buffer.data(), static_cast<std::size_t>(count));
        // Checked after every block, so the content overshoots the limit by at most one buffer
        // before this throws. A file of exactly `maxBytes` is accepted.
        if (content.size() > maxBytes) Fail("read", path, EFBIG);
    }
    return content;
}

Bytes ReadBytes(const fs::path& path, std::size_t maxBytes) { return ToBytes(ReadText(path, maxBytes)); }

void Write(const fs::path& path, ByteView content, Access access) {
    CreateFolder(FolderOf(path));
    const fs::path temporary = TemporaryBeside(path);
    ::unlink(temporary.c_str());
    // O_EXCL insists on creating the file, which is why a leftover of the same name is unlinked
    // first. The mode counts only at creation, so OwnerOnly needs a new file.
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL, access == Access::OwnerOnly ? 0600 : 0666);
    if (file.fd < 0) Fail("write", path);
    // The content must be synced before the rename, or a power cut could leave the target's name
    // on incomplete data. The rename replaces the target in one step because both lie in one
    // folder.
    if (!WriteAndSync(file.fd, content) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // The clean-up below may overwrite errno, so the reason is kept first.
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("write", path, error);
    }
    SyncFolder(FolderOf(path));
}

void Write(const fs::path& path, std::string_view content, Access access) { Write(path, AsBytes(content), access); }

// The whole source passes through memory, so the default read limit applies to it.
void Copy(const fs::path& from, const fs::path& to) { Write(to, ReadText(from)); }

void Move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (fs::exists(to, error)) Fail("rename to", to, EEXIST);
    if (::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
    SyncFolder(FolderOf(to));
}

void Delete(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void CreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("create", folder, error.value());
}

std::vector<fs::path> List(const fs::path& folder, std::string_view suffix) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename();
        // The prefix is the one TemporaryBeside gives, so a file left by a writer that died is not
        // listed.
        if (name.ends_with(suffix) && !name.starts_with(".write-") && Exists(entry)) files.push_back(entry);
    }
    if (error && error != std::errc::no_such_file_or_directory) Fail("list", folder, error.value());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace tarnwick::File
