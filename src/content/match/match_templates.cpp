/*
 * Builds the templates of the match controllers and their status displays, and readies a level's
 * scene to make one of them. Each controller's builder adds its own component and hands it to
 * EquipMatch, which makes the UI camera and the shared parts and sets default times; only then can
 * the builder hang more on match.uiCamera or replace a time. Templates are found by name, so the
 * names registered here must match those that AddMatchToScene and the builders look up.
 */
#include "content/match/match_templates.h"

#include "content/animals/character_template.h"
#include "content/cameras/game_camera.h"
#include "content/cameras/ui_camera.h"
#include "content/screens/kit.h"
#include "content/screens/mods_display.h"
#include "engine/render/camera.h"
#include "game/blocks/graphpaper.h"
#include "game/blocks/level.h"
#include "game/cursors/cursor_templates.h"
#include "game/match/challenge_control.h"
#include "game/match/coin_status_display.h"
#include "game/match/create_game_control.h"
#include "game/match/free_play_control.h"
#include "game/match/freeplay_full_message.h"
#include "game/match/lives_display_controller.h"
#include "game/match/player_status_display.h"
#include "game/match/run_timer.h"
#include "game/match/versus_control.h"
#include "game/snapshots/quick_saver.h"
#include "game/tablet/pause_fade.h"

namespace tarnwick {
namespace {

// Hangs on the controller's root with a canvas of its own, not on the HUD; the text starts 90
// below the top left corner and grows downwards from there.
Text& AddDebugText(GameObject& root) {
    GameObject& view = root.AddChild("Debug View");
    AddScreenCanvas(view);
    Text& text =
        kit::Outlined(kit::Value(view, "Lines", kit::kSmallText, Placement::Corner({0, 1}, {12, -90}, {900, 500})));
    text.alignment = {0, 1};
    return text;
}

/// How full the level is, at the top beside the middle: the placing clock and its dial take the middle itself.
void AddFullnessMeter(GameObject& hud) {
    GameObject& meter = hud.AddChild("Fullness Meter");
    AddScreenCanvas(meter);
    auto& message = meter.AddComponent<FreeplayFullMessage>();
    GameObject& holder = AddRect(meter, "Texts", Placement::At(align::kTop, {300, -36}, {420, 56}));
    message.textHolder = holder;
    // The label is right-aligned and the number left-aligned, so the two keep together in the
    // middle however long the translation is.
    message.messageText = kit::Outlined(
        kit::Label(holder, "FreePlay/LevelFullness", 30, Placement::Corner({0, 0.5f}, {0, 0}, {280, 48})));
    message.messageText->alignment = align::kRight;
    // The shadow is a text of its own, 2 to the right of the number and 3 below it (-8 against
    // -10, -3 against 0), so both must be given the same percentage.
    message.percentShadow = kit::Value(holder, "Shadow", 34, Placement::Corner({1, 0.5f}, {-8, -3}, {120, 48}));
    message.percentShadow->color = kit::kPlum;
    message.percentText =
        kit::Outlined(kit::Value(holder, "Percent", 34, Placement::Corner({1, 0.5f}, {-10, 0}, {120, 48})));
    for (const auto& text : {message.percentShadow, message.percentText}) text->alignment = align::kLeft;
}

/// What the controller of every mode has.
void EquipMatch(GameControl& match) {
    GameObject& root = match.SceneObject();
    root.AddComponent<QuickSaver>();
    // Has to come before the HUD parts, which hang on the camera's object; the builders reach it
    // again through match.uiCamera.
    match.uiCamera = AddUiCamera(root);
    GameObject& hud = match.uiCamera->SceneObject();
    match.pauseFade = Instantiate<PauseFade>(Templates::Get("PauseFade"), hud);
    Instantiate(Templates::Get("NoItemsSelected"), hud);
    match.debugText = AddDebugText(root);
    AddFullnessMeter(hud);

    // From here on templates are only stored, for the controller to instantiate later, unlike the
    // pause fade above, which is made along with it.
    match.characterPrefab = Templates::Get(kCharacterTemplate);
    match.cursorPrefab = Templates::Get(kPlacementCursorTemplate);
    match.inventoryBookPrefab = Templates::Get("InventoryBook");
    match.netSurrogatePrefab = Templates::Get("NetworkSurrogate");
    match.unLockBoxPrefab = Templates::Find("UnLockBox");
    match.modsDisplayControllerPrefab = Template("Modifiers", [](GameObject& holder) { AddModsDisplay(holder); });

    // Defaults, which a builder replaces after calling EquipMatch: a challenge cuts startDelay
    // from 2 to 1 and danceTime from 2 to 1.5. Set before the call, such a value would be lost.
    match.startDelay = 2;
    match.danceTime = 2;
    match.winTime = 6;
}

void BuildVersusControl(GameObject& root) {
    auto& match = root.AddComponent<VersusControl>();
    EquipMatch(match);
    GameObject& hud = match.uiCamera->SceneObject();
    // The lives and the run timer are made with the controller, as children of its HUD; the
    // messages, clock and boards below are kept as templates.
    match.livesDisplayController = Instantiate<LivesDisplayController>(Templates::Get("LivesDisplayController"), hud);
    match.runTimer = Instantiate<RunTimer>(Templates::Get("RunTimer"), hud);

    match.partyBoxPrefab = Templates::Get("PartyBox");
    match.graphScoreBoardPrefab = Templates::Get("GraphScoreBoard");
    match.scorecardPopupPrefab = Templates::Get("ScorecardPopupMessage");
    match.readyMessagePrefab = Templates::Get("ReadyMessage");
    match.suddenDeathMessagePrefab = Templates::Get("SuddenDeathMessage");
    match.placementEndingMessagePrefab = Templates::Get("PlacementEndingMessage");
    match.lastTurnMessagePrefab = Templates::Get("LastTurnMessage");
    match.winMessagePrefab = Templates::Get("WinMessage");
    match.digitalClockPrefab = Templates::Get("DigitalClock");
    match.suicideNotePrefab = Templates::Get("SuicideNote");

    // In the top left corner, clear of the clock and the hints, for players who take turns at one controller.
    GameObject& turn = hud.AddChild("Turn");
    AddScreenCanvas(turn);
    match.turnText = kit::Outlined(kit::Value(turn, "Whose", 32, Placement::Corner({0, 1}, {28, -22}, {560, 48})));
    match.turnText->alignment = align::kLeft;

    match.waitTime = 1.5f;
    match.showScoreTime = 3;
    match.turnMessageTime = 2;
    match.spectatorVerticalOffset = -0.44f;  // the spots lie on the ground, and an animal's origin above it
}

void BuildChallengeControl(GameObject& root) {
    auto& match = root.AddComponent<ChallengeControl>();
    EquipMatch(match);
    match.digitalClockPrefab = Templates::Get("DigitalClock");
    match.readyMessagePrefab = Templates::Get("ReadyMessage");
    match.scoreboardPrefab = Templates::Get("ChallengeScoreboardV2");
    match.countDownStartPrefab = Templates::Get("countDownStart");
    match.statusDisplayPrefab = Templates::Get("PlayerStatusDisplay");
    match.coinDisplayPrefab = Templates::Get("CoinStatusDisplay");
    match.retryMessagePrefab = Templates::Get("SuicideNote");
    match.cameraResetSpeed = 40;
    match.cameraResetZoomSpeed = 20;
    match.onlineCountdownTime = 3;
    match.hostResyncInterval = 1;
    match.danceTime = 1.5f;
    match.startDelay = 1;
}

void BuildCoinStatusDisplay(GameObject& root) {
    auto& display = root.AddComponent<CoinStatusDisplay>();
    display.iconCanvas = AddScreenCanvas(root);
    // Replaces the mode AddScreenCanvas gave. The status slots do the same, so the coin and the
    // slots it stands beside are laid out on the same kind of canvas.
    display.iconCanvas->mode = Canvas::Mode::Camera;
    display.canvasGroup = root.AddComponent<CanvasGroup>();
    // Beside the last of the status slots.
    GameObject& cell = AddRect(root, "Coins", Placement::Corner({0, 1}, {120 + 68 * kLobbySlots + 12, -16}, {60, 60}));
    display.coin = AddImage(cell, "Coin", "party/board#coin", Placement::Fill());
    display.checkmark = kit::Icon(cell, "check", Placement::Corner({1, 0}, {6, -6}, {30, 30}), kit::kTeal);
}

void BuildFreePlayControl(GameObject& root) {
    auto& match = root.AddComponent<FreePlayControl>();
    EquipMatch(match);
    match.startPhase = GamePhase::PLACE;
    match.startDelay = 1;
}

void BuildPlayerStatusDisplay(GameObject& root) {
    // Slots start 120 from the left and step by 68, this size and a gap of 8: 120, 188, 256.
    // BuildCoinStatusDisplay has the 68 written out, so a new size or gap must be carried over
    // there.
    constexpr float kSlotSize = 60;
    auto& display = root.AddComponent<PlayerStatusDisplay>();
    display.iconCanvas = AddScreenCanvas(root);
    display.iconCanvas->mode = Canvas::Mode::Camera;
    display.canvasGroup = root.AddComponent<CanvasGroup>();
    for (int i = 0; i < kLobbySlots; ++i) {
        const Vec2 offset{120 + (kSlotSize + 8) * static_cast<float>(i), -16};
        GameObject& cell = AddRect(root, "Slot", Placement::Corner({0, 1}, offset, {kSlotSize, kSlotSize}));
        // One place for both icons, so a slot should show the check or the refresh sign, not both.
        const Placement badge = Placement::Corner({1, 0}, {6, -6}, {30, 30});
        auto& slot = cell.AddComponent<StatusSlot>();
        slot.playerImage = AddImage(cell, "Animal", {});
        slot.successImage = kit::Icon(cell, "check", badge, kit::kTeal);
        slot.retryImage = kit::Icon(cell, "refresh", badge, kit::kYellow);
        display.slots.push_back(slot);
    }
    // Has to follow the loop, since only slots already in the list can be hidden.
    display.HideAllSlots();
}

}  // namespace

void RegisterMatchTemplates() {
    Templates::Register("VersusControl", BuildVersusControl);
    Templates::Register("FreePlayControl", BuildFreePlayControl);
    Templates::Register("PlayerStatusDisplay", BuildPlayerStatusDisplay);
    Templates::Register("CoinStatusDisplay", BuildCoinStatusDisplay);
    Templates::Register("ChallengeController", BuildChallengeControl);
}

void AddMatchToScene(Level& level) {
    AddGameCamera(level.GetCameraBounds());
    auto& creator = GameObject::Create("Match Creator").AddComponent<CreateGameControl>();
    creator.levelLayout = level;
    // Inactive objects count too, so graph paper that is switched off in the level is still found.
    creator.graphPaper = GameObject::FindFirstOfType<Graphpaper>(Search::IncludeInactive);
    // Creative and party play share one controller template, so a change to BuildVersusControl
    // reaches both modes.
    creator.gameModePrefabs[GameMode::CREATIVE] = Templates::Get("VersusControl");
    creator.gameModePrefabs[GameMode::PARTY] = Templates::Get("VersusControl");
    creator.gameModePrefabs[GameMode::CHALLENGE] = Templates::Get("ChallengeController");
    creator.gameModePrefabs[GameMode::FREEPLAY] = Templates::Get("FreePlayControl");
}

}  // namespace tarnwick
