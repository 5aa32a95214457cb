/*
 * Supplies the game state with functions from parts of the game that it does not call by itself.
 * InstallGameStateServices puts them into one table of callbacks: set-up, the work of each frame,
 * the piece names, the quit report, the session's place and the refitting of characters. They keep
 * no state of their own but look up the lobby or the piece table at each call, and most cope with
 * its absence.
 */
#include "content/game_state_services.h"

#include <fmt/chrono.h>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/net_objects.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/character/character.h"
#include "game/character/time_controller.h"
#include "game/core/debug_switches.h"
#include "game/core/game_state.h"
#include "game/debug/debugger.h"
#include "game/debug/group_debug_print.h"
#include "game/debug/on_screen_log.h"
#include "game/frame/version.h"
#include "game/hub/level_select_controller.h"
#include "game/input/control_tip_data.h"
#include "game/input/controller.h"
#include "game/input/pad_controllers.h"
#include "game/input/touch_controller.h"
#include "game/match/game_control.h"
#include "game/net/chat_display.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/network_player_tracker.h"
#include "game/platform/analytic_event.h"
#include "game/services/available_region.h"
#include "game/startup/word_filter.h"

namespace tarnwick {
namespace {

// Adds the services to the game state's own object, so they live as long as it does. The touch
// controller has to exist before the cheat listener, which is handed a reference to it.
void SetUpGameState(GameState& state) {
    GameObject& root = state.SceneObject();
    root.AddComponent<TimeController>();
    if (DebugSwitches::Instance().debugBuild) {
        root.AddComponent<Debugger>();
        root.AddComponent<GroupDebugPrint>();
    }
    state.onScreenLog = root.AddComponent<OnScreenLog>();
    AddRelayServices(root);
    state.controlTips = std::make_shared<ControlTipData>();

    state.touchController = root.AddChild("Mobile").AddComponent<TouchController>();
    PadControllers::ListenForCheats(*state.touchController);
    // Chat is optional here: if no template of that name is registered, the state goes without it.
    // Otherwise the box is made persistent, to outlast scene changes, and receives input from
    // every controller.
    if (const Template chatBox = Templates::Find("ChatSystemPrefab")) {
        GameState::chatSystem = Instantiate<ChatDisplay>(chatBox);
        GameState::chatSystem->SceneObject().MakePersistent();
        Controller::AddGlobalReceiver(GameState::chatSystem);
    }
    state.ListPieces();

    Log::Info("Tarnwick - version {}", VersionNumber());
    Log::Info("Date UTC: {:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::chrono::system_clock::to_time_t(Time::Date())));
    PadControllers::Watch(state);
}

// Counts characters that are enabled and alive. Ids without a player, and players without a
// character, are passed over: of four ids, one without a character and one dead, two count.
int CountActiveCharacters() {
    const auto lobby = LobbyManager::Instance();
    if (!lobby || !lobby->playerTracker) return 0;

    int count = 0;
    for (const NetId id : lobby->playerTracker->GetAllGameNetIDs()) {
        const auto player = NetObjects::Find<GamePlayer>(id);
        const auto character = player ? player->characterInstance : nullptr;
        if (character && character->Enabled() && !character->dead) ++count;
    }
    return count;
}

void RunGameStateFrame(GameState& /*state*/) {
    Audio::SetParameter("NumberOfActiveCharacters", static_cast<float>(CountActiveCharacters()));
    if (WordFilter::PlatformHasWordFilter()) WordFilter::ProcessBatchedWordFilterQueue();
}

// Describes where the session stands. Without a lobby everything keeps its default; without a
// match the next phase is NONE, since there are no phases to ask.
SessionPlace PlaceOfSession() {
    const auto lobby = LobbyManager::Instance();
    if (!lobby) return {};
    const Ref<GameControl> match = lobby->currentGameController;
    return {.lobby = &lobby->SceneObject(),
            .online = lobby->IsInOnlineGame(),
            .inHub = static_cast<bool>(lobby->currentLevelSelectController),
            .inMatch = static_cast<bool>(match),
            .nextPhase = match ? match->phases.Next() : GamePhase::NONE};
}

// Applies a changed size to characters already present. The hub lists its own and refreshes their
// position after all are rescaled; a match has them searched for in the scene.
void RefitCharacters() {
    const auto lobby = LobbyManager::Instance();
    if (!lobby) return;
    if (const auto hub = lobby->currentLevelSelectController) {
        for (const auto& character : hub->EnumerateCharacters()) character->RefreshScale();
        hub->RefreshCharacterPosition();
    }
    if (lobby->currentGameController) {
        for (const auto& character : GameObject::FindAllOfType<Character>()) character->RefreshScale();
    }
}

// Lists the names of the regular blocks, then the extra ones, without removing duplicates. Empty
// templates are skipped, but each other one must carry a Placeable, which is dereferenced
// unchecked.
std::vector<std::string> PieceNames() {
    std::vector<std::string> names;
    const auto table = PlaceableMetadataList::Instance();
    if (!table) return names;

    for (const auto* blocks : {&table->allBlockTemplates, &table->extraBlocks}) {
        for (const Template& block : *blocks) {
            if (block) names.push_back(block.Prototype().GetComponent<Placeable>()->name);
        }
    }
    return names;
}

}  // namespace

void InstallGameStateServices() {
    // Assigns the whole table at once, so a second call replaces every entry instead of adding to
    // it.
    GameState::services = {
        .setUp = &SetUpGameState,
        .eachFrame = &RunGameStateFrame,
        .pieceNames = &PieceNames,
        .quitting = [] { AnalyticEvent::GameQuitEvent(Time::Real()); },
        .place = &PlaceOfSession,
        .refitCharacters = &RefitCharacters,
    };
}

}  // namespace tarnwick
