#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/bytes.h"
#include "server/background_server.h"
#include "server/board_limits.h"
#include "server/content_files.h"
#include "server/operator_lists.h"
#include "server/service_keys.h"
#include "server/store.h"

/// The service's shared levels, boards, words and back end, running in the fuzzing process on loopback, for the
/// targets that send it requests. The rooms are left out: their creates start real hosts.
namespace tarnwick::fuzz {

// A session that the store knows from the start, so that inputs can reach what only a signed-in player may do. The
// player is a moderator and owns the one item.
inline constexpr std::string_view kSession = "fuzz-session";
inline constexpr std::string_view kPlayer = "fuzzer";
inline constexpr std::string_view kItem = "CDFHJKM";
/// The player's own credential for the boards: "fuzzer:token".
inline constexpr std::string_view kOwnCredential = "Basic ZnV6emVyOnRva2Vu";

struct Service {
    ServiceKeys keys{.profileId = "profile",
                     .regionId = "region",
                     .appId = "app",
                     .appKey = "key",
                     .wordsAppId = "words",
                     .wordsAppKey = "wordskey",
                     .boardsSign = "sign"};
    std::filesystem::path folder;
    std::unique_ptr<Store> store;
    std::optional<ContentFiles> files;
    std::optional<OperatorLists> lists;
    std::optional<BoardLimits> limits;
    BackgroundServer server{4};
    int port = 0;

    Service();

    /// Sends the bytes and reads the answer to its end; answers its status line's code, or 0 for none. Bytes that
    /// may not be a `whole` request are followed by closing our side. A service that neither answers nor closes
    /// within five seconds has hung, which aborts.
    int Call(ByteView request, bool whole = false) const;
};

/// Started at the first call, and kept until the fuzzer's exit, which never waits for it.
const Service& RunningService();

/// An HTTP/1.1 request that closes its connection, with a length that matches its body.
Bytes Request(const std::string& method, const std::string& target, const std::string& authorization,
              const std::string& body = "", const std::string& type = "application/json");

/// The fields as a board's query, each value percent-escaped, with "Sign" last: the signature over `signedValues` as
/// they stand, as a board expects it.
std::string SignedQuery(const ServiceKeys& keys, std::vector<std::pair<std::string, std::string>> fields,
                        std::initializer_list<std::string> signedValues);

}  // namespace tarnwick::fuzz
