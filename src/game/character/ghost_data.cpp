/*
 * Reads a recorded run back by time and writes it out, as text for people and as compressed XML.
 * Both writers go over the points in stored order and share the helpers at the top, which turn an
 * event and its value into words, so the two outputs name things alike. The lookup by time depends
 * on the points ascending in time, an order that whoever adds them has to keep.
 */
#include "game/character/ghost_data.h"

#include <fmt/format.h>

#include <pugixml.hpp>

#include "engine/text/numbers.h"
#include "game/core/game_xml.h"

namespace tarnwick {
namespace {

using GhostEvent = GhostData::GhostEvent;

// Indexed by the number of the GhostEvent, so the order has to follow that enum. The names also
// become attribute names in the XML.
constexpr std::array kEventNames{"Invalid", "Position", "AnimState", "SecondaryAnim", "Flipped",
                                 "Zombie",  "Jetpack",  "Coin",      "Stopwatch"};
constexpr std::array kAnimStateNames{"IDLE", "RUN", "WALK", "SIT", "JUMP", "LAND", "SLIDE", "DIE", "WIN"};
constexpr std::array kSecondaryStateNames{"NONE", "LOOKUP", "CROUCH", "DEADFALL"};
constexpr std::array kOutfitTypeNames{"Accessory", "Body", "Head", "Skin", "FollowOutfit", "Zombie"};

// A number outside the table is written as digits: among the secondary states 3 gives DEADFALL,
// while 4 gives "4".
std::string NameOrNumber(const auto& names, int number) {
    return number >= 0 && number < std::ssize(names) ? names[number] : std::to_string(number);
}

std::string GhostEventName(GhostEvent event) { return NameOrNumber(kEventNames, static_cast<int>(event)); }

// Flags and vectors are told apart by their type alone. What remains must be an int, so the get
// below cannot throw, and only there does the event decide which table names the number.
std::string GhostValueText(GhostEvent event, const GhostData::Value& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return BoolToText(*flag);
    if (const Vec3* point = std::get_if<Vec3>(&value))
        return fmt::format("({:.1f}, {:.1f}, {:.1f})", point->x, point->y, point->z);
    const int number = std::get<int>(value);
    if (event == GhostEvent::AnimState) return NameOrNumber(kAnimStateNames, number);
    return event == GhostEvent::SecondaryAnim ? NameOrNumber(kSecondaryStateNames, number) : std::to_string(number);
}

void AddAxisAttributes(pugi::xml_node element, const std::string& prefix, Vec3 vector) {
    for (int axis = 0; axis < 3; ++axis) GameXml::AddAttribute(element, (prefix + "XYZ"[axis]).c_str(), vector[axis]);
}

void WriteGhostPoint(pugi::xml_node element, const GhostData::GhostDataPoint& point) {
    GameXml::AddAttribute(element, "valid", BoolToText(point.valid));
    // An invalid point is written with this one attribute, as its other fields mean nothing.
    if (!point.valid) return;
    GameXml::AddAttribute(element, "timestamp", point.timestamp);
    GameXml::AddAttribute(element, "frameTimestamp", point.frameTimestamp);
    AddAxisAttributes(element, "pos", point.position);
    AddAxisAttributes(element, "framePos", point.framePosition);
    GameXml::AddAttribute(element, "interpolated", BoolToText(point.interpolated));
    for (const auto& [event, value] : point.eventVals) {
        const std::string name = GhostEventName(event);
        // A vector appears twice: by axis at full value, as PositionX, PositionY and PositionZ,
        // and then as one text under the plain name, rounded to one decimal.
        if (const Vec3* vector = std::get_if<Vec3>(&value)) AddAxisAttributes(element, name, *vector);
        GameXml::AddAttribute(element, name.c_str(), GhostValueText(event, value));
    }
}

}  // namespace

void GhostData::GhostDataPoint::AddData(GhostEvent event, Value value) {
    // Checked before anything is written, so a refused value leaves the first one in place.
    if (eventVals.Find(event))
        throw std::invalid_argument("a ghost's point holds " + GhostEventName(event) + " already");
    eventVals[event] = value;
}

std::string GhostData::GhostDataPoint::ToString() const {
    std::string text = fmt::format("{:.3f}: ({:>5.2f},{:<5.2f})", timestamp, position.x, position.y);
    for (const auto& [event, value] : eventVals)
        text += " - " + GhostEventName(event) + ": " + GhostValueText(event, value);
    return text;
}

void GhostData::SetCharacterInfo(Animals recorded, std::vector<int> outfitsWorn, std::string username) {
    animal = recorded;
    outfits = std::move(outfitsWorn);
    playerName = std::move(username);
}

GhostData::GhostDataPoint GhostData::GetDataForTime(float time, bool interpolate) const {
    // Finds the first point later than the time by binary search. With points at 0, 1, 1 and 2 and
    // a time of 1, that is the one at 2, so the later of the two at 1 is used.
    const auto next = std::partition_point(dataPoints.begin(), dataPoints.end(),
                                           [time](const GhostDataPoint& point) { return point.timestamp <= time; });
    // Reached when the recording is empty or starts later than the time; a default point is not
    // valid.
    if (next == dataPoints.begin()) return {};
    GhostDataPoint point = *std::prev(next);
    if (interpolate && next != dataPoints.end() && point.valid && next->valid) {
        // The share is worked out from the stored timestamp, so this has to come before that is
        // overwritten. Between x = 0 at 1 s and x = 4 at 3 s, a time of 1.5 gives x = 1. The frame
        // fields and the events remain those of the earlier point.
        point.position = Lerp(point.position, next->position, InverseLerp(point.timestamp, next->timestamp, time));
        point.timestamp = time;
        point.interpolated = true;
    }
    return point;
}

std::string GhostData::PrintData() const {
    std::string text = "Ghost data:";
    for (const GhostDataPoint& point : dataPoints) text += "\n" + point.ToString();
    return text;
}

Bytes GhostData::Serialize() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("GhostInfo");
    const pugi::xml_node info = root.append_child("CharacterInfo");
    GameXml::AddAttribute(info, "PlayerName", playerName);
    // Stops at the shorter of the two lists: missing outfits get no attribute, and entries past
    // the last name are not written.
    for (std::size_t type = 0; type < std::min(outfits.size(), kOutfitTypeNames.size()); ++type) {
        GameXml::AddAttribute(info, kOutfitTypeNames[type], outfits[type]);
    }
    pugi::xml_node points = root.append_child("GhostData");
    for (const GhostDataPoint& point : dataPoints) WriteGhostPoint(points.append_child("datapoint"), point);
    return GameXml::GetCompressedBytesFromXmlDoc(document);
}

}  // namespace tarnwick
