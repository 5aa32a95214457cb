#include "server/board_limits.h"

#include "server/content_files.h"
#include "server/store.h"

namespace tarnwick {
namespace {

// Some 100 bytes each; a full table starts over.
constexpr std::size_t kKnownFiles = 65536;

}  // namespace

std::optional<LevelLimits> BoardLimits::Of(const std::string& mapId) {
    if (mapId.starts_with(kBuiltIn)) return BuiltInLevelLimits(std::string_view(mapId).substr(kBuiltIn.size()));
    std::optional<LevelLimits> limits;
    for (const std::string& name : store.ItemFiles(mapId)) {
        const std::optional<LevelLimits> file = OfFile(name);
        if (file) limits = limits ? limits->Or(*file) : *file;
    }
    return limits;
}

std::optional<LevelLimits> BoardLimits::OfFile(const std::string& name) {
    {
        const std::lock_guard lock(mutex);
        if (const auto found = known.find(name); found != known.end()) return found->second;
    }
    const std::optional<std::string> content = files.Read(name);
    // A file that is missing now may be found later: only what was read is remembered.
    if (!content) return std::nullopt;
    std::optional<LevelLimits> limits = SharedLevelLimits(*content);
    const std::lock_guard lock(mutex);
    if (known.size() >= kKnownFiles) known.clear();
    known.emplace(name, limits);
    return limits;
}

}  // namespace tarnwick
