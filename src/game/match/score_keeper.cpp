/*
 * Decides what becomes of a point: a kind switched off is refused, an immediate one is kept in
 * newPointBlocks, and the rest go to the host.
 */
#include "game/match/score_keeper.h"

#include "game/frame/game_settings.h"
#include "game/net/messages.h"

namespace tarnwick {

ScoreKeeper& ScoreKeeper::Instance() {
    static ScoreKeeper instance;
    return instance;
}

bool ScoreKeeper::AwardPoint(const PointBlock& pointBlock, bool addImmediate) {
    const GameSettings& settings = GameSettings::GetInstance();
    if (!settings.PointTypeEnabled(pointBlock.type)) return false;
    if (!addImmediate) {
        SendToHost(MsgPointAwarded{pointBlock.playerNumber, pointBlock.type, settings.AlwaysAwardPointType(pointBlock.type)});
    } else if (pointBlock.playerNumber >= 1) {
        newPointBlocks.push_back(pointBlock);
    }
    return true;
}

}  // namespace tarnwick
