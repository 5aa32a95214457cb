// Writes what stands in the level as a snapshot document.

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/blocks/background_library.h"
#include "game/blocks/level.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_metadata.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/blocks/teleporter.h"
#include "game/core/game_xml.h"
#include "game/frame/mod_source.h"
#include "game/frame/modifiers.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {
namespace {

// Only in a scene of this name does the document carry the custom background, music and ambience;
// other scenes leave those attributes out.
constexpr const char* kBlankLevelSceneName = "BlankLevel";

/// Euler angles of the files run from 0 to below 360.
float FileAngle(float degrees) {
    // fmod keeps the sign of its first argument, so a negative remainder needs one more full turn:
    // -90 stays -90 and becomes 270, while 725 becomes 5 at once.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

// Blocks and moved pieces share these nine attributes. Depth and the turns about x and y are
// written as 0 whatever the piece has, while the scale keeps all three axes.
void AddTransform(pugi::xml_node element, const SaveablePiece& record) {
    GameXml::AddAttribute(element, "pX", record.pos.x);
    GameXml::AddAttribute(element, "pY", record.pos.y);
    GameXml::AddAttribute(element, "pZ", 0.0f);
    GameXml::AddAttribute(element, "rX", 0.0f);
    GameXml::AddAttribute(element, "rY", 0.0f);
    GameXml::AddAttribute(element, "rZ", FileAngle(record.rot));
    GameXml::AddAttribute(element, "sX", record.scale.x);
    GameXml::AddAttribute(element, "sY", record.scale.y);
    GameXml::AddAttribute(element, "sZ", record.scale.z);
}

// Gives -1 when the list or its teleporter template is absent, so that no piece with an index of 0
// or more is then taken for a teleporter.
int TeleporterBlockNumber() {
    const auto blocks = PlaceableMetadataList::Instance();
    return blocks && blocks->teleporterTemplateMetadata ? blocks->teleporterTemplateMetadata->blockSerializeIndex : -1;
}

// Needs the whole set of records besides the piece's own, for a teleporter's destination is stored
// as another record's sceneID.
void WriteBlock(pugi::xml_node root, const SaveablePiece& record, const QuickSaver::Records& records) {
    pugi::xml_node block = root.append_child("block");
    GameXml::AddAttribute(block, "sceneID", record.sceneID);
    GameXml::AddAttribute(block, "blockID", record.blockID);
    AddTransform(block, record);
    // A negative parentPiece means no parent, while 0 is written like any other. The attachment
    // point goes only beside a parentID.
    if (record.parentPiece >= 0) {
        GameXml::AddAttribute(block, "parentID", record.parentPiece);
        if (!record.parentAttachmentPoint.empty()) {
            GameXml::AddAttribute(block, "parentAttachmentPoint", record.parentAttachmentPoint);
        }
    }
    if (record.mainPiece >= 0) {
        GameXml::AddAttribute(block, "mainID", record.mainPiece);
        GameXml::AddAttribute(block, "subElementName", record.subElementName);
    }
    if (!record.parentPath.empty()) {
        GameXml::AddAttribute(block, "parentPath", record.parentPath);
        GameXml::AddAttribute(block, "relX", record.relativeAttachPosition.x);
        GameXml::AddAttribute(block, "relY", record.relativeAttachPosition.y);
        GameXml::AddAttribute(block, "relZ", record.relativeAttachPosition.z);
    }
    if (!record.overrideName.empty()) GameXml::AddAttribute(block, "overrideName", record.overrideName);
    GameXml::AddAttribute(block, "placeableID", record.placeableID);

    const Placeable& piece = *record.placeable;
    if (record.blockID == TeleporterBlockNumber()) {
        if (const auto teleporter = piece.GetComponent<Teleporter>(); teleporter && teleporter->destination) {
            // The destination is a live reference, which a file cannot hold, so the record of the
            // same piece is looked up. When no record matches, the block gets no
            // teleporterDestinationID.
            for (const SaveablePiece& other : records) {
                if (other.placeable.Get() == teleporter->destination.Get()) {
                    GameXml::AddAttribute(block, "teleporterDestinationID", other.sceneID);
                    break;
                }
            }
        }
    }
    // Clockwise gives 1, the other direction 0, and a piece without a direction gets no attribute,
    // so a missing one differs from 0.
    if (const auto direction = piece.RotationDirection(); direction != RotationDirections::None) {
        GameXml::AddAttribute(block, "clockwise", direction == RotationDirections::Clockwise ? 1 : 0);
    }
    // An alpha of 0 counts as no custom colour. The alpha itself is not written.
    if (piece.canSetCustomColor && piece.customColor.a > 0) {
        GameXml::AddAttribute(block, "colR", piece.customColor.r);
        GameXml::AddAttribute(block, "colG", piece.customColor.g);
        GameXml::AddAttribute(block, "colB", piece.customColor.b);
    }
    // Undamaged pieces go without both attributes unless alwaysSaveDamage is set, which writes a
    // damageLevel of 0 too.
    if (record.damageLevel > 0 || record.alwaysSaveDamage) {
        GameXml::AddAttribute(block, "damageLevel", record.damageLevel);
        GameXml::AddAttribute(block, "alwaysSaveDamage", record.alwaysSaveDamage);
    }
}

}  // namespace

// Turns each record into a moved element, a block element or nothing, and adds the destroyed
// elements after them. The caller owns the returned document; nothing is written to disk here.
std::unique_ptr<pugi::xml_document> QuickSaver::GetCurrentXmlSnapshot(bool omitModifiers) const {
    const Records records = GetSaveablesFromMetadata(GameObject::FindAllOfType<PlaceableMetadata>());
    const Ref<Level> level = CurrentLevel();
    const std::string& sceneName = Scenes::ActiveName();

    auto document = std::make_unique<pugi::xml_document>();
    pugi::xml_node root = document->append_child("scene");
    GameXml::AddAttribute(root, "levelSceneName", sceneName);
    GameXml::AddAttribute(root, "saveFormatVersion", "1");
    if (sceneName == kBlankLevelSceneName && level) {
        if (level->currentCustomBackground) {
            GameXml::AddAttribute(root, "customLevelBackground",
                                  static_cast<int>(level->currentCustomBackground->background));
        }
        GameXml::AddAttribute(root, "customLevelMusic", static_cast<int>(level->currentCustomMusic));
        GameXml::AddAttribute(root, "customLevelAmbience", static_cast<int>(level->currentCustomAmbience));
    }
    if (Modifiers::Instance().ModsApplied() && !omitModifiers) {
        ModSource mods;
        mods.ReadFromModSettings();
        mods.WriteToXmlNode(root.append_child("mods"));
        Log::Error("存mods");
    }

    const auto blocks = PlaceableMetadataList::Instance();
    for (const SaveablePiece& record : records) {
        const Placeable& piece = *record.placeable;
        // Pieces that are not saveable or belong to the level geometry are stored only as a
        // difference from their initial record. One with the same transform, damage 0 and no
        // alwaysSaveDamage adds nothing, and one without an initial record cannot be compared and
        // is skipped.
        if (!piece.isSaveable || (record.metadata && record.metadata->isLevelGeometry)) {
            const SaveablePiece* initial = InitialRecordOf(record.placeable);
            if (!initial) continue;
            if (!TransformChanged(*initial, record) && record.damageLevel <= 0 && !record.alwaysSaveDamage) continue;
            pugi::xml_node moved = root.append_child("moved");
            GameXml::AddAttribute(moved, "placeableID", record.placeableID);
            GameXml::AddAttribute(moved, "path", GetHierarchyPath(piece.SceneObject(), true));
            AddTransform(moved, record);
            if (record.damageLevel > 0 || record.alwaysSaveDamage)
                GameXml::AddAttribute(moved, "damageLevel", record.damageLevel);
        } else if (blocks && blocks->GetTemplateForPlaceableIndex(record.blockID)) {
            WriteBlock(root, record, records);
        } else {
            Log::Info("Couldn't find prefab for index {}", record.blockID);
        }
    }
    for (const std::string& path : initialDestroyedPaths)
        GameXml::AddAttribute(root.append_child("destroyed"), "path", path);
    // A level's own piece that has broken for good in a party stands on in the scene, parked, but has no record; the
    // map would bring it back whole.
    for (const SaveablePiece& initial : initialLevelPlaceables) {
        const Ref<Placeable> piece = initial.placeable;
        // With a destroyedDamageLevel of 3, a piece at damage 2 is passed over and one at 3 goes
        // on. An empty reference is skipped before its fields are read.
        if (!piece || piece->markedForDestruction || !piece->alwaysSaveDamage ||
            piece->damageLevel < piece->destroyedDamageLevel) {
            continue;
        }
        // A piece with a record has had its turn in the loop above; naming it as destroyed too
        // would make the document say two things about it.
        const bool recorded = std::any_of(records.begin(), records.end(),
                                          [&](const SaveablePiece& record) { return record.placeable == piece; });
        if (!recorded) {
            GameXml::AddAttribute(root.append_child("destroyed"), "path", GetHierarchyPath(piece->SceneObject(), true));
        }
    }
    return document;
}

}  // namespace tarnwick
