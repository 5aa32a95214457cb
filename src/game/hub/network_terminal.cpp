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
    if (Host) Host->onClick.Connect(*this, [this] { StartHost(); });
    if (Join) Join->onClick.Connect(*this, [this] { StartClient(); });
    if (Disconnect) Disconnect->onClick.Connect(*this, [this] { Stop(); });
    if (Back) Back->onClick.Connect(*this, [this] { Hide(); });
    Hide();
}

void NetworkUI::Show() {
    if (UICanvas) UICanvas->SetEnabled(true);
    const bool connected = NetClient::IsActive();
    if (Host) Host->interactable = !connected;
    if (Join) Join->interactable = !connected;
    if (Disconnect) Disconnect->interactable = connected;
}

void NetworkUI::Hide() {
    if (UICanvas) UICanvas->SetEnabled(false);
}

void NetworkUI::Stop() {
    if (!NetClient::IsActive()) return;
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
    const Ref<Player> player = lobbyPlayer->LocalPlayer;
    useController = player ? player->controller : nullptr;
    if (useController) useController->AddReceiver(this);
    if (NetworkMenu) NetworkMenu->Show();
    return true;
}

void NetworkTerminal::Release(bool unFreeze) {
    GameRuleProp::Release(unFreeze);
    if (useController) useController->RemoveReceiver(this);
    useController = nullptr;
    if (NetworkMenu) NetworkMenu->Hide();
}

void NetworkTerminal::ReceiveEvent(InputEvent& e) {
    if (!inUse) return;
    if (e.IsPress(InputKey::Start) || e.IsPress(InputKey::Back) || e.IsPress(InputKey::Esc)) Release(true);
}

}  // namespace tarnwick
