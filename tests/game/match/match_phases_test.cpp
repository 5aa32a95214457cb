#include <string>
#include <vector>

#include "game/core/events/match_events.h"
#include "game/match/game_control.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

/// A match whose modes only say what they were asked to do, and that plays no frame of its own.
class ScriptedMatch : public GameControl {
public:
    std::vector<std::string> said;

protected:
    void Awake() override { GameEventManager::ChangeListener<EndPhaseEvent>(*this, true); }
    void OnEnable() override {}
    void Start() override {}
    void Update() override {}
    void FixedUpdate() override {}
    void OnDestroy() override { GameEventManager::ChangeListener<EndPhaseEvent>(*this, false); }

    void ToPlaceMode() override { Enter(GamePhase::PLACE, "to place"); }
    void ToPlayMode() override { Enter(GamePhase::PLAY, "to play"); }
    void ToSuddenDeath() override { Enter(GamePhase::SUDDENDEATH, "to sudden death"); }
    void SetupEnd() override { Enter(GamePhase::END, "to end"); }
    void DoPlaceMode() override { said.push_back("place"); }
    void DoPlayMode() override { said.push_back("play"); }
    void DoSuddenDeath() override { said.push_back("sudden death"); }
    void DoEnd() override { said.push_back("end"); }

private:
    void HandleEvent(GameEvent& e) override {
        if (const auto* ended = e.As<EndPhaseEvent>()) said.push_back("ended " + std::string(EnumName(ended->phase)));
    }

    void Enter(GamePhase phase, const char* what) {
        phases.Entered(phase);
        said.emplace_back(what);
    }
};

class MatchPhasesTest : public GameTest {
protected:
    using Lines = std::vector<std::string>;

    ScriptedMatch& match = GameObject::Create("Match").AddComponent<ScriptedMatch>();
    MatchPhases& phases = match.phases;

    std::vector<std::string> Said() { return std::exchange(match.said, {}); }
};

TEST_F(MatchPhasesTest, EntersThePhaseAskedForOnceAndThenRunsItsFrames) {
    phases.GoTo(GamePhase::PLACE);
    phases.Step();
    phases.Step();
    EXPECT_EQ(Said(), (Lines{"to place", "place", "place"}));
    EXPECT_EQ(phases.Now(), GamePhase::PLACE);

    phases.GoTo(GamePhase::PLAY);
    EXPECT_EQ(phases.Now(), GamePhase::PLACE);  // until the next frame
    phases.Step();
    EXPECT_EQ(Said(), (Lines{"to play", "play"}));

    // A client waits for the host with no frames of its own.
    phases.GoTo(GamePhase::WAIT);
    phases.Step();
    phases.Step();
    EXPECT_EQ(Said(), Lines{});
    EXPECT_EQ(phases.Now(), GamePhase::WAIT);
}

TEST_F(MatchPhasesTest, AClientThatHearsTheHostsNextPhaseFirstEntersTheOneItHasNotYetReached) {
    phases.GoTo(GamePhase::PLACE);
    phases.Step();
    // Held at its scoreboard, this machine has not yet entered the run that the host asked for.
    phases.GoTo(GamePhase::PLAY);
    Said();
    phases.OnStartPhase(GamePhase::SUDDENDEATH);
    EXPECT_EQ(Said(), (Lines{"to play", "ended PLAY"}));
    EXPECT_EQ(phases.Next(), GamePhase::SUDDENDEATH);
    phases.Step();
    EXPECT_EQ(Said(), (Lines{"to sudden death", "sudden death"}));

    // One that has left the match waits, and so does one that hears a phase no build sends.
    phases.GoTo(GamePhase::WAIT);
    phases.OnStartPhase(GamePhase::END);
    EXPECT_EQ(Said(), (Lines{"ended SUDDENDEATH"}));
    phases.GoTo(GamePhase::SUDDENDEATH);
    phases.OnStartPhase(static_cast<GamePhase>(99));
    EXPECT_EQ(phases.Next(), GamePhase::SUDDENDEATH);
    EXPECT_EQ(Said(), Lines{});
}

}  // namespace
}  // namespace tarnwick
