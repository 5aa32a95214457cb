/*
 * Leaving goes through the lobby, by record on the host and by request on the owner's machine; the
 * member takes its seat when it spawns.
 */
#include "engine/net/lobby_member.h"

#include "engine/net/lobby.h"

namespace tarnwick {

void LobbyMember::RemoveFromSession() {
    const Ref<Lobby> lobby = Lobby::Current();
    if (!lobby) return;
    if (IsServer()) {
        lobby->RemovePlayerOf(OwnerConnection(), PlayerControllerId());
    } else if (IsOwnPlayer()) {
        lobby->RemovePlayer(PlayerControllerId());
    }
}

void LobbyMember::WriteState(NetWriter& writer, StateForm form) const {
    // Only the full state carries the slot, ahead of the base class's data, and ReadState must
    // keep the same order.
    if (form == StateForm::Full) writer.Write(slot);
    NetComponent::WriteState(writer, form);
}

void LobbyMember::ReadState(NetReader& reader, StateForm form) {
    if (form == StateForm::Full) reader.Read(slot);
    NetComponent::ReadState(reader, form);
}

void LobbyMember::OnSpawned() {
    SceneObject().MakePersistent();
    if (const Ref<Lobby> lobby = Lobby::Current()) lobby->Seat(*this);
}

}  // namespace tarnwick
