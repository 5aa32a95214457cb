/*
 * Derives from a level's map the shortest time a run can take and the most coins it can give.
 * ReadObjects gathers starts, goals and coin holders from the layers, FloorOf turns the nearest
 * start and goal into milliseconds, and MapLevelLimits joins both. BuiltInLevelLimits does this
 * once for each scene and keeps the results; SharedLevelLimits begins with those of the scene a
 * shared file names and adds its coin blocks.
 */
#include "sdk/level_limits.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/storage/file.h"
#include "sdk/level_scenes.h"

namespace tarnwick {
namespace {

using Json = nlohmann::json;

/// An object of a map in units, its corners as the file gives them: a point has no size.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
};

double Gap(double firstLow, double firstHigh, double secondLow, double secondHigh) {
    // At most one difference is positive: 0 to 2 against 5 to 6 gives 3, and ranges that touch or
    // overlap give 0.
    return std::max({0.0, secondLow - firstHigh, firstLow - secondHigh});
}

double Distance(const Box& a, const Box& b) {
    return std::hypot(Gap(a.left, a.right, b.left, b.right), Gap(a.top, a.bottom, b.top, b.bottom));
}

struct MapContents {
    std::vector<Box> starts;
    std::vector<Box> goals;
    std::int64_t coins = 0;
};

// Offsets of nested layers add up, and are in pixels like x and y: with tiles 64 wide, an offset
// of 32 and an x of 96 give 2 units.
void ReadObjects(const Json& layers, double offsetX, double offsetY, double tileWidth, double tileHeight,
                 MapContents& contents) {
    for (const Json& layer : layers) {
        const double x = offsetX + layer.value("offsetx", 0.0);
        const double y = offsetY + layer.value("offsety", 0.0);
        if (layer.contains("layers")) ReadObjects(layer.at("layers"), x, y, tileWidth, tileHeight, contents);
        for (const Json& object : layer.value("objects", Json::array())) {
            // The kind may be stored under either name; "type" wins when both are there.
            const std::string kind = object.value("type", object.value("class", ""));
            const double left = (x + object.at("x").get<double>()) / tileWidth;
            const double top = (y + object.at("y").get<double>()) / tileHeight;
            const Box box{left, top, left + object.value("width", 0.0) / tileWidth,
                          top + object.value("height", 0.0) / tileHeight};
            // Large animals start from spots of their own beside the starts.
            if (kind == "Start" || kind == "LargeSpawn") contents.starts.push_back(box);
            if (kind == "Goal") contents.goals.push_back(box);
            if (std::find(std::begin(kCoinHolders), std::end(kCoinHolders), kind) != std::end(kCoinHolders)) {
                ++contents.coins;
            }
        }
    }
}

std::int64_t FloorOf(const MapContents& contents) {
    // Without both ends there is no distance to measure, so the general minimum applies.
    if (contents.starts.empty() || contents.goals.empty()) return kShortestRun;
    double nearest = INFINITY;
    for (const Box& start : contents.starts) {
        for (const Box& goal : contents.goals) nearest = std::min(nearest, Distance(start, goal));
    }
    // The run may end kGoalReach short of the goal; max keeps a start within that reach from
    // giving a negative time, and kShortestRun then applies. The floor never adds time: 2.0009
    // seconds give 2000.
    const double seconds = std::max(0.0, nearest - kGoalReach) / kFastestAnimal;
    return std::max(kShortestRun, static_cast<std::int64_t>(std::floor(seconds * 1000)));
}

}  // namespace

LevelLimits LevelLimits::Or(const LevelLimits& other) const {
    // Keeps the looser of each bound: {4000, 10} or {5000, 30} gives {4000, 30}.
    return {std::min(fastestMilliseconds, other.fastestMilliseconds), std::max(mostCoins, other.mostCoins)};
}

LevelLimits MapLevelLimits(std::string_view mapText) {
    const Json map = Json::parse(mapText, nullptr, false);
    if (!map.is_object()) throw std::runtime_error("the map is not JSON");
    try {
        const auto tileWidth = map.at("tilewidth").get<double>();
        const auto tileHeight = map.at("tileheight").get<double>();
        // Checked before ReadObjects, which divides by both.
        if (!(tileWidth > 0 && tileHeight > 0)) throw std::runtime_error("the map's tiles have no size");
        MapContents contents;
        ReadObjects(map.at("layers"), 0, 0, tileWidth, tileHeight, contents);
        return {FloorOf(contents), contents.coins};
    } catch (const Json::exception& fault) {
        // Callers so meet one kind of exception for a bad map, whether it is no JSON, lacks a
        // member or has one of the wrong type.
        throw std::runtime_error(std::string("the map is malformed: ") + fault.what());
    }
}

std::optional<LevelLimits> BuiltInLevelLimits(std::string_view scene) {
    // Read once, on the first ask, and then only read: a board post asks on any thread.
    static const auto known = [] {
        std::map<std::string, std::optional<LevelLimits>, std::less<>> all;
        for (const std::string_view each : kLevelScenes) {
            const auto file = Paths::Assets() / "levels" / (std::string(each) + ".tmj");
            try {
                all.emplace(each, MapLevelLimits(File::ReadText(file)));
            } catch (const std::exception& failure) {
                Log::Warning("The limits of the level {} are not known: {}", each, failure.what());
                // A level whose map fails keeps an empty entry, so the others stay usable and its
                // limits are not tried again.
                all.emplace(each, std::nullopt);
            }
        }
        return all;
    }();
    const auto found = known.find(scene);
    return found == known.end() ? std::nullopt : found->second;
}

std::optional<LevelLimits> SharedLevelLimits(std::string_view levelFile) {
    pugi::xml_document document;
    if (!document.load_buffer(levelFile.data(), levelFile.size(), pugi::parse_default, pugi::encoding_utf8)) {
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "scene") return std::nullopt;
    std::optional<LevelLimits> limits = BuiltInLevelLimits(root.attribute("levelSceneName").as_string());
    if (!limits) return std::nullopt;
    // What the file moves or takes away of the scene's own never brings the goal nearer: only the blank level's
    // start and goal are pieces, and its map has neither. A coin taken away still counts, which only loosens.
    for (const pugi::xml_node block : root.children("block")) {
        // A block without the attribute reads as -1. Each coin block raises the maximum by one: 12
        // in the map and 3 blocks give 15.
        if (block.attribute("blockID").as_int(-1) == kCoinBlock) ++limits->mostCoins;
    }
    return limits;
}

}  // namespace tarnwick
