/*
 * Slides the tablet's menu by one clock, `animTime`, which runs from 0 when closed to
 * `openCloseTime` when open. Open and Close only change the state, while Update moves the clock,
 * places the container and dims the screen behind. A change of direction halfway turns the clock
 * back from where it stands.
 */
#include "game/tablet/tablet_sidebar.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_state.h"
#include "game/cursors/pick_cursor.h"
#include "game/net/lobby_manager.h"
#include "game/net/scene_manager_wrapper.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_subdialog_controller.h"

namespace tarnwick {

void TabletSidebar::Awake() {
    // The built position is the closed one and must be read before Update moves the container.
    startPos = sidebarContainer->AnchoredPosition();
    // Without a lobby the player counts as the host and nothing is hidden.
    if (!LobbyManager::Instance() || LobbyManager::Instance()->isHost) return;
    for (const auto& object : hideForClients) object->SetActive(false);
}

void TabletSidebar::Start() {
    Ref<UiRect> home = mainmenuHomePage;
    if (LobbyManager::Instance() && !SceneManagerWrapper::IsInMainMenu()) {
        home = LobbyManager::Instance()->currentLevelSelectController ? treehouseHomePage : pauseHomePage;
    }
    subdialogController->ForceSubdialog(home);
}

void TabletSidebar::Open() {
    if (!IsOpen()) currentState = AnimState::Opening;
}

void TabletSidebar::Close() {
    if (IsOpen()) currentState = AnimState::Closing;
}

void TabletSidebar::Update() {
    if (currentState == AnimState::Closed) return;
    // The screen behind can change while the sidebar stands open.
    if (currentState == AnimState::Open) return ShowVeil(1);
    const bool opening = IsOpen();
    const float goal = opening ? openCloseTime : 0;
    animTime = MoveTowards(animTime, goal, Time::Delta());
    if (animTime == goal) currentState = opening ? AnimState::Open : AnimState::Closed;
    // Closing runs the clock backwards, so `closeCurve` too is read from its end to its start.
    // With a straight curve, 0.05 of 0.2 seconds gives 0.25, which leaves the container three
    // quarters of the way to its closed place.
    const float openness = (opening ? openCurve : closeCurve).Evaluate(animTime / openCloseTime);
    sidebarContainer->SetAnchoredPosition(startPos * (1 - openness));
    // A curve may overshoot to make the container bounce, but the veil's alpha must stay in range.
    ShowVeil(std::clamp(openness, 0.0f, 1.0f));
}

void TabletSidebar::ShowVeil(float openness) {
    if (!veil) return;
    constexpr float kDimmest = 0.45f;
    const bool overAScreen = tablet && tablet->currentScreen && tablet->currentScreen != tablet->emptyScreen;
    const float alpha = overAScreen ? kDimmest * openness : 0;
    veil->color = veil->color.WithAlpha(alpha);
    // A veil at alpha 0 would still take presses, so its object is switched off.
    veil->SceneObject().SetActive(alpha > 0);
}

void TabletSidebar::ResetStyles() {
    // Buttons on hidden pages are included, or they would show the old colours when their page
    // opens.
    for (const auto& button : GetComponentsInChildren<TabletButton>(Search::IncludeInactive)) {
        button->colorScheme = colorScheme;
        button->ResetStyles();
    }
}

void TabletSidebar::OnClickResumeGame(Ref<PickCursor> cursor) {
    if (LobbyManager::Instance() && LobbyManager::Instance()->IsInOnlineGame()) {
        GameEventManager::SendEvent(SoftPauseEvent(false, cursor->networkNumber, false));
    } else {
        GameState::Instance().paused = false;
        GameEventManager::SendEvent(PauseEvent(false, cursor->networkNumber));
    }
}

}  // namespace tarnwick
