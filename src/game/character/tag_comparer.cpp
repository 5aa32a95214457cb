/*
 * Turns tag names into sets of bits and tests those bits for contact sensors. GetMaskFromTagString
 * looks for a name in a cache of masks first, and otherwise has GetSplitTag find its members and
 * joins them. Two tables last as long as the program and are shared by all callers: the names with
 * their members, which grows when a new combination turns up, and the cached masks. Lookups write
 * to both without a lock, so they belong on one thread.
 */
#include "game/character/tag_comparer.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/collections.h"
#include "engine/core/log.h"

namespace tarnwick {
namespace {

// In the order of their bits. The last two do begin with a space.
constexpr std::string_view kMemberNames[] = {"Untagged",
                                             "Respawn",
                                             "Finish",
                                             "EditorOnly",
                                             "MainCamera",
                                             "Player",
                                             "GameController",
                                             "Solid",
                                             "Hazard",
                                             "Goal",
                                             "NoPlace",
                                             "NotWall",
                                             "CameraBoundary",
                                             "SolidNotWall",
                                             "PlacementIndicator",
                                             "Attachment",
                                             "Body",
                                             "AttachedPiece",
                                             "NoAttach",
                                             "Deathpit",
                                             "OneWay",
                                             "Attachable",
                                             "Start",
                                             "NoPhysicModifier",
                                             "StartProtection",
                                             " BlockProjectiles",
                                             " SpecialButton"};

// The expected combinations. Any other valid name is logged as an error when GetSplitTag first
// meets it, even a single member that is left out here, such as " SpecialButton".
constexpr std::string_view kPossibleTags =
    "Untagged,Respawn,Finish,EditorOnly,MainCamera,Player,GameController,Solid,Hazard,Goal,Solid_NoPlace,Solid_NotWall,"
    "Solid_Player,CameraBoundary,SolidNotWall,PlacementIndicator,Attachment,Player_Body,AttachedPiece,NoAttach,"
    "Deathpit,Solid_NoAttach,OneWay,Solid_NoPlace_NoAttach,Solid_NotWall_NoPlace,Attachable,Start,Hazard_NoAttach,"
    "Solid_Hazard_NoAttach_NoPlace,Solid_Hazard_NoAttach,NoPhysicModifier,StartProtection";

// Keeps empty parts: "a,,b" gives three, and an empty text gives one empty part. The parts are
// views into `text` and must not outlive it.
std::vector<std::string_view> PartsOf(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // After the last separator `find` returns npos, and `substr` cuts that huge length down to the
    // rest of the text. For "a,b" `start` goes 0, 2, 4, and 4 is past the size of 3, which ends
    // the loop.
    for (std::size_t start = 0; start <= text.size(); start += parts.back().size() + 1) {
        parts.push_back(text.substr(start, text.find(separator, start) - start));
    }
    return parts;
}

// "Solid_NoPlace" gives the two members 1 << 7 and 1 << 10. An empty part is unknown too, so
// "Solid_" throws.
std::set<Tag> MembersOf(std::string_view name) {
    std::set<Tag> members;
    for (const std::string_view part : PartsOf(name, '_')) {
        const int bit = IndexOf(kMemberNames, part);
        if (bit < 0) throw std::out_of_range(fmt::format("\"{}\" is not a collision tag", part));
        members.insert(static_cast<Tag>(1 << bit));
    }
    return members;
}

Tag UnionOf(const std::set<Tag>& members) {
    Tag tags = Tag::None;
    for (const Tag member : members) tags |= member;
    return tags;
}

// Built on first use. Entries are added but never removed, and a std::map does not move its nodes,
// so the pointers that GetSplitTag hands out stay valid.
TagComparer::Table& KnownTags() {
    static TagComparer::Table table = [] {
        TagComparer::Table expected;
        for (const std::string_view name : PartsOf(kPossibleTags, ',')) expected.emplace(name, MembersOf(name));
        return expected;
    }();
    return table;
}

// `is_transparent`, together with std::equal_to<>, lets `find` take a string_view without building
// a std::string for each lookup.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Each name's bits, once asked for: sensors turn the tag name of what they touch into bits on every contact, and the
// members of a known name never change.
std::unordered_map<std::string, Tag, NameHash, std::equal_to<>>& KnownMasks() {
    static std::unordered_map<std::string, Tag, NameHash, std::equal_to<>> masks;
    return masks;
}

}  // namespace

// Ignoring wins. With Solid to check and NoPlace to ignore, Solid_NoPlace returns true and sets
// `tagMatch` to false. A tag in neither mask gives false for both.
bool TagComparer::DoTagMatch(const TagComparer& a, Tag other, bool& tagMatch) {
    const bool ignored = HasAny(other, a.ignoreTagsMask);
    tagMatch = !ignored && HasAny(other, a.checkTagsMask);
    return ignored;
}

bool TagComparer::DoTagMatch(const TagComparer& a, const TagComparer& other, bool& tagMatch) {
    return DoTagMatch(a, other.myTagsMask, tagMatch);
}

bool TagComparer::DoTagMatch(const TagComparer& a, std::string_view otherName, bool& tagMatch) {
    return DoTagMatch(a, GetMaskFromTagString(otherName), tagMatch);
}

// Here checking wins: with those same masks Solid_NoPlace returns false, and NoPlace alone returns
// true.
bool TagComparer::ShouldIgnoreCollision(const TagComparer& a, Tag other) {
    return !HasAny(other, a.checkTagsMask) && HasAny(other, a.ignoreTagsMask);
}

bool TagComparer::ShouldIgnoreCollision(const TagComparer& a, const TagComparer& other) {
    return ShouldIgnoreCollision(a, other.myTagsMask);
}

bool TagComparer::ShouldIgnoreCollision(const TagComparer& a, std::string_view otherName) {
    return ShouldIgnoreCollision(a, GetMaskFromTagString(otherName));
}

// The mask is stored only after the split has succeeded, so a name that throws is not cached and
// throws again next time. An empty name is cached as None.
Tag TagComparer::GetMaskFromTagString(std::string_view name) {
    if (const auto known = KnownMasks().find(name); known != KnownMasks().end()) return known->second;
    const std::set<Tag>* members = GetSplitTag(name);
    const Tag tags = members ? UnionOf(*members) : Tag::None;
    KnownMasks().emplace(name, tags);
    return tags;
}

// "Solid,Hazard" gives 128 | 256 = 384. Spaces are not trimmed, so "Solid, Hazard" looks up "
// Hazard" and throws.
Tag TagComparer::GetMaskFromTagList(std::string_view names) {
    Tag tags = Tag::None;
    for (const std::string_view name : PartsOf(names, ',')) tags |= GetMaskFromTagString(name);
    return tags;
}

const std::set<Tag>* TagComparer::GetSplitTag(std::string_view name) {
    if (name.empty()) return nullptr;
    if (const auto known = KnownTags().find(name); known != KnownTags().end()) return &known->second;
    Log::Error("Warning! Compound tag {} was not in PossibleTags -- rectifying", name);
    // MembersOf runs before the entry is made, so a name with an unknown part leaves the table as
    // it was.
    return &KnownTags().emplace(name, MembersOf(name)).first->second;
}

const TagComparer::Table& TagComparer::CompoundTags() { return KnownTags(); }

std::string TagComparer::NameOf(Tag tags) {
    if (tags == Tag::None) return "Untagged";
    // The table is sorted by name, so where several names have the same bits, the alphabetically
    // first is returned.
    for (const auto& [name, members] : KnownTags()) {
        if (UnionOf(members) == tags) return name;
    }
    std::string name;
    // Parts are joined from the lowest bit up: Goal | Solid becomes "Solid_Goal".
    for (int bit = 0; bit < Count(kMemberNames); ++bit) {
        if (HasAny(tags, static_cast<Tag>(1 << bit))) name.append(name.empty() ? "" : "_").append(kMemberNames[bit]);
    }
    KnownTags().emplace(name, MembersOf(name));
    return name;
}

}  // namespace tarnwick
