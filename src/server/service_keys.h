#pragma once

#include <filesystem>
#include <string>

namespace tarnwick {

/// The ids and secrets that one installation of the service shares with its players.
struct ServiceKeys {
    std::string profileId;
    std::string regionId;
    std::string appId;
    std::string appKey;
    std::string wordsAppId;
    std::string wordsAppKey;
    /// Ends every signed text of the board calls.
    std::string boardsSign;
    /// Lets the operator's own tools ask the running service what only the operator may know. Never leaves the
    /// data folder.
    std::string operatorKey;
    /// Makes each room host's credential. Never leaves the data folder; the services of one community share it.
    std::string hostKey;

    /// Reads them from the folder, or makes them on the first start. A damaged file throws, and is left as it is.
    static ServiceKeys LoadOrCreate(const std::filesystem::path& folder);
    /// Reads them from the folder, where a service made them; throws when there are none.
    static ServiceKeys Read(const std::filesystem::path& folder);
    /// New keys, every one of them.
    static ServiceKeys Create();
    /// Those that Serialized gave.
    static ServiceKeys Parse(const std::string& serialized);
    /// Writes them into the folder's keys.json.
    void Save(const std::filesystem::path& folder) const;

    /// All of them in one text, the same for the same keys.
    std::string Serialized() const;

    /// What follows "Basic " in a player's Authorization header.
    std::string PlayerCredential() const;

    /// Writes the settings file that lets a player use the service at `address`, and returns its path.
    std::filesystem::path WriteClientSettings(const std::filesystem::path& folder, const std::string& address) const;
};

}  // namespace tarnwick
