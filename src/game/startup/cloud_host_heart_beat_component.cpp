#include "game/startup/cloud_host_heart_beat_component.h"

#include "game/frame/game_entry.h"
#include "game/frame/gf_log.h"
#include "game/frame/net_util.h"
#include "game/startup/cloud_server_component.h"

namespace tarnwick {

void CloudHostHeartBeatComponent::HostServerCheckHeartBeat() {
    GFLog::Debug("心跳检测 启动！");
    StartRoutine(Watch());
}

void CloudHostHeartBeatComponent::ShutdownSelf() {
    GFLog::Info("心跳检测 BBBB => 调用关闭自己！");
    GameEntry::CloudServer->ShutDown();
}

Routine CloudHostHeartBeatComponent::Watch() {
    constexpr float kBeat = 0.5f;
    constexpr int kIdleBeats = 30;

    while (!GameEntry::CloudServer->IsReady() || !GameEntry::CloudServer->allocated) co_await Seconds(1);
    // The host's own client is one of the connections.
    while (NetUtil::GetServerConnectedClientCount() < 2) co_await Seconds(1);

    int beatsLeft = kIdleBeats;
    int lastCount = 0;
    while (beatsLeft > 0) {
        const int count = NetUtil::GetServerConnectedClientCount();
        if (std::exchange(lastCount, count) != count) GFLog::Debug("心跳检测 3333 => 客户端数量：{0}", count);
        if (count > 1) {
            beatsLeft = kIdleBeats;
        } else {
            GFLog::Debug("心跳检测 5555 => 玩家少了！减少等待时间 => m_Timer:{0}", --beatsLeft);
        }
        co_await Seconds(kBeat);
    }
    GFLog::Debug("心跳检测 7777 => 超时，准备关闭自己！");
    ShutdownSelf();
}

}  // namespace tarnwick
