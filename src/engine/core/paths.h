#pragma once

#include <filesystem>

namespace tarnwick {

class Paths {
public:
    /// The assets beside an installed program, or else those of the source tree it was built from.
    static const std::filesystem::path& Assets();
    /// What the build made from the assets, such as sounds.
    static const std::filesystem::path& BuiltAssets();

    /// Where saves, presets and levels are kept: `$XDG_DATA_HOME/tarnwick` unless set. It may not exist yet.
    static const std::filesystem::path& Data();
    static void SetData(std::filesystem::path folder);
    /// `$XDG_CONFIG_HOME/tarnwick`
    static std::filesystem::path Config();
};

}  // namespace tarnwick
