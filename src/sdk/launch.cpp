#include "sdk/launch.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/log.h"

namespace tarnwick {
namespace {

using Values = std::map<std::string, std::variant<std::monostate, std::string, double, bool>, std::less<>>;

Values values;

void Flatten(const nlohmann::json& object, const std::string& prefix, Values& into) {
    for (const auto& [name, value] : object.items()) {
        const std::string key = prefix + name;
        if (value.is_object()) {
            Flatten(value, key + ".", into);
        } else if (value.is_string()) {
            into[key] = value.get<std::string>();
        } else if (value.is_number()) {
            into[key] = value.get<double>();
        } else if (value.is_boolean()) {
            into[key] = value.get<bool>();
        } else if (!value.is_null()) {
            into[key] = std::monostate();
        }
    }
}

template <class T>
T Read(std::string_view key, T fallback) {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    Log::Warning("The setting \"{}\" has the wrong type and is ignored.", key);
    return fallback;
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

    values.clear();
    Flatten(document, "", values);
    return std::nullopt;
}

std::string SettingsFile::Text(std::string_view key, std::string fallback) { return Read(key, std::move(fallback)); }

double SettingsFile::Number(std::string_view key, double fallback) { return Read(key, fallback); }

bool SettingsFile::Flag(std::string_view key, bool fallback) { return Read(key, fallback); }

void SettingsFile::SetText(std::string_view key, std::string value) { values[std::string(key)] = std::move(value); }

void SettingsFile::Clear() { values.clear(); }

}  // namespace tarnwick
