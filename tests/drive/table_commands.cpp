// The block table for scenarios, and a sheet on which every item shows what it does.

#include <pugixml.hpp>

#include "content/items/item_table.h"
#include "drive/drive.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "game/blocks/active_block.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/doomsday_lava.h"
#include "game/blocks/doomsday_meteor.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/blocks/pressure_trigger_spikes.h"
#include "game/core/enum_names.h"
#include "game/core/events/match_events.h"
#include "game/core/game_xml.h"
#include "game/input/camera_distance.h"
#include "game/match/game_control.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick::drive {
namespace {

constexpr int kColumns = 8;
const Vec2 kCell{6.5f, 6.5f};

/// Every item at work, with the reach that its guides show. Bombs are held, or they would be gone.
void BuildItemSheet() {
    GameObject& eye = GameObject::Create("Sheet Camera");
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.backgroundColor = Color::Hex(0x9fc3c9);
    const auto items = AllItems();
    const int rows = (static_cast<int>(items.size()) + kColumns - 1) / kColumns;
    camera.orthographicSize = std::max(rows * kCell.y, kColumns * kCell.x * 9 / 16) / 2 + 1;
    eye.SetPosition(Vec3((kColumns - 1) * kCell.x / 2, -(rows - 1) * kCell.y / 2 + 0.5f, -kCameraDistance));

    int index = 0;
    for (const auto& item : items) {
        const Vec2 at{(index % kColumns) * kCell.x, -(index / kColumns) * kCell.y};
        ++index;
        Placeable& piece = item->InstantiateFromPrototype();
        piece.SceneObject().SetPosition(WithZ(at + piece.placementOffset));
    }
}

bool GoesOff(const Placeable& piece) {
    return piece.category == PieceCategory::BOMB || piece.category == PieceCategory::SPECIAL;
}

const Setup sheetScene([] { Scenes::Register("ItemSheet", BuildItemSheet); });

// Starts a run on the sheet, and shows the guides of everything there.
const Command sheetRun("sheet-run", [](Arguments&, Json&) {
    for (const auto& piece : std::vector(Placeable::allPlaceables)) {
        if (piece->isSubElement) continue;
        if (GoesOff(*piece)) {
            piece->SetPickedUp(true);
            piece->EnablePlacement(true);
        } else {
            piece->Place(1, false, true);
        }
    }
    RunFrames(2);
    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
    for (const auto& piece : Placeable::allPlaceables) {
        if (const auto block = piece.As<ActiveBlock>(); block && block->placed) block->SetActive(true);
    }
    RunFrames(2);
    for (const auto& piece : Placeable::allPlaceables) {
        for (const auto& guide : piece->placementGuides) guide->SetEnabled(true);
    }
});

// Somebody steps on every spike plate.
const Command sheetTread("sheet-tread", [](Arguments&, Json&) {
    for (const auto& spikes : GameObject::FindAllOfType<PressureTriggerSpikes>())
        spikes->animator->SetBool("Triggered", true);
});

// The doomsday over the sheet: lava rising along its bottom, and meteors of every size.
const Command sheetDoomsday("sheet-doomsday", [](Arguments&, Json&) {
    auto& lava = *Instantiate(Templates::Get("Doomsday Lava")).GetComponent<DoomsdayLava>();
    const Camera& eye = *GameObject::Find("/Sheet Camera")->GetComponent<Camera>();
    const Vec3 low = eye.ViewportToWorldPoint({0, 0, kCameraDistance});
    const Vec3 high = eye.ViewportToWorldPoint({1, 1, kCameraDistance});
    const Rect sheet{XY(low), XY(high)};
    lava.levelSize = {sheet.Width() + 8, 10};
    lava.lavaStart = lava.lavaEnd = {sheet.min.x - 4, sheet.min.y + 0.6f};
    lava.Initialize();
    for (int size = 1; size <= 5; ++size) {
        const Vec2 at{Lerp(sheet.min.x, sheet.max.x, size / 6.0f), sheet.min.y + 4};
        GameObject& meteor = Instantiate(Templates::Get("Doomsday Meteor"), WithZ(at), 135);
        const float scale = 1 + (size - 1) * 0.6f;
        meteor.SetLocalScale(Vec3(scale, scale, 1));
        auto& falling = *meteor.GetComponent<DoomsdayMeteor>();
        falling.size = static_cast<DoomsdayMeteor::MeteorSizes>(size);
        falling.speed = 1;
        falling.yMin = sheet.min.y - 10;
    }
});

/// The cells that a prototype's footprint covers, from its origin.
Rect FootprintCells(const Placeable& item) {
    Rect cells = Rect::FromCenter({}, {1, 1});
    bool first = true;
    for (const auto& box : item.GetComponentsInChildren<BoxCollider>(Search::IncludeInactive)) {
        if (box->SceneObject().Name() != "Footprint") continue;
        const Vec2 middle = box->SceneObject().Position2D() - item.SceneObject().Position2D() + box->Offset();
        const Rect area = Rect::FromCenter(middle, box->Size());
        if (first) {
            cells = area;
        } else {
            cells.Encapsulate(area);
        }
        first = false;
    }
    // Footprints keep a little inside their cells, and some cover only a strip of them.
    const Vec2 size(CeilToInt(cells.Width() - 0.05f), CeilToInt(cells.Height() - 0.05f));
    return Rect::FromCenter(cells.Center(), size);
}

// Every entry of the block table, in block order: its name, its cells and the middle of its lower left one from its
// origin, the offset of its origin from the grid, whether it goes once it has done its work, and
// whether it must rest on something.
const Command tableItems("table-items", [](Arguments&, Json& answer) {
    answer["items"] = Json::array();
    for (const auto& item : AllItems()) {
        const auto checks = item->GetComponentsInChildren<CheckColliding>(Search::IncludeInactive);
        const bool rests = std::ranges::any_of(checks, [](const auto& check) { return check->IsSupportProbe(); });
        const Rect cells = FootprintCells(*item);
        answer["items"].push_back({{"name", item->name},
                                   {"cells", ToJson(cells.Size())},
                                   {"corner", ToJson(cells.min + 0.5f)},
                                   {"offset", ToJson(item->placementOffset)},
                                   {"goes", GoesOff(*item)},
                                   {"rests", rests}});
    }
});

// On the host: the match moves on to PLAY or back to PLACE.
const Command tablePhase("table-phase", [](Arguments& args, Json&) {
    const auto match = GameControl::Current();
    if (!match || !match->HasAuthority()) throw std::runtime_error("no match to steer here");
    match->phases.GoTo(EnumFromName<GamePhase>(args.Word()).value());
});

// On each machine, as a run that starts again does.
const Command tableReset("table-reset", [](Arguments&, Json&) { GameEventManager::SendEvent(LevelResetEvent()); });

Json StandingPieces() {
    Json pieces = Json::array();
    for (const auto& piece : Placeable::allPlaceables) {
        if (piece->isSubElement || piece->isSetPiece || !piece->placed || piece->markedForDestruction) {
            continue;
        }
        const Vec2 at = piece->SceneObject().Position2D();
        pieces.push_back({piece->name, std::round(at.x * 10) / 10, std::round(at.y * 10) / 10});
    }
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

const Command tableStanding("table-standing", [](Arguments&, Json& answer) { answer["pieces"] = StandingPieces(); });

/// Clearing and loading start the pieces' numbers again from those of the pieces that they make, but a match remembers
/// the numbers of pieces destroyed earlier, and would destroy a new piece that took one of them. This keeps numbers
/// going.
class NumbersGoOn {
public:
    NumbersGoOn() {
        GameObject& probe = Instantiate(Templates::Get("Crate"));
        next = probe.GetComponent<Placeable>()->id;
        DestroyImmediate(probe);
    }
    NumbersGoOn(const NumbersGoOn&) = delete;
    NumbersGoOn& operator=(const NumbersGoOn&) = delete;
    ~NumbersGoOn() { Placeable::SetInitialSequenceID(next); }

private:
    int next = 0;
};

// This machine's level loses what players placed.
const Command tableClear("table-clear", [](Arguments&, Json&) {
    const auto saver = GameObject::FindFirstOfType<QuickSaver>();
    if (!saver) throw std::runtime_error("no snapshots here");
    const NumbersGoOn numbers;
    saver->QuickClear(false);
});

// This machine's level goes into a snapshot, is cleared, and comes back from it.
const Command tableSnapshot("table-snapshot", [](Arguments&, Json& answer) {
    const auto saver = GameObject::FindFirstOfType<QuickSaver>();
    if (!saver) throw std::runtime_error("no snapshots here");
    answer["before"] = StandingPieces();
    const NumbersGoOn numbers;
    const std::string xml = GameXml::GetXmlStringFromDoc(*saver->GetCurrentXmlSnapshot(false));
    saver->QuickClear(false);
    RunFrames(2);
    answer["cleared"] = StandingPieces();
    answer["loaded"] = saver->LoadXmlSnapshotFromString(xml);
    RunFrames(10);
    answer["after"] = StandingPieces();
});

}  // namespace
}  // namespace tarnwick::drive
