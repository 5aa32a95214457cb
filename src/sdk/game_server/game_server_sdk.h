#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

struct HttpResponse;

/// What the scheduler knows of this game server.
struct GameServerRecord {
    std::string name;
    /// "Allocated" once it has been given a room.
    std::string state;
    std::string address;
    std::vector<int> ports;
    /// They hold the room's credential.
    std::map<std::string, std::string> annotations;

    bool operator==(const GameServerRecord&) const = default;
};

/// Speaks the REST interface of the Agones scheduler, on this machine's port $AGONES_SDK_HTTP_PORT. The other side may
/// come up late, so calls are repeated. From its start it reports that the host is alive.
class GameServerSdk : public Component {
public:
    /// Ends once the scheduler has taken note.
    static Routine Ready();
    /// Gives up after a few tries.
    static Routine Shutdown();
    /// Calls back whenever the record changes, and never ends.
    static Routine Watch(std::function<void(const GameServerRecord&)> onChange);

private:
    void Start() override { StartRoutine(ReportHealth()); }
    static Routine ReportHealth();
};

}  // namespace tarnwick
