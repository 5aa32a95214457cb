/*
 * Ends the match from the scoreboard when the host accepts the button. In an online game it only
 * asks the match to end; otherwise ReturnToLobby first removes the players' characters and
 * cursors. The returningToLobby flag makes later presses do nothing, and no method here clears it.
 */
#include "game/party/treehouse_button.h"

#include "engine/core/log.h"
#include "engine/net/net_objects.h"
#include "game/character/character.h"
#include "game/core/match_in_play.h"
#include "game/cursors/cursor.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/network_player_tracker.h"

namespace tarnwick {

void TreehouseButton::Awake() {
    PickableButton::Awake();
    // SetOnHost writes zero over the live scale for a guest and restores it from this copy, so the
    // copy has to be taken before the first such call.
    initialHoverScale = hoveredScaleModifier;
}

void TreehouseButton::Start() {
    PickableButton::Start();
    Enable(true);
}

void TreehouseButton::SetOnHost(bool host) {
    onHost = host;
    SetAlpha(host ? 1 : 0);
    hoveredScaleModifier = host ? initialHoverScale : 0;
    if (!host) outlineHighlight.a = 0;
}

void TreehouseButton::OnAccept(Ref<PickCursor> cursor) {
    PickableButton::OnAccept(cursor);
    if (!onHost || returningToLobby) return;
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    if (!lobby || !lobby->isInOnlineGame) return ReturnToLobby();
    returningToLobby = true;
    if (const auto match = MatchInPlay::Current()) match->EndMatch();
}

void TreehouseButton::ReturnToLobby() {
    Log::Error("returnToLobby");
    returningToLobby = true;
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    if (!lobby) return;
    if (const auto tracker = lobby->playerTracker) {
        // Missing ids only cause a warning; the clean-up goes on with the ids the tracker returns.
        if (tracker->WaitingForIDs()) Log::Warning("Player tracker is still missing NetIDs");
        for (const NetId id : tracker->GetAllGameNetIDs()) {
            const auto player = id ? NetObjects::Find<GamePlayer>(id) : nullptr;
            if (!player) continue;
            for (Ref<GameObject> object :
                 {player->characterInstance ? Ref<GameObject>(player->characterInstance->SceneObject()) : nullptr,
                  player->cursorInstance ? Ref<GameObject>(player->cursorInstance->SceneObject()) : nullptr}) {
                if (!object) continue;
                // Each object is detached from its parent before it is destroyed, and the player's
                // references are cleared afterwards so that they don't point to destroyed objects.
                object->SetParent(nullptr);
                Destroy(object);
            }
            player->characterInstance = nullptr;
            player->cursorInstance = nullptr;
        }
    }
    if (const auto match = MatchInPlay::Current()) match->EndMatch();
}

}  // namespace tarnwick
