#pragma once

#include "engine/net/net_component.h"

namespace tarnwick {

/// Stands for one player of a session in one of the lobby's slots, from joining to leaving, whatever the scene.
class LobbyMember : public NetComponent {
public:
    /// From 0.
    int Slot() const { return slot; }
    /// Leaves the session. It works on the player's own machine and on the host.
    void RemoveFromSession();

    void WriteState(NetWriter& writer, StateForm form) const override;
    void ReadState(NetReader& reader, StateForm form) override;

protected:
    void OnSpawned() override;

private:
    friend class Lobby;

    int slot = 0;
};

}  // namespace tarnwick
