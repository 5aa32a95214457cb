#include "server/content_files.h"

#include <fcntl.h>
#include <png.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "engine/storage/file.h"
#include "sdk/level_scenes.h"

namespace tarnwick {
namespace {

constexpr std::uint32_t kLargestSide = 4096;

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, Kind kind) {
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    held = flock(descriptor, kind == Kind::Shared ? LOCK_SH : LOCK_EX | LOCK_NB) == 0;
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

ContentFiles::ContentFiles(std::filesystem::path folder) : folder(std::move(folder)) {
    File::CreateFolder(this->folder);
}

bool ContentFiles::IsName(const std::string& name) {
    return name.size() == 64 && std::all_of(name.begin(), name.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

ContentFiles::Kept ContentFiles::Keep(ByteView content) const {
    std::string name = Crypto::Sha256Hex(AsText(content));
    const auto path = folder / name;
    const std::lock_guard lock(mutex);
    Held& holding = held[name];
    // The name says what the file holds, so one that is there is already right. Another service's sweep of a
    // folder that several share may take it away between the two steps, and then it is written again.
    std::error_code gone;
    if (File::Exists(path)) std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), gone);
    if (!File::Exists(path) || gone) {
        try {
            File::Write(path, content);
        } catch (...) {
            if (holding.uploads == 0) held.erase(name);
            throw;
        }
        holding.written = holding.uploads == 0 || holding.written;
    }
    ++holding.uploads;
    return Kept(*this, std::move(name));
}

ContentFiles::Kept::Kept(Kept&& other) noexcept
    : files(std::exchange(other.files, nullptr)), name(std::move(other.name)), outcome(other.outcome) {}

ContentFiles::Kept::~Kept() {
    if (files) files->Release(*this);
}

void ContentFiles::Release(const Kept& kept) const {
    const std::lock_guard lock(mutex);
    const auto found = held.find(kept.name);
    if (found == held.end()) return;
    Held& holding = found->second;
    // An upload that failed on the way may or may not have reached the store: its file stays for the sweep.
    holding.mayBeTaken = holding.mayBeTaken || kept.outcome != Kept::Outcome::Refused;
    if (--holding.uploads > 0) return;
    const bool unnamed = holding.written && !holding.mayBeTaken;
    held.erase(found);
    if (!unnamed) return;
    std::error_code ignored;
    std::filesystem::remove(folder / kept.name, ignored);
}

void ContentFiles::Forget(const std::vector<std::string>& superseded,
                          const std::function<bool(const std::string&)>& named) const {
    const std::lock_guard turn(removals);
    const FolderLock removing(folder, FolderLock::Kind::Alone);
    if (!removing.Held()) return;  // a backup is copying: the sweep takes them later
    for (const std::string& name : superseded) {
        if (!IsName(name)) continue;
        const std::lock_guard lock(mutex);
        if (held.contains(name) || named(name)) continue;
        std::error_code ignored;
        std::filesystem::remove(folder / name, ignored);
    }
}

std::int64_t ContentFiles::FreeBytes() const {
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) != 0) return 0;
    return static_cast<std::int64_t>(disk.f_bavail) * static_cast<std::int64_t>(disk.f_frsize);
}

std::optional<std::string> ContentFiles::Read(const std::string& name) const {
    if (!IsName(name) || !File::Exists(folder / name)) return std::nullopt;
    return File::ReadText(folder / name);
}

void ContentFiles::Sweep(const std::vector<std::string>& kept, std::chrono::seconds grace) const {
    const std::set<std::string> keep(kept.begin(), kept.end());
    const std::lock_guard turn(removals);
    const FolderLock removing(folder, FolderLock::Kind::Alone);
    if (!removing.Held()) return;  // a backup is copying: the next sweep
    std::size_t removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (keep.contains(entry.path().filename().string())) continue;
        const std::lock_guard lock(mutex);
        if (held.contains(entry.path().filename().string())) continue;
        const auto isOld = [&](const std::filesystem::path& path) {
            std::error_code gone;
            const auto written = std::filesystem::last_write_time(path, gone);
            return !gone && written <= std::filesystem::file_time_type::clock::now() - grace;
        };
        if (!isOld(entry.path())) continue;
        // In a folder that several services share, another may be keeping this very file now: it is taken aside
        // and looked at again, so that a keep that touched it meanwhile brings it back, and one that comes later
        // finds it gone and writes it anew.
        const auto aside = folder / (".sweep-" + entry.path().filename().string());
        std::error_code failed;
        std::filesystem::rename(entry.path(), aside, failed);
        if (failed) continue;
        if (!isOld(aside)) {
            std::filesystem::rename(aside, entry.path(), failed);
            continue;
        }
        std::filesystem::remove(aside, failed);
        ++removed;
    }
    if (removed > 0) Log::Info("Removed {} shared-level files that no item refers to", removed);
}

std::optional<std::string> LevelFileFault(ByteView content) {
    pugi::xml_document document;
    if (!document.load_buffer(content.data(), content.size(), pugi::parse_default, pugi::encoding_utf8)) {
        return "the file is not a level";
    }
    const pugi::xml_node root = document.document_element();
    const std::string_view scene = root.attribute("levelSceneName").as_string();
    if (std::string_view(root.name()) != "scene" || scene.empty()) return "the file is not a level";
    // The game would have no scene to play it in, and a name is also a path to whoever takes it for one.
    if (!IsLevelScene(scene)) return "the level's scene is not one of the game's";
    return std::nullopt;
}

bool IsPicture(ByteView content) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, content.data(), content.size())) return false;
    if (image.width == 0 || image.height == 0 || image.width > kLargestSide || image.height > kLargestSide) {
        png_image_free(&image);
        return false;
    }
    // Reading every row is what finds a picture that breaks off or whose data is damaged.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    const bool whole = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return whole;
}

}  // namespace tarnwick
