/*
 * Keeps settings in memory as one JSON object backed by a file in the data folder. Getters and
 * setters reach it through Values, which loads it on first use, and changes reach the disk only in
 * Save. Unload drops the memory copy without saving, so Save has to come first if changes are to
 * last.
 */
#include "engine/storage/stored_settings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/storage/file.h"

namespace tarnwick::StoredSettings {
namespace {

using Json = nlohmann::ordered_json;

struct Store {
    std::filesystem::path path;
    Json values = Json::object();
    bool changed = false;
};

std::optional<Store> store;

Store Read(const std::filesystem::path& path) {
    Store read{path};
    if (!File::Exists(path)) return read;
    try {
        // update throws unless the parsed value is an object, so a file holding just a list is
        // ignored like one with broken syntax.
        read.values.update(Json::parse(File::ReadText(path)));
    } catch (const std::exception& error) {
        Log::Warning("The stored settings in {} are ignored: {}", path.string(), error.what());
    }
    return read;
}

Json& Values() {
    const auto path = Paths::Data() / "stored-settings.json";
    // The path is compared on every access, so a different data folder brings in its own file.
    if (!store || store->path != path) store = Read(path);
    return store->values;
}

// A missing key gives null, which HasKey takes as absent and the typed getters answer with their
// fallback.
Json Get(std::string_view key) { return Values().value(std::string(key), Json()); }

void Set(std::string_view key, Json value) {
    // Has to run before the next line, because Values is what fills `store`.
    Values()[std::string(key)] = std::move(value);
    store->changed = true;
}

}  // namespace

bool HasKey(std::string_view key) { return !Get(key).is_null(); }

int GetInt(std::string_view key, int fallback) {
    const Json value = Get(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json value = Get(key);
    // Kinds are not converted: SetFloat's 3 is saved as 3.0 and reads back, while a bare 3 in the
    // file gives the fallback.
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json value = Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, value); }

void Save() {
    if (!store || !store->changed) return;
    try {
        // Invalid UTF-8 is replaced; otherwise dump would throw an exception that the handler
        // below does not catch.
        const std::string text = store->values.dump(2, ' ', false, Json::error_handler_t::replace);
        File::Write(store->path, text + "\n", File::Access::OwnerOnly);
        // Reached only after a successful write, so a failed one is tried again at the next Save.
        store->changed = false;
    } catch (const FileError& error) {
        Log::Error(error.what());
    }
}

void Unload() { store.reset(); }

}  // namespace tarnwick::StoredSettings
