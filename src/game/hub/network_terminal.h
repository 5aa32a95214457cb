#pragma once

#include "game/hub/game_rule_prop.h"
#include "game/input/input_receiver.h"

namespace tarnwick {

class Button;
class Canvas;
class Controller;

/// For developers: a menu that hosts, joins or leaves a session by hand.
class NetworkUI : public Component {
public:
    Ref<Button> host, join, disconnect, back;
    Ref<Canvas> uiCanvas;

    /// Host and Join are offered only without a connection, Disconnect only with one.
    void Show();
    void Hide();
    void StartHost() { Hide(); }
    void StartClient() { Hide(); }
    /// Ends the session that this machine hosts or takes part in.
    void Stop();

private:
    void Start() override;
};

/// For developers: a prop of the tree house whose user gets the network menu, until Start, Back or Esc.
class NetworkTerminal : public GameRuleProp, public InputReceiver {
public:
    Ref<NetworkUI> networkMenu;
    Ref<Controller> useController;

    bool Use(Ref<LobbyPlayer> lobbyPlayer, InputKey key) override;
    void Release(bool unFreeze) override;
    void ReceiveEvent(InputEvent& e) override;
};

}  // namespace tarnwick
