#include "game/core/game_state.h"
#include "sdk/outside_links.h"

#include <fmt/chrono.h>

#include "engine/audio/audio.h"
#include "engine/input/pad.h"
#include "engine/net/net_objects.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "game/blocks/placeable.h"
#include "game/browser/open_url_wrapper.h"
#include "game/character/character.h"
#include "game/character/time_controller.h"
#include "game/core/debug_switches.h"
#include "game/core/sound_engine_suspender.h"
#include "game/debug/debugger.h"
#include "game/debug/group_debug_print.h"
#include "game/debug/on_screen_log.h"
#include "game/frame/version.h"
#include "game/input/cheat_listener.h"
#include "game/input/control_tip_data.h"
#include "game/input/touch_controller.h"
#include "game/input/pad_controller.h"
#include "game/net/chat_display.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/network_player_tracker.h"
#include "game/net/user_message_manager.h"
#include "game/platform/analytic_event.h"
#include "game/services/available_region.h"
#include "game/snapshots/placeable_metadata_list.h"
#include "game/startup/word_filter.h"

namespace tarnwick {

namespace {

Ref<GameState> gameStateInstance;

void ListenForCheats(Controller& controller) {
    const Template cheater = Templates::Find("CheaterTemplate");
    if (!cheater) return;

    auto& listener = Instantiate<CheatListener>(cheater, controller.SceneObject());
    listener.SceneObject().SetName("Cheater");
    controller.AddReceiver(listener);
}

int CountActiveCharacters() {
    const auto lobby = LobbyManager::Instance();
    if (!lobby || !lobby->PlayerTracker) return 0;

    int count = 0;
    for (const NetId id : lobby->PlayerTracker->GetAllGameNetIDs()) {
        const auto player = NetObjects::Find<GamePlayer>(id);
        const auto character = player ? player->CharacterInstance : nullptr;
        if (character && character->Enabled() && !character->dead) ++count;
    }
    return count;
}

void AnnounceDebugMode(const char* term) {
    if (const auto notices = UserMessageManager::Instance()) {
        const std::string text = Translate(term) + Translate(GameState::DebugMode ? "Debug/Enabled" : "Debug/Disabled");
        notices->UserMessage(text, 1, UserMessageManager::UserMsgPriority::hi, false);
    }
}

}  // namespace

GameState& GameState::Instance() {
    if (!gameStateInstance) {
        gameStateInstance = GameObject::Create("Game State").AddComponent<GameState>();
        gameStateInstance->SetUp();
    }
    return *gameStateInstance;
}

void GameState::SetUp() {
    GameObject& root = SceneObject();
    root.MakePersistent();
    root.AddComponent<TimeController>();
    if (DebugSwitches::Instance().debugBuild) {
        root.AddComponent<Debugger>();
        root.AddComponent<GroupDebugPrint>();
    }
    onScreenLog = root.AddComponent<OnScreenLog>();
    AddRelayServices(root);
    controlTips = std::make_shared<ControlTipData>();

    touchController = root.AddChild("Mobile").AddComponent<TouchController>();
    ListenForCheats(*touchController);
    if (const Template chatBox = Templates::Find("ChatSystemPrefab")) {
        ChatSystem = Instantiate<ChatDisplay>(chatBox);
        ChatSystem->SceneObject().MakePersistent();
        Controller::AddGlobalReceiver(ChatSystem);
    }
    ListPieces();

    Log::Info("Tarnwick - version {}", VersionNumber());
    Log::Info("Date UTC: {:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::chrono::system_clock::to_time_t(Time::Date())));
    WatchPads();
}

void GameState::ListPieces() {
    const auto table = PlaceableMetadataList::Instance();
    if (!table || !pieceCount.empty()) return;

    for (const auto* blocks : {&table->allBlockTemplates, &table->extraBlocks}) {
        for (const Template& block : *blocks) {
            if (!block) continue;
            const std::string& name = block.Prototype().GetComponent<Placeable>()->Name;
            if (!pieceCount.emplace(name, 0).second) Log::Error("ERROR! {} is already in GameState.pieceCount", name);
        }
    }
}

void GameState::WatchPads() {
    for (const auto& pad : Pad::All()) AttachDeviceToController(*pad);
    Pad::attached.Connect(*this, &GameState::AttachDeviceToController);
    Pad::detached.Connect(*this, &GameState::RemoveDeviceFromController);
}

void GameState::AttachDeviceToController(Pad& device) {
    Ref<DeviceController> bereft;
    for (const auto& entry : Controllers) {
        const auto controller = entry.As<DeviceController>();
        const Ref<Pad> last = controller ? controller->GetInputDevice() : nullptr;
        if (!last) continue;

        Log::Warning("lastDevice{}d{}", last->Name(), device.Name());
        if (last == &device) {
            Log::Info("Controller with input mask {} and device {} Re-Plugged in", controller->GetControlMask(),
                      device.Name());
            controller->SetInputDevice(device);
            return;
        }
        if (!bereft && !last->IsAttached() && last->Name() == device.Name()) bereft = controller;
    }

    if (bereft) {
        Log::Info(
            "Couldn't find matching existing device: {}. Assigning to controller missing device with input mask {}",
            device.Name(), bereft->GetControlMask());
        bereft->SetInputDevice(device);
        return;
    }

    auto& controller = SceneObject().AddChild(device.Name()).AddComponent<PadController>();
    Controllers.emplace_back(controller);
    controller.SetInputDevice(device);
    ListenForCheats(controller);
    Log::Info("New device {} plugged in with input mask {}", device.Name(), controller.GetControlMask());
}

// The controller keeps the pad, by whose name it knows it again.
void GameState::RemoveDeviceFromController(Pad& device) {
    Log::Info("{} Unplugged{}", device.Name(), device.IsAttached() ? "True" : "False");
}

void GameState::Update() {
    if (!Paused) TimeElapsed += Time::UnscaledDelta();
    Audio::SetParameter("NumberOfActiveCharacters", static_cast<float>(CountActiveCharacters()));
    if (WordFilter::PlatformHasWordFilter()) WordFilter::ProcessBatchedWordFilterQueue();
}

// The pointer is left visible and free: the mouse stands in for a finger.
void GameState::OnApplicationFocus(bool focused) {
    if (focused) {
        SoundEngineSuspender::UnmuteAudio();
    } else {
        SoundEngineSuspender::MuteAudio();
    }
}

void GameState::OnDestroy() { CleanupBeforeQuit(); }

int GameState::CurrentSortOrderNumber() {
    SetCurrentSortOrderNumber(currentSortOrderNumber + 100);
    return currentSortOrderNumber;
}

void GameState::SetCurrentSortOrderNumber(int value) {
    currentSortOrderNumber = value > -30000 && value < 13000 ? value : 0;
}

int GameState::GetPieceCount(const std::string& name) const {
    const auto found = pieceCount.find(name);
    return found == pieceCount.end() ? 0 : found->second;
}

void GameState::SetPieceCount(const std::string& name, int value) {
    // The game state is usually made in the first scene, before there is a block table.
    ListPieces();
    if (const auto found = pieceCount.find(name); found != pieceCount.end()) found->second = value;
}

void GameState::ResetPieceCount() {
    for (auto& [name, count] : pieceCount) count = 0;
}

void GameState::OnSceneChange() {
    if (ChatSystem) ChatSystem->UnshiftPosition();
}

void GameState::SendStartAnalytics() { AnalyticEvent::GameStartEvent(LocalizationManager::CurrentLanguage()); }

void GameState::CleanupBeforeQuit() {
    AnalyticEvent::GameQuitEvent(Time::Real());
    wasDestroyed = true;
}

Routine GameState::OpenRedditUrlInASecond() {
    co_await Seconds(2);
    outside_links::kLevelShareThread.Open();
}

void GameState::ToggleDebugMode() {
    DebugMode = !DebugMode;
    DebugModeUI = DebugMode;
    AnnounceDebugMode("Debug/Mode");
}

void GameState::ToggleDebugModeNoSpecialUI() {
    DebugMode = !DebugMode;
    DebugModeUI = false;
    AnnounceDebugMode("Debug/ModeNoSpecialUI");
}

}  // namespace tarnwick
