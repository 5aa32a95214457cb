/*
 * Connects the game's content to the engine in two steps. First the service tables and hooks are
 * installed and the contact matrix is applied; then each content area registers its templates and
 * scenes under their names. Registration stores builders for later use, so a scene can be built
 * from templates of several areas once this function has returned.
 */
#include "content/content.h"

#include "content/animals/character_template.h"
#include "content/animals/emote_wheel.h"
#include "content/animals/wardrobe.h"
#include "content/book/book_templates.h"
#include "content/browser/hub_terminal.h"
#include "content/browser/user_info_popup.h"
#include "content/cursors/cursor_content.h"
#include "content/debug_rigs.h"
#include "content/game_state_services.h"
#include "content/hub/hub_scene.h"
#include "content/input/input_content.h"
#include "content/items/doomsday.h"
#include "content/items/item_table.h"
#include "content/levels/level_scene.h"
#include "content/levels/level_templates.h"
#include "content/levels/playground.h"
#include "content/match/match_templates.h"
#include "content/net/session_hooks.h"
#include "content/net/session_templates.h"
#include "content/party/party_content.h"
#include "content/party/twitch_voting.h"
#include "content/save/stat_counting.h"
#include "content/save/statistics_scene.h"
#include "content/screens/chat.h"
#include "content/screens/main_menu_scene.h"
#include "content/screens/notices.h"
#include "content/screens/room_windows.h"
#include "content/screens/startup_scenes.h"
#include "content/screens/tablet_page.h"
#include "content/screens/windows.h"
#include "game/core/layers.h"

namespace tarnwick {

void RegisterContent() {
    // This fills GameState::services, through which the game state reaches its set-up and frame
    // work, so it has to come before a game state needs them.
    InstallGameStateServices();
    InstallSessionHooks();
    InstallStatCounting();
    layers::ApplyContactMatrix();

    // One call for each area. Builders run later, so the order matters only where one asks for another's template.
    RegisterStartupScenes();
    RegisterInputContent();
    RegisterAnimals();
    RegisterCharacter();
    RegisterEmoteWheel();
    RegisterLevelTemplates();
    RegisterLevels();
    RegisterPlayground();
    RegisterItems();
    RegisterDoomsday();
    RegisterPartyContent();
    RegisterTwitchVoting();
    // Adds the six cursor templates: two for placing pieces, three for picking and one for the
    // hub.
    RegisterCursors();
    RegisterBooks();
    RegisterWindows();
    RegisterStatisticsScene();
    // The plank and marker templates are registered in every build, the scene that uses them in a
    // debug build alone.
    RegisterDebugRigs();
    RegisterRoomWindows();
    RegisterNotices();
    RegisterChat();
    RegisterSessionTemplates();
    RegisterMatchTemplates();
    RegisterHubScene();
    RegisterMainMenuScene();
    RegisterTabletPage();
    RegisterHubTerminal();
    RegisterUserInfoPopup();
}

}  // namespace tarnwick
