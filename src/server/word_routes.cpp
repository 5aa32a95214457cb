#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "engine/storage/file.h"
#include "engine/text/strings.h"
#include "engine/text/utf8.h"
#include "server/routes.h"
#include "server/service_keys.h"

namespace tarnwick {
namespace {

using Words = std::vector<std::u32string>;

Words ReadWords(const std::filesystem::path& file) {
    Words words;
    if (!File::Exists(file)) return words;
    for (const std::string& line : Split(File::ReadText(file), '\n')) {
        if (!IsBlank(line)) words.push_back(Utf8::Decode(ToLower(Trim(line))));
    }
    Log::Info("The word filter knows {} words", words.size());
    return words;
}

bool IsSigned(const httplib::Request& request, const ServiceKeys& keys) {
    const std::string text =
        fmt::format("appid={}&ts={}&{}", keys.wordsAppId, request.get_param_value("ts"), keys.wordsAppKey);
    return request.get_param_value("appid") == keys.wordsAppId &&
           Crypto::SecretsEqual(request.get_param_value("sign"), Crypto::Md5Hex(text));
}

/// Positions count characters, and the last one is part of the match.
nlohmann::ordered_json Matches(const std::string& toCheck, const Words& words, const ServiceKeys& keys) {
    const std::u32string text = Utf8::Decode(ToLower(toCheck));
    auto matches = nlohmann::ordered_json::object();
    for (const std::u32string& word : words) {
        for (auto at = text.find(word); at != std::u32string::npos; at = text.find(word, at + word.size())) {
            const std::string key = std::to_string(matches.size());
            matches[key] = {{"app", keys.wordsAppId},
                            {"level", "1"},
                            {"startPos", std::to_string(at)},
                            {"endPos", std::to_string(at + word.size() - 1)},
                            {"maskWord", Utf8::Encode(word)}};
        }
    }
    return matches;
}

}  // namespace

void AddWordRoutes(httplib::Server& server, const std::filesystem::path& wordList, const ServiceKeys& keys) {
    server.Post("/words/match", [words = ReadWords(wordList), &keys](const auto& request, httplib::Response& response) {
        if (!IsSigned(request, keys)) {
            response.status = 401;
            return;
        }
        response.set_content(Matches(request.get_param_value("toCheck"), words, keys).dump(), "application/json");
    });
}

}  // namespace tarnwick
