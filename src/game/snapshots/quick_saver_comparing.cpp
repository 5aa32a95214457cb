// Tells whether what stands in a level is what was loaded into it.

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <string_view>

#include "game/snapshots/quick_saver.h"

namespace tarnwick {
namespace {

/// Attributes that number a snapshot's records. They differ between two writings of the same level, and those that
/// point at another record are read through to where that record stands.
bool IsRecordNumber(std::string_view name) { return name == "sceneID" || name == "placeableID"; }
bool PointsAtRecord(std::string_view name) {
    return name == "parentID" || name == "mainID" || name == "teleporterDestinationID";
}

/// Written numbers come back from a round trip with their last digit changed; a hundredth of a cell is no change
/// that a player makes.
std::string Rounded(std::string_view value) {
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number)) return std::string(value);
    return fmt::format("{:.2f}", std::round(number * 100) / 100 + 0.0f);
}

std::string Where(const pugi::xml_node& record) {
    return fmt::format("{}@{},{}", record.attribute("blockID").value(), Rounded(record.attribute("pX").value()),
                       Rounded(record.attribute("pY").value()));
}

/// One text for each piece, placed or moved or destroyed, sorted.
std::vector<std::string> Pieces(const pugi::xml_document* document) {
    std::vector<std::string> pieces;
    const pugi::xml_node root = document ? document->child("scene") : pugi::xml_node();
    std::map<std::string, std::string, std::less<>> placeOfRecord;
    for (const pugi::xml_node& record : root.children("block"))
        placeOfRecord[record.attribute("sceneID").value()] = Where(record);
    for (const pugi::xml_node& element : root.children()) {
        if (element.type() != pugi::node_element || std::string_view(element.name()) == "mods") continue;
        std::vector<std::string> attributes;
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (IsRecordNumber(name)) continue;
            std::string value;
            if (PointsAtRecord(name)) {
                const auto found = placeOfRecord.find(std::string_view(attribute.value()));
                value = found == placeOfRecord.end() ? "?" : found->second;
            } else {
                value = Rounded(attribute.value());
            }
            attributes.push_back(fmt::format("{}={}", name, value));
        }
        std::sort(attributes.begin(), attributes.end());
        std::string piece = element.name();
        for (const std::string& attribute : attributes) piece += " " + attribute;
        pieces.push_back(std::move(piece));
    }
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

}  // namespace

bool QuickSaver::PlacedDiffers(const pugi::xml_document* loaded, const pugi::xml_document& placed) {
    return Pieces(loaded) != Pieces(&placed);
}

}  // namespace tarnwick
