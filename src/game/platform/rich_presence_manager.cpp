/*
 * Supplies the RichPresenceManager for a platform without presence texts: its setters do nothing,
 * so callers need no platform check.
 */
#include "game/platform/rich_presence_manager.h"

#include "engine/core/log.h"

namespace tarnwick {
namespace {

class NoRichPresenceManager : public RichPresenceManager {
public:
    NoRichPresenceManager() { Log::Info("Platform does not support rich presence strings"); }

    void SetDefaultPresenceString(Ref<Player>) override {}
    void SetLastPresenceForPlayer(Ref<Player>) override {}
    void SetLobbyPresenceString(GameMode, bool) override {}
    void SetGamePresenceString(LevelName, const std::string&, GameMode, bool) override {}
};

}  // namespace

RichPresenceManager& RichPresenceManager::Instance() {
    // Built at the first call, so the log line is written once at most.
    static NoRichPresenceManager instance;
    return instance;
}

}  // namespace tarnwick
