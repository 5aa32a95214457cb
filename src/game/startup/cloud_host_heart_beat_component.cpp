/*
 * Watches a dedicated host's connection count and shuts its server down once players have stayed
 * away long enough. The countdown begins only after the server is ready, has a room and has seen a
 * second connection.
 */
#include "game/startup/cloud_host_heart_beat_component.h"

#include "engine/core/log.h"
#include "game/frame/game_entry.h"
#include "game/net/net_util.h"
#include "game/startup/cloud_server_component.h"

namespace tarnwick {

void CloudHostHeartBeatComponent::Publish() { GameEntry::cloudHostHeart = *this; }

void CloudHostHeartBeatComponent::HostServerCheckHeartBeat() {
    Log::Info("Heartbeat started");
    StartRoutine(Watch());
}

void CloudHostHeartBeatComponent::ShutdownSelf() {
    Log::Info("Heartbeat: shutting down");
    GameEntry::cloudServer->ShutDown();
}

Routine CloudHostHeartBeatComponent::Watch() {
    constexpr float kBeat = 0.5f;
    // 30 beats of 0.5 s give the 15 s of grace.
    constexpr int kIdleBeats = 30;

    while (!GameEntry::cloudServer->IsReady() || !GameEntry::cloudServer->allocated) co_await Seconds(1);
    // The host's own client is one of the connections.
    while (NetUtil::GetServerConnectedClientCount() < 2) co_await Seconds(1);

    int beatsLeft = kIdleBeats;
    int lastCount = 0;
    while (beatsLeft > 0) {
        const int count = NetUtil::GetServerConnectedClientCount();
        if (std::exchange(lastCount, count) != count) Log::Info("Heartbeat: {0} clients", count);
        if (count > 1) {
            // One beat with a player present restores the full grace: with 3 beats left, it goes
            // back to 30.
            beatsLeft = kIdleBeats;
        } else {
            Log::Info("Heartbeat: too few players, {0} beats left", --beatsLeft);
        }
        co_await Seconds(kBeat);
    }
    Log::Info("Heartbeat: time is up, shutting down");
    ShutdownSelf();
}

}  // namespace tarnwick
