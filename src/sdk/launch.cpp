/*
 * Holds the program's launch options and its settings, both shared by the whole process. Load
 * reads a JSON file and Flatten turns its nested members into dotted keys in one map, which Text
 * then searches; until Load or SetText has run, Text answers with the fallback.
 */
#include "sdk/launch.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace tarnwick {
namespace {

std::map<std::string, std::string, std::less<>> values;

/// Every setting is text. Answers the first field that is not, so that a mistyped file is refused rather than quietly
/// read as empty.
std::optional<std::string> Flatten(const nlohmann::json& object, const std::string& prefix) {
    // {"chat": {"tls": "1"}} is stored as "chat.tls" = "1". A null is passed over, so Text gives
    // its fallback for it.
    for (const auto& [name, value] : object.items()) {
        const std::string key = prefix + name;
        if (value.is_object()) {
            if (auto wrong = Flatten(value, key + ".")) return wrong;
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (!value.is_null()) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace

LaunchOptions& LaunchOptions::Get() {
    static LaunchOptions options;
    return options;
}

std::optional<std::string> SettingsFile::Load(const std::filesystem::path& file) {
    const auto problem = [&](std::string_view what) { return fmt::format("settings file {} {}", file.string(), what); };

    std::error_code ignored;
    std::ifstream stream(file);
    // On some platforms a directory opens as a stream, so it is asked for separately.
    if (!stream || std::filesystem::is_directory(file, ignored)) return problem("cannot be read");

    nlohmann::json document;
    try {
        document = nlohmann::json::parse(stream);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own message quotes the text, which may be a credential.
        return problem(fmt::format("is not valid JSON at byte {}", error.byte));
    } catch (const nlohmann::json::exception&) {
        return problem("is not valid JSON");
    }
    if (!document.is_object()) return problem("must hold a JSON object");

    // A file that cannot be read or parsed leaves the earlier values standing. From here they are
    // replaced, and one wrong value empties the map, so a half-read file is never in use.
    values.clear();
    if (const auto wrong = Flatten(document, "")) {
        values.clear();
        return problem(fmt::format("has \"{}\", which must be text", *wrong));
    }
    return std::nullopt;
}

std::string SettingsFile::Text(std::string_view key, std::string fallback) {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void SettingsFile::SetText(std::string_view key, std::string value) { values[std::string(key)] = std::move(value); }

void SettingsFile::Clear() { values.clear(); }

}  // namespace tarnwick
