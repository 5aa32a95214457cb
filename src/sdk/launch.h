#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

/// What the command line asked for.
struct LaunchOptions {
    std::string name;   // the nickname; empty for the system's user name
    bool host = false;  // run as the dedicated host
    int port = 9998;

    static LaunchOptions& Get();
};

/// The values of settings.json. A key names a member, with dots for nesting: "service.address". An absent value gives
/// the fallback. Every value is text: a file with any other is refused as it loads.
class SettingsFile {
public:
    /// Answers what is wrong with the file, in a line that names it and quotes none of it; nothing on success.
    [[nodiscard]] static std::optional<std::string> Load(const std::filesystem::path& file);

    static std::string Text(std::string_view key, std::string fallback = {});

    /// For this run only; the file is never written.
    static void SetText(std::string_view key, std::string value);
    static void Clear();
};

}  // namespace tarnwick
