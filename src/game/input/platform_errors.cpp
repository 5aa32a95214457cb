#include "game/input/platform_errors.h"

#include <array>
#include <map>
#include <mutex>
#include <utility>

namespace tarnwick {
namespace {

constexpr std::array<std::pair<const char*, std::uint32_t>, 31> kErrors{{
    {"SUCCESS", 0x00000000},
    {"GENERIC_ERROR", 0x00000001},
    {"E_FAIL", 0x80004005},
    {"E_INVALIDARG", 0x80070057},
    {"E_PROP_ID_UNSUPPORTED", 0x80070490},
    {"ERROR_INTERNET_TIMEOUT", 0x80072EE2},
    {"INET_E_RESOURCE_NOT_FOUND", 0x800C0005},
    {"HTTP_E_STATUS_BAD_REQUEST", 0x80190190},
    {"HTTP_E_STATUS_FORBIDDEN", 0x80190193},
    {"HTTP_E_STATUS_PRECOND_FAILED", 0x8019019C},
    {"InvalidContainerName", 0x80830001},
    {"NoAccess", 0x80830002},
    {"OutOfLocalStorage", 0x80830003},
    {"UserCanceled", 0x80830004},
    {"UpdateTooBig", 0x80830005},
    {"QuotaExceeded", 0x80830006},
    {"ProvidedBufferTooSmall", 0x80830007},
    {"BlobNotFound", 0x80830008},
    {"NoXboxLiveInfo", 0x80830009},
    {"ContainerNotInSync", 0x8083000A},
    {"ContainerSyncFailed", 0x8083000B},
    {"WEB_E_INVALID_JSON_STRING", 0x83750007},
    {"PARTY_InternalError", 0x87CC0001},
    {"PARTY_BadToken", 0x87CC0002},
    {"PARTY_InvalidSecureDeviceAddress", 0x87CC0005},
    {"PARTY_EmptyParty", 0x87CC0007},
    {"PARTY_PartyActionRestricted", 0x87CC0008},
    {"PARTY_PartyAlreadyInTitle", 0x87CC0009},
    {"PARTY_QualityOfServiceFailed", 0x87CC000A},
    {"PARTY_PartyJoinFailure", 0x87CC000B},
    {"AM_E_XSTS_TIMEOUT", 0x87DD0019},
}};

std::once_flag built;
int timesBuilt = 0;
std::map<std::uint32_t, std::string> errors;

}  // namespace

std::string PlatformErrors::GetErrorFromNumber(std::uint32_t hresult) {
    std::call_once(built, [] {
        for (const auto& [name, value] : kErrors) errors.emplace(value, name);
        ++timesBuilt;
    });
    const auto found = errors.find(hresult);
    return found == errors.end() ? "UNKNOWN" : found->second;
}

int PlatformErrors::TablesBuilt() { return timesBuilt; }

}  // namespace tarnwick
