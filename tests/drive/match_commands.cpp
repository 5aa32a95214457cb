// Sets a match up without the hub, and shows what a player would see of it. tests/e2e/match.py wraps these.

#include <pugixml.hpp>

#include "drive/drive.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/blocks/level.h"
#include "game/blocks/pickable_block.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/character/character.h"
#include "game/core/game_state.h"
#include "game/core/game_xml.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/party_pick_cursor.h"
#include "game/cursors/piece_placement_cursor.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/input/touch_controller.h"
#include "game/input/zoom_camera.h"
#include "game/match/versus_control.h"
#include "game/match/win_message.h"
#include "game/net/game_player.h"
#include "game/net/player.h"
#include "game/net/player_manager.h"
#include "game/party/score_keeper.h"
#include "game/rules/room_rules.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick::drive {
namespace {

// The height is counted from the opposite edge to the camera's: on a screen 720 high, a point at y
// 700 becomes 20. Every pixel in these answers goes through here, so they all share one
// convention.
Json PixelOf(const Camera& camera, Vec3 world) {
    const Vec3 point = camera.WorldToScreenPoint(world);
    return ToJson({point.x, Screen::Size().y - point.y});
}

// `piece` starts as null and is filled in only while an unplaced piece is held; `at` and `fits`
// exist only then, so a reader should test `piece` first. `screen` is missing while no zoom camera
// is in use.
Json DescribeBuilder(PiecePlacementCursor& cursor) {
    Json seen{{"out", cursor.Enabled()}, {"piece", nullptr}};
    if (const auto camera = ZoomCamera::currentZoomCamera; camera && camera->useCamera) {
        seen["screen"] = PixelOf(*camera->useCamera, cursor.SceneObject().Position());
    }
    seen["world"] = ToJson(cursor.SceneObject().Position2D());
    // A piece that has been placed may still be referred to by the cursor, but it counts as no
    // longer held.
    if (!cursor.heldPiece || cursor.heldPiece->placed) return seen;
    seen["piece"] = cursor.heldPiece->name;
    seen["at"] = ToJson(cursor.heldPiece->SceneObject().Position2D());
    seen["fits"] = cursor.heldPiece->CanPlace();
    return seen;
}

// The keys of the first block are present for each player. `cursor`, `pick_screen`, `book_screen`
// and those of the character are added only when the thing they describe exists, so a missing key
// means that it is not there now.
Json DescribeContestant(const GameControl& match, GamePlayer& player) {
    // The cast gives null for a match of another kind, and `placements` then reads 0.
    const auto* versus = dynamic_cast<const VersusControl*>(&match);
    Json seen{
        {"number", player.networkNumber.Get()},
        {"local", player.IsLocalPlayer() ? player.localNumber.Get() : 0},
        {"total", ScoreKeeper::Instance().GetPlayerTotal(player)},
        {"placements", versus ? versus->PlacementsLeft(player.networkNumber) : 0},
        {"picking", player.partyPickCursor && player.partyPickCursor->Enabled() && player.partyPickCursor->picking}};
    if (const auto cursor = player.cursorInstance.As<PiecePlacementCursor>()) seen["cursor"] = DescribeBuilder(*cursor);
    // The pick cursor is projected through the match's UI camera, while the book's cursor below
    // has a camera of its own. Mixing them up would give pixels that miss the cursor.
    if (const auto picker = player.partyPickCursor; picker && picker->Enabled() && match.uiCamera) {
        seen["pick_screen"] = PixelOf(*match.uiCamera, picker->SceneObject().Position());
    }
    const auto book = match.invBookInstance ? match.invBookInstance->GetCursor(player.networkNumber) : nullptr;
    if (book && book->Enabled() && book->useCamera) {
        seen["book_screen"] = PixelOf(*book->useCamera, book->SceneObject().Position());
    }
    if (const auto character = player.characterInstance) {
        // This is the character's position; the one in `cursor` belongs to the held piece.
        seen["at"] = ToJson(character->SceneObject().Position2D());
        seen["out"] = character->Enabled();
        seen["waiting"] = character->waiting;
        seen["grounded"] = character->onGround.Get();
        seen["success"] = character->success.Get();
        seen["down"] = character->dead || character->dying;
    }
    return seen;
}

// The name is looked up before any frequency is touched, so an unknown item throws and leaves the
// rules as they were.
void OfferOnly(std::string_view itemName) {
    const PlaceableMetadataList& blocks = *PlaceableMetadataList::Instance();
    const int wanted = blocks.GetIndexForPlaceable(itemName);
    if (wanted < 0) throw std::runtime_error("no such item");
    RoomRules& rules = RoomRules::Instance();
    // With four blocks and block 2 wanted, blocks 0, 1 and 3 drop to 0. Block 2 keeps its
    // frequency unless that was 0 too.
    for (int block = 0; block < blocks.AllBlockListLength(); ++block) {
        if (block != wanted) rules.SetBlockFrequency(block, 0);
    }
    // An item that an earlier rule left out comes back.
    if (rules.GetBlockFrequency(wanted) == 0) rules.SetBlockFrequency(wanted, 1);
}

// The caller has already taken the rule's name from `args`, so each branch reads on from the value
// and picks the type it needs. Most rules land in the room rules, but some go to the game state,
// the tuning or the modifiers. A name that matches no branch throws, so a misspelt rule is
// reported rather than ignored.
void SetMatchRule(const std::string& rule, Arguments& args) {
    RoomRules& rules = RoomRules::Instance();
    GameTuning& tuning = GameTuning::Instance();
    if (rule == "mode") {
        rules.gameMode = EnumFromName<GameMode>(args.Word()).value();
    } else if (rule == "level") {
        GameState::Instance().selectedLevel = EnumFromName<LevelName>(args.Word()).value();
    } else if (rule == "hot_seat") {
        GameState::Instance().usingHotSeat = args.Int();
    } else if (rule == "target") {
        rules.SetMaxScore(args.Int());
    } else if (rule == "rounds") {
        // Unlike `target`, which sets only the maximum score, this also switches the kind of
        // limit.
        rules.gameLimitType = GameLimitType::ROUNDS;
        rules.SetMaxRounds(args.Int());
    } else if (rule == "box") {
        rules.partyBoxMode = EnumFromName<PartyBoxMode>(args.Word()).value();
    } else if (rule == "double_box") {
        rules.doublePartyBox = EnumFromName<DoublePartyBox>(args.Word()).value();
    } else if (rule == "pieces") {
        rules.creativePiecesPerRound = args.Int();
    } else if (rule == "place_time") {
        rules.placeTime = args.Float();
    } else if (rule == "run_time") {
        rules.runTimerLimit = args.Int();
    } else if (rule == "fullness_limit") {
        tuning.levelFullnessScoreLimit = args.Int();
    } else if (rule == "idle_time") {
        tuning.currentLobbyAfkAutoKickTime = args.Int();
    } else if (rule == "doomsday") {
        Modifiers& mods = Modifiers::Instance();
        // One value drives both modes. The modifiers are marked as applied even when that value is
        // 0.
        mods.doomsdayMeteorsMode = mods.doomsdayLavaMode = args.Int();
        mods.modsApplied = true;
    } else if (rule == "only") {
        // Takes the rest of the line instead of one word, so an item's name may contain blanks.
        OfferOnly(args.Rest());
    } else {
        throw std::runtime_error("no such rule: " + rule);
    }
}

// RULE VALUE, on this device alone.
const Command matchRule("match-rule", [](Arguments& args, Json&) { SetMatchRule(args.Word(), args); });

// "pad" seats a player on the pad attached last, "couch" one more on the touch controller.
const Command matchSeat("match-seat", [](Arguments& args, Json&) {
    GameState& state = GameState::Instance();
    // Any word other than "pad" means the touch controller.
    const bool onPad = args.Word() == "pad";
    PlayerManager::Instance().AddPlayer(onPad ? state.controllers.at(state.controllers.size() - 1)
                                              : Ref<Controller>(state.touchController));
});

// N: local player N plays on the pad attached last, and the touch controller lets go of it.
const Command matchPad("match-pad", [](Arguments& args, Json&) {
    GameState& state = GameState::Instance();
    const int number = args.Int();
    const Ref<Player> player = PlayerManager::Instance().GetPlayer(number);
    // Thrown before any controller is changed, so a wrong number leaves the seating alone.
    if (!player) throw std::runtime_error("no such player");
    const Ref<Controller> pad = state.controllers.at(state.controllers.size() - 1);
    // The old controller lets go before the pad takes the player on. The other way round, a player
    // who is already on this pad would be added and then removed from it.
    if (player->controller) player->controller->RemovePlayer(number);
    pad->AddPlayer(number);
    player->SetUseController(pad);
});

// X Y of the level.
const Command matchPixel("match-pixel", [](Arguments& args, Json& answer) {
    const float x = args.Float();
    answer["screen"] = PixelOf(*ZoomCamera::currentZoomCamera->useCamera, {x, args.Float(), 0});
});

// Also answers without a match: the single values then read "NONE", 0, false or an empty text, and
// the lists stay empty. A scenario can therefore ask at any time and wait for a value to change.
const Command matchState("match", [](Arguments&, Json& answer) {
    const auto match = GameControl::Current();
    const auto versus = match.As<VersusControl>();
    answer["mode"] = EnumName(RoomRules::Instance().gameMode);
    answer["phase"] = match ? EnumName(match->phases.Now()) : "NONE";
    answer["round"] = match ? match->roundNumber : 0;
    // A versus match says for itself whether the run has started; any other match counts as
    // running throughout its PLAY phase.
    answer["running"] = versus ? versus->RunStarted() : match && match->phases.Now() == GamePhase::PLAY;
    answer["scoreboard"] = match && match->scoreboard;
    answer["paused"] = GameState::Instance().paused;
    answer["winner"] = match && match->winner ? match->winner->networkNumber.Get() : 0;
    answer["turn"] = versus && versus->turnText ? versus->turnText->text : "";
    answer["banner"] = false;
    // The flag adds up over all the banners: one visible banner makes it true, and later ones that
    // are hidden cannot clear it.
    for (const auto& banner : GameObject::FindAllOfType<WinMessage>())
        answer["banner"] = answer["banner"] || banner->Visible();
    // Set before the return below, so that the three lists exist even without a match.
    answer["players"] = answer["items"] = answer["pieces"] = Json::array();
    if (!match) return;

    for (const auto& player : match->Players()) answer["players"].push_back(DescribeContestant(*match, *player));
    for (const auto& item : GameObject::FindAllOfType<PickableBlock>()) {
        if (item->NetID() == 0) continue;  // one of the book's
        answer["items"].push_back({{"name", item->placeablePrefab->name},
                                   {"screen", PixelOf(*match->uiCamera, item->SceneObject().Position())},
                                   {"voted", item->isTwitchItem && item->twitchLogo && item->twitchLogo->IsEnabled()}});
    }
    for (const auto& piece : match->placedBlocks) {
        // Pieces with player number 0 are left out, so `by` is never 0 in the answer.
        if (!piece || piece->placedByPlayerNumber == 0 || piece->markedForDestruction) continue;
        // `at` is the piece's original position, so it stays the same for a piece that has moved
        // since.
        answer["pieces"].push_back(
            {{"name", piece->name}, {"by", piece->placedByPlayerNumber}, {"at", ToJson(piece->originalPosition)}});
    }
});

// PATH: the snapshot that the next level of the session is built from, as a hub's portal would give it.
const Command matchSnapshot("match-snapshot", [](Arguments& args, Json&) {
    // The path is the rest of the line and may contain blanks. The document is checked before the
    // stored text is replaced, so a failed load keeps the earlier snapshot.
    const auto document = QuickSaver::TryLoadSnapshotXMLFromPath(args.Rest());
    if (!document) throw std::runtime_error("not a snapshot");
    QuickSaver::levelPortalXml = GameXml::GetXmlStringFromDoc(*document);
});

// NAME: saves what stands in the level, as the save screen does. Answers `path`.
const Command matchSave("match-save", [](Arguments& args, Json& answer) {
    const auto match = GameControl::Current();
    // No match and a match without a saver both end in the same error below.
    const auto store = match ? match->GetComponent<QuickSaver>() : nullptr;
    if (!store) throw std::runtime_error("no level");
    std::string saved;
    // `saved` is a local captured by reference and read right after this call, so the callback has
    // to run before DoLocalSave returns. The callback's first argument is ignored; an empty path
    // is what counts as a failure.
    store->DoLocalSave(args.Rest(), LevelTypes::Versus, false, [&](bool, const std::string& path) { saved = path; });
    if (saved.empty()) throw std::runtime_error("not saved");
    answer["path"] = saved;
});

}  // namespace
}  // namespace tarnwick::drive
