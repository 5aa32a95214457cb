/*
 * Turns an installation's keys into JSON and back, keeps them in keys.json, and derives from them
 * the settings that players need. A starting service goes through LoadOrCreate, which makes the
 * file if need be, reads it with Read and fills in keys that the file lacks. Read by itself writes
 * nothing. The settings for players carry neither operatorKey nor hostKey.
 */
#include "server/service_keys.h"

#include <nlohmann/json.hpp>

#include "engine/storage/crypto.h"
#include "engine/storage/encoding.h"
#include "engine/storage/file.h"

namespace tarnwick {
namespace {

// The board clients expect a signing text of this length.
constexpr std::size_t kBoardsSignLength = 13;

}  // namespace

// The field names are also the names in the file, so renaming a field loses its stored value. A
// field that the file lacks takes its value from a default ServiceKeys, the empty string, by which
// LoadOrCreate knows an older file; without defaults such a file would throw and be reported as
// damaged.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ServiceKeys, profileId, regionId, appId, appKey, wordsAppId,
                                                wordsAppKey, boardsSign, operatorKey, hostKey)

ServiceKeys ServiceKeys::Create() {
    return {.profileId = Crypto::NewGuid(),
            .regionId = Crypto::NewGuid(),
            .appId = Crypto::NewGuid(),
            .appKey = Crypto::RandomToken(),
            .wordsAppId = "10002",
            .wordsAppKey = Crypto::RandomToken(),
            .boardsSign = Crypto::RandomToken(7).substr(0, kBoardsSignLength),
            .operatorKey = Crypto::RandomToken(),
            .hostKey = Crypto::RandomToken(32)};
}

ServiceKeys ServiceKeys::Parse(const std::string& serialized) {
    return nlohmann::json::parse(serialized).get<ServiceKeys>();
}

void ServiceKeys::Save(const std::filesystem::path& folder) const {
    File::Write(folder / "keys.json", nlohmann::json(*this).dump(2) + "\n", File::Access::OwnerOnly);
}

ServiceKeys ServiceKeys::LoadOrCreate(const std::filesystem::path& folder) {
    const auto file = folder / "keys.json";
    // New keys are saved and then read back, so a first start takes the same path as later ones.
    if (!File::Exists(file)) Create().Save(folder);
    ServiceKeys keys = Read(folder);
    // Keys that came with a later version are added to an older installation's file.
    const bool older = keys.boardsSign.empty() || keys.operatorKey.empty() || keys.hostKey.empty();
    // Only empty keys are filled, since replacing a present one would break whatever already
    // relies on it. `older` is worked out before these lines because afterwards none of the three
    // is empty, and the new keys would never be saved.
    if (keys.boardsSign.empty()) keys.boardsSign = Crypto::RandomToken(7).substr(0, kBoardsSignLength);
    if (keys.operatorKey.empty()) keys.operatorKey = Crypto::RandomToken();
    if (keys.hostKey.empty()) keys.hostKey = Crypto::RandomToken(32);
    if (older) keys.Save(folder);
    return keys;
}

ServiceKeys ServiceKeys::Read(const std::filesystem::path& folder) {
    const auto file = folder / "keys.json";
    if (!File::Exists(file)) throw std::runtime_error("there is no keys.json in " + folder.string());
    try {
        return nlohmann::json::parse(File::ReadText(file)).get<ServiceKeys>();
    } catch (const nlohmann::json::exception&) {
        // The parser's own message would quote the file.
        throw std::runtime_error(file.string() + " is damaged");
    }
}

// nlohmann::json sorts the members of an object by name, which makes the text depend on the values
// alone.
std::string ServiceKeys::Serialized() const { return nlohmann::json(*this).dump(); }

std::string ServiceKeys::PlayerCredential() const { return ToBase64(appId + ":" + appKey); }

std::filesystem::path ServiceKeys::WriteClientSettings(const std::filesystem::path& folder,
                                                       const std::string& address) const {
    // The paths are appended as they stand, so `address` must not end in a slash, or the links
    // would have two in a row.
    const nlohmann::ordered_json settings{
        {"rooms",
         {{"address", address}, {"profileId", profileId}, {"regionId", regionId}, {"auth", PlayerCredential()}}},
        {"words", {{"address", address + "/words/match"}, {"appId", wordsAppId}, {"appKey", wordsAppKey}}},
        {"boards", {{"address", address + "/boards/"}, {"sign", boardsSign}}},
        {"content", {{"address", address + "/content"}, {"auth", PlayerCredential()}}},
        {"backend", {{"address", address + "/backend"}, {"auth", PlayerCredential()}}}};
    const auto file = folder / "client-settings.json";
    // Built exactly as it is written, final newline included, because the comparison below is of
    // the whole text. A changed key or address therefore rewrites the file.
    const std::string content = settings.dump(2) + "\n";
    // A start that changes nothing writes nothing, so that a service whose disk is full still starts.
    if (!File::Exists(file) || File::ReadText(file) != content) File::Write(file, content, File::Access::OwnerOnly);
    return file;
}

}  // namespace tarnwick
