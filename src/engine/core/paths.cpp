/*
 * Finds the program's folders: the shared ones from the location of the running executable, read
 * through Linux's /proc, and the user's from environment variables, with fallbacks below HOME.
 */
#include "engine/core/paths.h"

#include <cstdlib>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// `<prefix>/share/tarnwick` for a program in `<prefix>/bin`. The build tree has the same shape as an installation.
fs::path SharedFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tarnwick"; }

// A relative path in the variable is ignored. Without HOME either, the result lies below the
// working directory.
fs::path UserFolder(const char* variable, const char* belowHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && fs::path(chosen).is_absolute()) return fs::path(chosen) / "tarnwick";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "tarnwick";
}

// One mutable path, taken from the environment on first use. SetData overwrites it in place, so
// references from Data see the change.
fs::path& DataFolder() {
    static fs::path folder = UserFolder("XDG_DATA_HOME", ".local/share");
    return folder;
}

}  // namespace

const fs::path& Paths::Assets() {
    static const fs::path folder = SharedFolder() / "assets";
    return folder;
}

const fs::path& Paths::BuiltAssets() {
    static const fs::path folder = SharedFolder() / "built";
    return folder;
}

const fs::path& Paths::Data() { return DataFolder(); }
void Paths::SetData(fs::path folder) { DataFolder() = std::move(folder); }
fs::path Paths::Config() { return UserFolder("XDG_CONFIG_HOME", ".config"); }

}  // namespace tarnwick
