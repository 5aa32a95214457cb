/*
 * Puts a network menu behind a prop. Using the prop subscribes it to the user's controller and
 * shows the menu; Start, Back or Esc releases it, which undoes both.
 */
#include "game/hub/network_terminal.h"

#include "engine/net/net_client.h"
#include "engine/net/net_host.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/input/controller.h"
#include "game/net/lobby_player.h"
#include "game/net/player.h"

namespace tarnwick {

void NetworkUI::Start() {
    if (host) host->onClick.Connect(*this, [this] { StartHost(); });
    if (join) join->onClick.Connect(*this, [this] { StartClient(); });
    if (disconnect) disconnect->onClick.Connect(*this, [this] { Stop(); });
    if (back) back->onClick.Connect(*this, [this] { Hide(); });
    Hide();
}

void NetworkUI::Show() {
    if (uiCanvas) uiCanvas->SetEnabled(true);
    // Read once for each Show: a connection made or lost while the menu stands does not change its
    // buttons.
    const bool connected = NetClient::IsActive();
    if (host) host->interactable = !connected;
    if (join) join->interactable = !connected;
    if (disconnect) disconnect->interactable = connected;
}

void NetworkUI::Hide() {
    if (uiCanvas) uiCanvas->SetEnabled(false);
}

void NetworkUI::Stop() {
    if (!NetClient::IsActive()) return;
    // An active client may also be the host, so this is asked first: a host stops as host, a guest
    // as client. With no active client the call has already returned, and the menu stays as it
    // was.
    if (NetHost::IsActive()) {
        NetHost::Stop();
    } else {
        NetClient::Stop();
    }
    Hide();
}

bool NetworkTerminal::Use(Ref<LobbyPlayer> lobbyPlayer, InputKey key) {
    // The usable prop's own use: the menu is this terminal's, not a page of the book.
    if (!UsableProp::Use(lobbyPlayer, key)) return false;  // NOLINT(bugprone-parent-virtual-call): as said above
    const Ref<Player> player = lobbyPlayer->localPlayer;
    // Remembered so that Release unsubscribes from this same controller, whichever one the player
    // has by then.
    useController = player ? player->controller : nullptr;
    if (useController) useController->AddReceiver(this);
    if (networkMenu) networkMenu->Show();
    return true;
}

void NetworkTerminal::Release(bool unFreeze) {
    GameRuleProp::Release(unFreeze);
    if (useController) useController->RemoveReceiver(this);
    // Cleared so that a second Release does not unsubscribe again.
    useController = nullptr;
    if (networkMenu) networkMenu->Hide();
}

void NetworkTerminal::ReceiveEvent(InputEvent& e) {
    if (!inUse) return;
    if (e.IsPress(InputKey::Start) || e.IsPress(InputKey::Back) || e.IsPress(InputKey::Esc)) Release(true);
}

}  // namespace tarnwick
