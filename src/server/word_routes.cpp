/*
 * Answers a POST to /words/match with the listed words that occur in `toCheck`, as JSON. IsSigned
 * decides first, and a request that fails it gets a 401 without a search; otherwise Matches turns
 * the pairs from Find into the entries of the answer.
 */
#include <fmt/core.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/storage/crypto.h"
#include "server/routes.h"
#include "server/service_keys.h"
#include "server/word_list.h"

namespace tarnwick {
namespace {

bool IsSigned(const httplib::Request& request, const ServiceKeys& keys) {
    // The caller has to hash exactly this text, with the key last, so a change to its order or
    // separators refuses every existing caller.
    const std::string text =
        fmt::format("appid={}&ts={}&{}", keys.wordsAppId, request.get_param_value("ts"), keys.wordsAppKey);
    return request.get_param_value("appid") == keys.wordsAppId &&
           Crypto::SecretsEqual(request.get_param_value("sign"), Crypto::Md5Hex(text));
}

/// Positions count characters, and the last one is part of the match.
nlohmann::ordered_json Matches(const std::string& toCheck, const ServiceKeys& keys) {
    // Made an object at once, so that a text without matches answers {} and not null.
    auto matches = nlohmann::ordered_json::object();
    for (const auto& match : WordList::Find(toCheck)) {
        // Taken before the entry goes in, so the keys run "0", "1", "2". The ordered object keeps
        // them so, where sorted keys would put "10" before "2".
        const std::string key = std::to_string(matches.size());
        matches[key] = {{"app", keys.wordsAppId},
                        {"level", "1"},
                        {"startPos", std::to_string(match.first)},
                        {"endPos", std::to_string(match.second)},
                        {"maskWord", WordList::Word(toCheck, match)}};
    }
    return matches;
}

}  // namespace

void AddWordRoutes(httplib::Server& server, const ServiceKeys& keys) {
    // The handler holds `keys` by reference, so they must outlive the server's use of it.
    server.Post("/words/match", [&keys](const auto& request, httplib::Response& response) {
        if (!IsSigned(request, keys)) {
            response.status = 401;
            return;
        }
        response.set_content(Matches(request.get_param_value("toCheck"), keys).dump(), "application/json");
    });
}

}  // namespace tarnwick
