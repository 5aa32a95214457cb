#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace tarnwick {

/// What a collider is to those who touch it: a set of bits.
enum class Tag : int {
    None = 0,
    Untagged = 1 << 0,
    Respawn = 1 << 1,
    Finish = 1 << 2,
    EditorOnly = 1 << 3,
    MainCamera = 1 << 4,
    Player = 1 << 5,
    GameController = 1 << 6,
    Solid = 1 << 7,
    Hazard = 1 << 8,
    Goal = 1 << 9,
    NoPlace = 1 << 10,
    /// With Solid: can be stood on, but not slid along.
    NotWall = 1 << 11,
    CameraBoundary = 1 << 12,
    SolidNotWall = 1 << 13,
    PlacementIndicator = 1 << 14,
    Attachment = 1 << 15,
    /// With Player: a character's body, as against its sensors.
    Body = 1 << 16,
    AttachedPiece = 1 << 17,
    NoAttach = 1 << 18,
    Deathpit = 1 << 19,
    OneWay = 1 << 20,
    Attachable = 1 << 21,
    /// Only pieces with this tag are kept out of StartProtection.
    Start = 1 << 22,
    NoPhysicModifier = 1 << 23,
    StartProtection = 1 << 24,
    BlockProjectiles = 1 << 25,
    SpecialButton = 1 << 26,
};

constexpr Tag operator|(Tag a, Tag b) { return static_cast<Tag>(static_cast<int>(a) | static_cast<int>(b)); }
constexpr Tag operator&(Tag a, Tag b) { return static_cast<Tag>(static_cast<int>(a) & static_cast<int>(b)); }
constexpr Tag& operator|=(Tag& a, Tag b) { return a = a | b; }
constexpr bool HasAny(Tag tags, Tag wanted) { return (tags & wanted) != Tag::None; }

/// Decides for a contact sensor which of the things it touches count, and turns tag names into bits. A name is one
/// member's, or several joined by "_"; one with an unknown part throws.
class TagComparer {
public:
    using Tag = tarnwick::Tag;
    using Table = std::map<std::string, std::set<Tag>, std::less<>>;

    Tag myTagsMask = Tag::None;
    Tag checkTagsMask = Tag::None;
    Tag ignoreTagsMask = Tag::None;

    void Initialize(Tag mine, Tag check, Tag ignore) { *this = {mine, check, ignore}; }

    /// True when the contact is to be ignored. What is in both masks is ignored.
    static bool DoTagMatch(const TagComparer& a, Tag other, bool& tagMatch);
    static bool DoTagMatch(const TagComparer& a, const TagComparer& other, bool& tagMatch);
    static bool DoTagMatch(const TagComparer& a, std::string_view otherName, bool& tagMatch);

    /// What is in both masks is not ignored.
    static bool ShouldIgnoreCollision(const TagComparer& a, Tag other);
    static bool ShouldIgnoreCollision(const TagComparer& a, const TagComparer& other);
    static bool ShouldIgnoreCollision(const TagComparer& a, std::string_view otherName);

    static Tag GetMaskFromTagString(std::string_view name);
    /// Names separated by commas alone.
    static Tag GetMaskFromTagList(std::string_view names);
    /// Null for an empty name.
    static const std::set<Tag>* GetSplitTag(std::string_view name);
    static const Table& CompoundTags();
    /// The name of a set of tags, which from then on counts as an expected one.
    static std::string NameOf(Tag tags);
};

}  // namespace tarnwick
