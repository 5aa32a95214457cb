/*
 * Turns the command line into a program that is ready to start, with options filled in, settings
 * loaded and a data folder made. Each preparing step answers nothing when it succeeds and one
 * sentence when it fails; the first failure is printed and becomes the exit status. Parsing comes
 * first because the later steps need its results: the chosen paths, and whether this is a host.
 */
#include "app/command_line.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <filesystem>

#include "engine/core/paths.h"
#include "engine/net/http.h"
#include "engine/text/localization.h"
#include "sdk/launch.h"

namespace tarnwick {
namespace {

// Status 2 tells a refused start from the EXIT_FAILURE that main answers when the application
// itself cannot start.
int Refuse(std::string_view problem) {
    constexpr int kBadUsage = 2;
    fmt::print(stderr, "tarnwick: {}\n", problem);
    return kBadUsage;
}

/// A front with a certificate of its own authority names that authority's file in "caFile", which travels with the
/// settings: a relative path is beside them. It covers the services' addresses only.
std::optional<std::string> TrustServicesAuthority(const std::filesystem::path& settingsFile) {
    std::filesystem::path caFile = SettingsFile::Text("caFile");
    if (caFile.empty()) return std::nullopt;
    if (caFile.is_relative()) caFile = settingsFile.parent_path() / caFile;
    std::error_code ignored;
    // With an error code to fill, the check answers false instead of throwing, so a path that
    // cannot be examined ends in the same message as a missing file.
    if (!std::filesystem::is_regular_file(caFile, ignored)) {
        return fmt::format("settings file {} names a CA file that is not there: {}", settingsFile.string(),
                           caFile.string());
    }
    std::vector<std::string> addresses;
    for (const std::string service : {"rooms", "words", "boards", "content", "backend"}) {
        addresses.push_back(SettingsFile::Text(service + ".address"));
    }
    Http::TrustAuthority(caFile.string(), addresses);
    return std::nullopt;
}

// A file the user named goes straight to loading, while the usual one may be missing without
// complaint. In that case no authority is set up either, since its name could only come from the
// settings.
std::optional<std::string> LoadSettings(const std::string& chosenFile) {
    std::filesystem::path file = chosenFile;
    if (file.empty()) {
        file = Paths::Config() / "settings.json";
        std::error_code ignored;
        if (!std::filesystem::exists(file, ignored)) return std::nullopt;
    }
    if (auto problem = SettingsFile::Load(file)) return problem;
    // The path is made absolute so that the folder beside it is a full one: started in /srv with
    // "conf/a.json" and a caFile of "ca.pem", the file looked for is /srv/conf/ca.pem.
    return TrustServicesAuthority(std::filesystem::absolute(file));
}

/// Without its assets the game could open no scene, and would show an empty window for ever.
std::optional<std::string> FindAssets() {
    std::error_code ignored;
    if (std::filesystem::is_directory(Paths::Assets() / "text", ignored)) return std::nullopt;
    return fmt::format("looked for its assets in {} and found none", Paths::Assets().string());
}

// A chosen folder is used as it is, even by a host. Otherwise a host gets a folder of its own
// inside the usual one, apart from the files of a game played by the same user. A folder that
// already exists is no error.
std::optional<std::string> MakeDataFolder(const std::string& chosenFolder) {
    if (!chosenFolder.empty()) {
        Paths::SetData(std::filesystem::absolute(chosenFolder));
    } else if (LaunchOptions::Get().host) {
        Paths::SetData(Paths::Data() / "host");
    }
    std::error_code error;
    std::filesystem::create_directories(Paths::Data(), error);
    if (!error) return std::nullopt;
    return fmt::format("data folder {} cannot be made: {}", Paths::Data().string(), error.message());
}

void AddExtra(CLI::App& parser, const ExtraOption& extra) {
    // Flags must be picked out first: as an ordinary option, a bool would expect a value after its
    // name. The parser writes through the pointer, so the target has to outlive the parsing.
    if (bool* const* flag = std::get_if<bool*>(&extra.target)) {
        parser.add_flag(extra.name, **flag, extra.help);
    } else {
        std::visit([&](auto* value) { parser.add_option(extra.name, *value, extra.help); }, extra.target);
    }
}

}  // namespace

std::optional<int> ReadCommandLine(int argc, char** argv, const std::vector<ExtraOption>& extras) {
    LaunchOptions& options = LaunchOptions::Get();
    // Both stay empty when their option is not given, which is how the steps below recognise that
    // the usual place is meant.
    std::string dataFolder;
    std::string settingsFile;

    CLI::App parser("Tarnwick, the party platform game: build the level together, then race through it.");
    parser.add_option("--data-dir", dataFolder, "Saves, presets and levels [$XDG_DATA_HOME/tarnwick]")
        ->type_name("DIR");
    parser.add_option("--settings", settingsFile, "Settings [$XDG_CONFIG_HOME/tarnwick/settings.json]")
        ->type_name("FILE");
    parser.add_option("--name", options.name, "What other players call you [your user name]")->type_name("NICK");
    parser.add_flag("--host", options.host, "Run as the dedicated host of a room, with no window or sound");
    parser.add_option("--port", options.port, "The port on which the dedicated host listens [9998]")
        ->type_name("N")
        ->check(CLI::Range(1, 65535).description(""));
    parser.set_version_flag("--version", [] { return "Tarnwick " + Translate("CurrentVersion"); });
    for (const ExtraOption& extra : extras) AddExtra(parser, extra);

    try {
        // Requests for help or the version arrive as exceptions too. Their type derives from
        // ParseError, so it has to be caught first, or asking for help would be refused as bad
        // usage.
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        return Refuse(error.what());
    }

    // Making the folder comes last, so that missing assets or bad settings end the run before it
    // is created.
    if (const auto problem = FindAssets()) return Refuse(*problem);
    if (const auto problem = LoadSettings(settingsFile)) return Refuse(*problem);
    if (const auto problem = MakeDataFolder(dataFolder)) return Refuse(*problem);
    return std::nullopt;
}

}  // namespace tarnwick
