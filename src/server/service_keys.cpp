#include "server/service_keys.h"

#include <nlohmann/json.hpp>

#include "engine/storage/crypto.h"
#include "engine/storage/encoding.h"
#include "engine/storage/file.h"

namespace tarnwick {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ServiceKeys, profileId, regionId, appId, appKey, wordsAppId, wordsAppKey)

ServiceKeys ServiceKeys::LoadOrCreate(const std::filesystem::path& folder) {
    const auto file = folder / "keys.json";
    if (!File::Exists(file)) {
        const ServiceKeys keys{.profileId = Crypto::NewGuid(),
                               .regionId = Crypto::NewGuid(),
                               .appId = Crypto::NewGuid(),
                               .appKey = Crypto::RandomToken(),
                               .wordsAppId = "10002",
                               .wordsAppKey = Crypto::RandomToken()};
        File::Write(file, nlohmann::json(keys).dump(2) + "\n", File::Access::OwnerOnly);
    }
    try {
        return nlohmann::json::parse(File::ReadText(file)).get<ServiceKeys>();
    } catch (const nlohmann::json::exception&) {
        // The parser's own message would quote the file.
        throw std::runtime_error(file.string() + " is damaged");
    }
}

std::string ServiceKeys::PlayerCredential() const { return ToBase64(appId + ":" + appKey); }

std::filesystem::path ServiceKeys::WriteClientSettings(const std::filesystem::path& folder,
                                                       const std::string& address) const {
    const nlohmann::ordered_json settings{
        {"rooms",
         {{"address", address}, {"profileId", profileId}, {"regionId", regionId}, {"auth", PlayerCredential()}}},
        {"words", {{"address", address + "/words/match"}, {"appId", wordsAppId}, {"appKey", wordsAppKey}}}};
    const auto file = folder / "client-settings.json";
    File::Write(file, settings.dump(2) + "\n", File::Access::OwnerOnly);
    return file;
}

}  // namespace tarnwick
