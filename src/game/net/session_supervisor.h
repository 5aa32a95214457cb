#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/resets.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/core/net_enums.h"

namespace tarnwick {

class LobbyPlayer;

/// Outlives every session. It follows the scene changes, destroys departed lobby players, elects the room's owner,
/// and carries an abort through to the main menu. Routines started on it survive scene changes.
class SessionSupervisor : public Component {
public:
    /// Absent for an abort that shows no notice.
    using Reason = std::optional<std::string>;

    static inline std::string lastSceneLoaded;
    /// 0 in the hub, and one more with each scene after it.
    int sceneLoadCounter = 0;
    bool isInTreeHouse = false;
    /// The main menu has been entered and the session cleaned up.
    Signal<> mainMenuEntered;
    /// On every machine, for whoever keeps an answer that depends on the room's owner.
    Signal<> roomOwnerChanged;

    // What the supervisor asks of the folders above the session; the content fills these in as it registers the game.
    /// Has the match, or else the hub, fade out to the main menu with the reason; false while neither runs.
    static inline bool (*leaveSceneForMainMenu)(const std::string& reason) = nullptr;
    /// The main menu came up after a session: the start-up's procedure follows it there.
    static inline void (*followToMainMenu)() = nullptr;
    /// From the main menu, back into the tree house of the room just joined again; false without the main menu.
    static inline bool (*reenterTreeHouse)() = nullptr;
    static inline const bool forgetsHooks = Resets::Add(Resets::Engine, [] {
        leaveSceneForMainMenu = nullptr;
        followToMainMenu = nullptr;
        reenterTreeHouse = nullptr;
    });

    /// Made on first use.
    static SessionSupervisor& Instance();
    /// Starts following the scene changes.
    void Initialize();
    /// Once a frame; the hub also calls it just before it launches a level.
    void Update() override;

    // Aborting

    /// In the next frame the session is torn down, the reason shown and the main menu loaded. The first request wins.
    void AbortGameInProgress(const Reason& reason, KickReasons kickReason = KickReasons::NONE);
    /// Lets the match or the hub fade out first.
    static void AbortGameInProgressGracefully(const Reason& reason);
    /// Keeps the first reason of a session.
    void SetAbortReason(const Reason& reason);
    void ClearAbortReason() { abortReason.reset(); }
    bool IsStopping() const { return abortGameRequested; }
    /// The reason of the coming abort waits for the main menu and is shown there in a window, not as a notice that the
    /// loading screen would hide: for a player whom the room let go, who must read why.
    void TellReasonInMainMenu() { reasonInMainMenu = true; }

    // Departed players are destroyed and announced in the next frame.

    void MarkLobbyPlayerToRemove(Ref<LobbyPlayer> player);
    void MarkLobbyPlayerRemoved(int networkNumber);
    void OnLobbyPlayerObjectDestroyed(const LobbyPlayer& player);

    /// This machine's first lobby player.
    static Ref<LobbyPlayer> GetLocalPlayer();

    // The owner of an online room: the client who has been there longest, as far as the slots tell.

    static bool LocalPlayerIsHomeOwner();
    /// The owner and its slot, which is the host's own while there is nobody else; absent and -1 outside a session.
    static std::pair<Ref<LobbyPlayer>, int> GetRoomOwnerIndex();
    /// On the host: elects an owner if there is none, and tells every lobby player.
    static void UpdateRoomOwnerIndex();

    // Scenes

    static void WaitForMainMenu(std::function<void()> action) { mainMenuActions.push_back(std::move(action)); }
    /// The main menu calls this once a frame.
    static void OnMainMenuUpdate();
    static void BeforeLoadingTreehouse();
    static void OnEnterGame();

private:
    void Awake() override;
    void OnDestroy() override;

    void OnActiveSceneChanged(const std::string& previous, const std::string& next);
    void OnEnterTreehouse();
    void OnEnterMainMenu();
    void RemoveMarkedPlayers();
    void WatchRoomOwner();
    void AbortGame();
    static Routine FadeOutToLoad();

    static inline Ref<SessionSupervisor> instance;
    static inline std::vector<std::function<void()>> mainMenuActions;
    static inline std::vector<std::string> expectedSceneLoads;
    static inline const bool forgetsSceneLoads = Resets::Add(Resets::Engine, [] {
        lastSceneLoaded.clear();
        mainMenuActions.clear();
        expectedSceneLoads.clear();
    });

    std::vector<Ref<LobbyPlayer>> playersToRemove;
    std::vector<int> removedNetworkNumbers;
    bool abortGameRequested = false;
    Reason abortReason = "";
    bool reasonInMainMenu = false;
    RoutineHandle fadeToMainMenu;
    Ref<LobbyPlayer> lastRoomOwner;
};

}  // namespace tarnwick
