#include "engine/net/protocol.h"

#include <optional>

namespace tarnwick::protocol {

// Defined in the file that the build makes from the wire's declarations.
extern const std::uint32_t kBuiltVersion;

namespace {
std::optional<std::uint32_t> claimedVersion;
}  // namespace

std::uint32_t Version() { return claimedVersion.value_or(kBuiltVersion); }

void ClaimVersion(std::uint32_t version) { claimedVersion = version; }

}  // namespace tarnwick::protocol
