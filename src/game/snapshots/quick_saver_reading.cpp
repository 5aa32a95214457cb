// Reads a snapshot document into the running level. A document comes from a file or a peer, so it is read whole and
// checked before anything in the level changes.

#include <chrono>
#include <cmath>
#include <set>
#include <unordered_map>

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/blocks/level.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_metadata.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/core/background_type.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/game_xml.h"
#include "game/core/parsing.h"
#include "game/frame/mod_source.h"
#include "game/frame/modifiers.h"
#include "game/rules/room_rules.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {
namespace {

// Loads a snapshot in two stages: ReadPlan turns the XML into a Plan of placed, moved and
// destroyed pieces, and only a complete Plan is acted on. The helpers of the first stage throw a
// Refusal, which LoadSnapshotFromXmlDocument logs and answers with false. The second stage has a
// fixed order: settings of the blank level, modifiers, moved pieces, removals, and placed pieces
// last. LoadXmlSnapshotFromString adds a size check and parsing in front of the same path, while
// CheckNonDefaultModsFromXML reads the rules without applying them.
constexpr const char* kBlankLevel = "BlankLevel";
/// More elements than any level could hold: each is a piece, a change or a removal.
constexpr std::size_t kMostElements = 10000;
/// Positions beyond this many units lie outside any level.
constexpr float kFarthest = 10000;
// Compared with the absolute value, so negative scales down to -100 pass as well.
constexpr float kLargestScale = 100;
// Counted in bytes, so a name in a script of several bytes per character reaches it sooner.
constexpr std::size_t kLongestName = 1024;

/// Why a document is refused.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

float Coordinate(const pugi::xml_node& element, const char* name, float fallback, float limit) {
    const float value = GameXml::ParseAttrFloat(element, name, fallback);
    // NaN compares false with everything and would slip past the limit, hence the separate test.
    // The limit itself is allowed: with kFarthest, 10000 passes and 10001 is refused.
    if (!std::isfinite(value) || std::abs(value) > limit) {
        throw Refusal(fmt::format("{} {} is out of bounds", name, element.attribute(name).value()));
    }
    return value;
}

// Adds X, Y and Z to the prefix, so "rel" reads relX, relY and relZ. One fallback serves all
// three: 0 for positions, 1 for scales.
Vec3 Triple(const pugi::xml_node& element, const char* prefix, float fallback, float limit) {
    const std::string p(prefix);
    return {Coordinate(element, (p + "X").c_str(), fallback, limit),
            Coordinate(element, (p + "Y").c_str(), fallback, limit),
            Coordinate(element, (p + "Z").c_str(), fallback, limit)};
}

std::string Name(const pugi::xml_node& element, const char* name) {
    std::string text = GameXml::ParseAttrStr(element, name);
    if (text.size() > kLongestName || text.find('\0') != text.npos) throw Refusal(fmt::format("{} is too long", name));
    return text;
}

// A change to one of the level's own pieces. The path finds the object, and the id guards against
// a path that now leads to another piece.
struct MovedPiece {
    std::string path;
    int id = -1;
    Vec3 pos;
    float rot = 0;
    Vec3 scale{1, 1, 1};
    int damageLevel = 0;
    bool alwaysSaveDamage = false;
};

/// All that a document asks for, read before any of it is done.
struct Plan {
    // Scene ids and links are still those of the document. ReadPlan has cleared the parent and
    // main links that lead to no record.
    std::vector<SaveablePiece> records;
    std::vector<MovedPiece> moved;
    std::vector<std::string> destroyed;
};

// In the id and link fields, -1 stands for none. Whether a link leads anywhere cannot be told from
// one element, so ReadPlan checks that once all blocks are read.
SaveablePiece ReadBlock(const pugi::xml_node& element, int teleporterBlock) {
    SaveablePiece record;
    record.sceneID = GameXml::ParseAttrID(element, "sceneID", -1);
    record.blockID = GameXml::ParseAttrID(element, "blockID", -1);
    record.parentAttachmentPoint = Name(element, "parentAttachmentPoint");
    record.pos = Triple(element, "p", 0, kFarthest);
    record.rot = Coordinate(element, "rZ", 0, kFarthest);
    record.scale = Triple(element, "s", 1, kLargestScale);
    record.parentPiece = GameXml::ParseAttrID(element, "parentID", -1);
    record.mainPiece = GameXml::ParseAttrID(element, "mainID", -1);
    record.subElementName = Name(element, "subElementName");
    record.overrideName = Name(element, "overrideName");
    record.parentPath = Name(element, "parentPath");
    record.relativeAttachPosition = Triple(element, "rel", 0, kFarthest);
    record.placeableID = GameXml::ParseAttrID(element, "placeableID", -1);
    // On blocks of another kind the attribute is ignored.
    if (record.blockID == teleporterBlock) {
        record.teleporterDestinationID = GameXml::ParseAttrID(element, "teleporterDestinationID", -1);
    }
    record.clockwise = GameXml::ParseAttrInt(element, "clockwise", 0) == 1;
    // Only a painted piece has a colour of its own. Files of earlier builds wrote black for an unpainted one, which no
    // paint is, and which drew it as a black bar.
    const Color painted{Coordinate(element, "colR", 0, 1), Coordinate(element, "colG", 0, 1),
                        Coordinate(element, "colB", 0, 1), 1};
    // One channel above 0 is enough to count as painted: 0, 0, 0.2 is kept as a dark blue, while
    // 0, 0, 0 becomes kClear.
    record.customColor = painted.r > 0 || painted.g > 0 || painted.b > 0 ? painted : colors::kClear;
    record.damageLevel = GameXml::ParseAttrInt(element, "damageLevel", 0);
    return record;
}

MovedPiece ReadMoved(const pugi::xml_node& element) {
    MovedPiece moved;
    moved.path = Name(element, "path");
    moved.id = GameXml::ParseAttrID(element, "placeableID", -1);
    moved.pos = Triple(element, "p", 0, kFarthest);
    moved.rot = Coordinate(element, "rZ", 0, kFarthest);
    moved.scale = Triple(element, "s", 1, kLargestScale);
    moved.damageLevel = GameXml::ParseAttrInt(element, "damageLevel", 0);
    moved.alwaysSaveDamage = GameXml::ParseAttrBool(element, "alwaysSaveDamage", false);
    return moved;
}

/// A piece may not ride on itself, nor be a part of a part, however far round.
void RefuseCycles(const std::vector<SaveablePiece>& records, const std::unordered_map<int, std::size_t>& byScene) {
    // Walks one kind of link from one record; the member pointer selects parents or main blocks,
    // so both share this walk.
    const auto follow = [&](int start, int SaveablePiece::*link, const char* what) {
        std::set<int> visited;
        for (int id = start; id >= 0;) {
            // Meeting an id again means a loop. If block 1 has parent 2 and block 2 has parent 1,
            // the walk enters 1 and 2, comes back to 1 and throws. A block that is its own parent
            // is caught at the second step.
            if (!visited.insert(id).second) throw Refusal(fmt::format("{} of block {} form a loop", what, start));
            const auto found = byScene.find(id);
            // A link to an unknown id ends the chain and is no loop; ReadPlan clears such links
            // afterwards.
            if (found == byScene.end()) return;
            id = records[found->second].*link;
        }
    };
    for (const SaveablePiece& record : records) {
        follow(record.sceneID, &SaveablePiece::parentPiece, "parents");
        follow(record.sceneID, &SaveablePiece::mainPiece, "main blocks");
    }
}

Plan ReadPlan(const pugi::xml_node& root) {
    const auto blocks = PlaceableMetadataList::Instance();
    const int teleporterBlock =
        blocks && blocks->teleporterTemplateMetadata ? blocks->teleporterTemplateMetadata->blockSerializeIndex : -1;
    Plan plan;
    std::unordered_map<int, std::size_t> byScene;
    std::size_t elements = 0;
    for (const pugi::xml_node& child : root.children()) {
        // Counts children of unknown kinds too, so the limit bounds the whole walk and not just
        // the pieces.
        if (++elements > kMostElements) throw Refusal("it has too many elements");
        // Other elements are passed over here, such as mods, which ApplyModifiers reads.
        const std::string_view kind = child.name();
        if (kind == "block") {
            SaveablePiece record = ReadBlock(child, teleporterBlock);
            // Costs only this block. Without an id no link can lead to it, and the rest of the
            // document is still read.
            if (record.sceneID == -1) {
                Log::Error("Couldn't parse scene ID for block");
                continue;
            }
            // The index is taken before the append and so belongs to this record. A repeated id is
            // refused, because links to it would be ambiguous.
            if (!byScene.emplace(record.sceneID, plan.records.size()).second) {
                throw Refusal(fmt::format("scene ID {} is used twice", record.sceneID));
            }
            plan.records.push_back(std::move(record));
        } else if (kind == "moved") {
            plan.moved.push_back(ReadMoved(child));
        } else if (kind == "destroyed") {
            plan.destroyed.push_back(Name(child, "path"));
        }
    }
    // Runs after the loop because a block may name a parent that comes later in the document.
    RefuseCycles(plan.records, byScene);
    for (SaveablePiece& record : plan.records) {
        // A missing main block costs the link and not the piece: the record stays, as a block on
        // its own.
        if (record.mainPiece >= 0 && !byScene.contains(record.mainPiece)) {
            Log::Error("Could not find main block {} for sub-element {}", record.mainPiece, record.sceneID);
            record.mainPiece = -1;
        } else if (record.mainPiece >= 0 && record.subElementName.empty()) {
            Log::Error("Found sub-element with no subElementName");
        }
        // A missing parent is cleared without a log line.
        if (record.parentPiece >= 0 && !byScene.contains(record.parentPiece)) record.parentPiece = -1;
    }
    return plan;
}

void ApplyBlankLevelSettings(const pugi::xml_node& root, Level* level) {
    const int background = GameXml::ParseAttrInt(root, "customLevelBackground", -1);
    // Clamped before the cast, so the value stays within 1 to 16: an absent attribute, read as -1,
    // becomes 1, and 40 becomes 16. Without a level only the sounds are set.
    if (level) level->SetBackground(static_cast<BackgroundType>(std::clamp(background, 1, 16)));
    // A negative number sends no event. The ambience below follows the same rule.
    if (const int music = GameXml::ParseAttrInt(root, "customLevelMusic", -1); music >= 0) {
        GameEventManager::SendEvent(SetCustomMusicEvent(static_cast<LevelName>(music)));
    }
    if (const int ambience = GameXml::ParseAttrInt(root, "customLevelAmbience", -1); ambience >= 0) {
        GameEventManager::SendEvent(SetCustomAmbienceEvent(static_cast<LevelName>(ambience)));
    }
}

void ApplyModifiers(const pugi::xml_node& root) {
    Modifiers& modifiers = Modifiers::Instance();
    // While the lobby's modifiers are forced, a snapshot's own rules count only in a challenge.
    if (modifiers.forceLobbyModifiers && RoomRules::Instance().gameMode != GameMode::CHALLENGE) return;
    // Has to be read before the new values are written, as it is compared with the state after
    // them.
    const bool wasNonDefault = modifiers.IsNonDefault();
    ModSource mods;
    // Without a mods element a fresh ModSource is written all the same, so rules from an earlier
    // snapshot are not simply left in force.
    if (const pugi::xml_node element = root.child("mods")) mods.ReadFromXmlNode(element);
    mods.WriteToModSettings(false);
    modifiers.OnModifiersDynamicChange();
    // Sent when the rules cross between default and non-default, not when one non-default set
    // replaces another.
    if (modifiers.IsNonDefault() != wasNonDefault) GameEventManager::SendEvent(ModifiersChangedEvent(TabletRule::None));
}

// For these names ApplyMoved accepts the piece at the path even if its id differs from the
// recorded one. The match is exact, including case.
bool HasOwnIdentifier(std::string_view objectName) {
    // These parts of a level are matched by place alone.
    for (const char* name : {"Ceiling", "DeathPit", "GoalBlock", "LeftWall", "StartPlank", "RightWall"}) {
        if (objectName == name) return true;
    }
    return false;
}

// A piece that is not found, or has the wrong id, is logged and skipped. The level is already
// being changed by now, so the rest of the plan goes on.
void ApplyMoved(const MovedPiece& moved) {
    const Ref<GameObject> object = QuickSaver::GetTransformFromHierarchyPath(moved.path);
    if (!object) {
        return Log::Error("Could not restore transform for initial level placeable with hierarchy path: {}",
                          moved.path);
    }
    const Ref<Placeable> piece = object->GetComponent<Placeable>();
    if (!piece || (piece->id != moved.id && !HasOwnIdentifier(object->Name()))) {
        return Log::Error("Could not find placeable with ID {} at {}", moved.id, moved.path);
    }
    object->SetPosition(moved.pos);
    object->SetRotation(moved.rot);
    // A scale too small to see is replaced by full size. 0.05 on each axis has a length of about
    // 0.09 and becomes 1, while 0.1 on each axis, about 0.17, is kept.
    object->SetLocalScale(Length(moved.scale) < 0.1f ? Vec3(1, 1, 1) : moved.scale);
    // Collecting records the original transform, so without these three lines the next snapshot
    // would write the piece where it stood before.
    piece->originalPosition = object->Position2D();
    piece->originalRotation = object->Rotation();
    piece->originalScale = object->LocalScale();
    // In a challenge the recorded level is applied even when it is 0. Elsewhere a plain 0 leaves
    // the piece's damage alone.
    if (moved.damageLevel > 0 || moved.alwaysSaveDamage || RoomRules::Instance().gameMode == GameMode::CHALLENGE) {
        piece->SetInitialDamageLevel(moved.damageLevel, true);
    }
}

}  // namespace

bool QuickSaver::LoadSnapshotFromXmlDocument(const pugi::xml_document& document) {
    const pugi::xml_node root = document.child("scene");
    const std::string name = GameXml::ParseAttrStr(root, "levelSceneName");
    // The level comes first: a document for another level must change nothing here.
    if (!root || name != Scenes::ActiveName()) {
        Log::Error("Couldn't load snapshot: save file is for level \"{}\"", name);
        return false;
    }
    Plan plan;
    try {
        plan = ReadPlan(root);
    } catch (const std::exception& failure) {
        Log::Error("Exception while loading snapshot: {}", failure.what());
        return false;
    }

    // On other levels the background, music and ambience attributes are ignored.
    if (name == kBlankLevel) ApplyBlankLevelSettings(root, CurrentLevel().Get());
    ApplyModifiers(root);
    for (const MovedPiece& moved : plan.moved) ApplyMoved(moved);
    // Added to the paths already listed, and before the call below, which works from that list.
    for (std::string& path : plan.destroyed) initialDestroyedPaths.push_back(std::move(path));
    ClearInitialDestroyedObjects();
    // A record's parentPath may lead to an object of the level, so the level's own pieces are
    // moved and removed before anything is hung on them.
    RestoreSaveables(std::move(plan.records), false);
    return true;
}

bool QuickSaver::LoadXmlSnapshotFromString(std::string_view text) {
    const auto started = std::chrono::steady_clock::now();
    // Tested before parsing, so an overlong text costs no work. A text of exactly the limit
    // passes.
    if (text.size() > kMaxSnapshotBytes) {
        Log::Error("Could not parse XML snapshot from string: it is too long");
        return false;
    }
    const auto document = ParseSnapshotText(text);
    if (!document) return false;
    const auto parsing = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
    // The time covers the size check and parsing, not the building of the pieces.
    Log::Info("Loaded XML Snapshot from string in: {} ms", std::lrint(parsing.count()));
    return LoadSnapshotFromXmlDocument(*document);
}

bool QuickSaver::CheckNonDefaultModsFromXML(const pugi::xml_document& document) {
    const pugi::xml_node element = document.child("scene").child("mods");
    // No mods element counts as default rules.
    if (!element) return false;
    ModSource mods;
    // Reads into a local ModSource, so the rules of the running match stay as they are.
    mods.ReadFromXmlNode(element);
    return !mods.HasDefaultValues();
}

}  // namespace tarnwick
