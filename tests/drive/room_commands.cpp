// Online rooms as a player's device sees them.

#include "drive/drive.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/enum_names.h"
#include "game/rules/room_rules.h"
#include "game/services/room_manager.h"
#include "game/tablet/tablet_color_scheme.h"

namespace tarnwick::drive {
namespace {

/// Sends this device's traffic for a host's port through a relay of the test's own.
class ProxyRoute : public Component {
public:
    int hostPort = 0;
    int proxyPort = 0;

private:
    void Update() override {
        auto& room = RoomManager::Instance().curRoomData;
        if (room && room->hostPort == hostPort) room->hostPort = proxyPort;
    }
};

const Command proxy("rooms-proxy", [](Arguments& args, Json&) {
    static Ref<ProxyRoute> route;
    if (!route) {
        GameObject& object = GameObject::Create("ProxyRoute");
        object.MakePersistent();
        route = object.AddComponent<ProxyRoute>();
    }
    route->hostPort = args.Int();
    route->proxyPort = args.Int();
});

/// The tablet's screen of players, alone on the screen, until the tablet shows it.
const Command players("online-players", [](Arguments&, Json&) {
    GameObject& holder = GameObject::Create("OnlinePlayersHolder");
    AddScreenCanvas(holder, 300);
    holder.AddComponent<TabletColorScheme>();
    AddImage(holder, "Backdrop", "", Placement::Sized(1000, 640)).color = Color::Hex(0x2b2f3a);
    Instantiate(Templates::Get("Tablet/OnlinePlayersScreen"), AddRect(holder, "Screen", Placement::Sized(1000, 640)));
});

const Command room("room", [](Arguments&, Json& answer) {
    const auto& current = RoomManager::Instance().curRoomData;
    answer["joining"] = RoomManager::Instance().isJoining;
    answer["playing"] = EnumName(RoomRules::Instance().gameMode);
    if (!current) return;
    answer["uuid"] = current->roomUuid;
    answer["players"] = current->roomCurrentPlayers;
    answer["owner"] = current->roomOwner;
    answer["mode"] = current->roomMode;
    answer["ticket"] = current->ticket;
});

}  // namespace
}  // namespace tarnwick::drive
