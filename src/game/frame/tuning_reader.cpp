/*
 * Reads JSON objects through callbacks and checks that each object's keys were all asked for. Each
 * object, nested ones included, gets a Source with its JSON, its place for messages and the keys
 * requested so far. Values, objects and lists are all fetched through Take, which records the key,
 * and ReadWhole compares that record with the object once the callback has returned.
 */
#include "game/frame/tuning_reader.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/paths.h"
#include "engine/storage/file.h"

namespace tarnwick {
namespace {

using Json = nlohmann::json;

// Serves the types without an overload of their own below. The library's get_to throws on a wrong
// kind, which ReadValue turns into a message with the place.
template <class T>
void Convert(const Json& json, T& value) {
    json.get_to(value);
}

// at() throws when the value is no array or is too short; further items are ignored, so [3, 4, 5]
// gives {3, 4}.
void Convert(const Json& json, Vec2& vector) { vector = {json.at(0).get<float>(), json.at(1).get<float>()}; }

void Convert(const Json& json, Color& color) {
    if (json.is_array()) {
        color = {json.at(0), json.at(1), json.at(2), json.at(3)};
    } else if (const auto parsed = Color::Parse(json.get<std::string>())) {
        color = *parsed;
    } else {
        throw std::invalid_argument("not a colour");
    }
}

void Convert(const Json& json, Curve::Key& key) { key = {json.at(0), json.at(1)}; }

template <class T>
void Convert(const Json& json, std::vector<T>& list) {
    // The JSON list replaces the old items instead of adding to them: a default of three items
    // read from [5] ends with one.
    list.clear();
    for (const Json& item : json.get_ref<const Json::array_t&>()) Convert(item, list.emplace_back());
}

}  // namespace

struct TuningReader::Source {
    // A reference, so the parsed document must outlive the reader; ReadText holds it until
    // ReadWhole returns.
    const Json& object;
    std::string place;
    std::set<std::string> keysAskedFor = {};

    const Json* Take(const char* key) {
        // Recorded even if the key is absent. A key with an explicit null counts as present and
        // goes on to the conversion.
        keysAskedFor.insert(key);
        return object.contains(key) ? &object[key] : nullptr;
    }
};

void TuningReader::ReadAsset(const std::string& assetName, const Body& read) {
    ReadText(assetName, File::ReadText(Paths::Assets() / "tuning" / (assetName + ".json")), read);
}

void TuningReader::ReadText(const std::string& name, std::string_view json, const Body& read) {
    Json document;
    try {
        document = Json::parse(json, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
    }
    ReadWhole({document, name}, read);
}

void TuningReader::ReadWhole(Source source, const Body& read) {
    if (!source.object.is_object()) throw std::runtime_error(source.place + ": not an object");

    // The reader refers to this call's own Source, so a callback must not keep the reader after it
    // returns.
    TuningReader reader(source);
    read(reader);
    // The record is complete only after the callback. If it asked for "a" alone, an object with
    // "a" and "b" fails at "b".
    for (const auto& entry : source.object.items()) {
        if (!source.keysAskedFor.contains(entry.key())) reader.Fail(entry.key(), "there is no such setting");
    }
}

void TuningReader::Fail(std::string_view key, std::string_view reason) const {
    throw std::runtime_error(fmt::format("{}.{}: {}", source.place, key, reason));
}

template <class T>
void TuningReader::ReadValue(const char* key, T& field) {
    try {
        if (const Json* value = source.Take(key)) Convert(*value, field);
    } catch (const std::exception& error) {
        Fail(key, error.what());
    }
}

void TuningReader::Read(const char* key, bool& field) { ReadValue(key, field); }
void TuningReader::Read(const char* key, int& field) { ReadValue(key, field); }
void TuningReader::Read(const char* key, float& field) { ReadValue(key, field); }
void TuningReader::Read(const char* key, std::string& field) { ReadValue(key, field); }
void TuningReader::Read(const char* key, Vec2& field) { ReadValue(key, field); }
void TuningReader::Read(const char* key, Color& field) { ReadValue(key, field); }
void TuningReader::Read(const char* key, Curve& field) { ReadValue(key, field.keys); }
void TuningReader::Read(const char* key, std::vector<int>& field) { ReadValue(key, field); }
void TuningReader::Read(const char* key, std::vector<float>& field) { ReadValue(key, field); }
void TuningReader::Read(const char* key, std::vector<std::string>& field) { ReadValue(key, field); }
void TuningReader::Read(const char* key, std::vector<Color>& field) { ReadValue(key, field); }

void TuningReader::ReadObject(const char* key, const Body& read) {
    if (const Json* object = source.Take(key)) ReadWhole({*object, source.place + "." + key}, read);
}

void TuningReader::ReadEach(const char* key, const Body& read) {
    const Json* list = source.Take(key);
    if (!list) return;
    if (!list->is_array()) Fail(key, "not a list");

    for (std::size_t i = 0; i < list->size(); ++i) {
        // Items are counted from zero, so the third item of "waves" in asset "level" has the place
        // level.waves[2].
        ReadWhole({(*list)[i], fmt::format("{}.{}[{}]", source.place, key, i)}, read);
    }
}

}  // namespace tarnwick
