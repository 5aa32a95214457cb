/*
 * Drives the match from phase to phase with two values, now and next. A request only sets next;
 * the following Step() enters it through the match's own operation, which reports back with
 * Entered(), and then runs the frame of now. What the host sends with Announce or Send arrives in
 * OnStartPhase, which sets next in turn.
 */
#include "game/match/match_phases.h"

#include "engine/core/log.h"
#include "game/blocks/level.h"
#include "game/core/events/match_events.h"
#include "game/frame/modifiers.h"
#include "game/input/touch_panel.h"
#include "game/input/zoom_camera.h"
#include "game/match/game_control.h"
#include "game/net/game_player.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

void MatchPhases::Step() {
    // Until an entering operation has recorded its phase, next and now differ and each Step()
    // enters again.
    if (next == now || EnterNext()) Run();
}

bool MatchPhases::EnterNext() {
    switch (next) {
        case GamePhase::START:
            m.TrySetupStart(RoomRules::Instance().gameMode);
            now = GamePhase::START;
            // The first frame of START is run here, and returning false keeps Run() from running
            // it twice.
            m.DoStart();
            return false;
        case GamePhase::WAIT: now = GamePhase::WAIT; return false;
        case GamePhase::PLAY: m.ToPlayMode(); break;
        case GamePhase::PLACE: m.ToPlaceMode(); break;
        case GamePhase::SUDDENDEATH: m.ToSuddenDeath(); break;
        case GamePhase::END: m.SetupEnd(); break;
        // NONE enters nothing, and Run() goes on with the current phase.
        case GamePhase::NONE: break;
    }
    return true;
}

void MatchPhases::Run() {
    switch (now) {
        case GamePhase::START: m.DoStart(); break;
        case GamePhase::PLAY:
            m.DoPlayMode();
            m.CheckCharactersAboveMinimum();
            if (TouchPanel::Instance()) TouchPanel::Instance()->InPLAY();
            break;
        case GamePhase::PLACE:
            m.DoPlaceMode();
            m.CheckCharactersAboveMinimum();
            if (TouchPanel::Instance()) TouchPanel::Instance()->InPLACE();
            break;
        case GamePhase::SUDDENDEATH:
            m.DoSuddenDeath();
            m.CheckCharactersAboveMinimum();
            break;
        case GamePhase::END: m.DoEnd(); break;
        case GamePhase::NONE:
        case GamePhase::WAIT: break;
    }
}

void MatchPhases::Announce(GamePhase phase) {
    if (!m.HasAuthority()) {
        m.StartRoutine(LiftLoadingScreenIn(phase));
        return;
    }
    m.StartRoutine(m.WaitForSetupStart([this, phase] {
        GameEventManager::SendEvent(StartPhaseEvent(phase));
        m.rpcStartPhase(phase);
    }));
}

void MatchPhases::Send(GamePhase phase) {
    GameEventManager::SendEvent(StartPhaseEvent(phase));
    m.rpcStartPhase(phase);
}

Routine MatchPhases::LiftLoadingScreenIn(GamePhase phase) {
    while (!GameControl::IsLoadingScreenHidden() && now != phase) co_await NextFrame();
    // A way out that has begun needs the loading screen to stay, but postSetupStart is set in
    // either case.
    if (!m.leaving.Covering()) GameControl::LiftLoadingScreen();
    m.postSetupStart = true;
}

void MatchPhases::OnStartPhase(GamePhase phase) {
    // A value outside NONE to WAIT is dropped before it can become next.
    if (phase < GamePhase::NONE || phase > GamePhase::WAIT) return;
    Log::Info("Receiving signal to start phase {}", EnumName(phase));
    // A machine that is still at its scoreboard must not leave a phase out.
    if (next != now && next != GamePhase::WAIT && !m.deadSession && !m.cleanUpStarted) EnterNext();
    // Sent after the catching up, so now names the phase just entered: with END current and PLACE
    // pending, an arriving PLAY first enters PLACE, then reports the end of PLACE and asks for
    // PLAY.
    GameEventManager::SendEvent(EndPhaseEvent(now));
    GameEventManager::SendEvent(StartPhaseEvent(phase));
    next = phase;
}

void MatchPhases::OnStarted(GamePhase phase) {
    if (phase == GamePhase::START) {
        // START only gives the camera its targets and leaves next as it is.
        m.levelLayout->AddStartAndGoalsToCameraTargets(*m.mainCamera);
    } else if (phase != GamePhase::NONE && phase != GamePhase::WAIT) {
        next = phase;
        Modifiers::Instance().OnModifiersDynamicChange();
    }
    for (const auto& player : m.Players()) {
        if (player->IsLocalPlayer()) player->SetInPhase(phase);
    }
}

}  // namespace tarnwick
