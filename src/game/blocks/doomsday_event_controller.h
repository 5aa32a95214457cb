#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/blocks/meteor_random.h"
#include "game/core/game_event.h"

namespace tarnwick {

class DoomsdayLava;
class DoomsdayMeteor;

/// Turns a level into a doomsday when the rules ask for it: meteors that rain ever more often, and lava that creeps
/// over it. Every machine runs its own, stepped alike and seeded alike, so nothing of it is sent.
class DoomsdayEventController : public Component, public IGameEventListener {
public:
    static constexpr int kMostMeteors = 30;
    static constexpr std::uint32_t kSeed = 123456789;

    bool paused = false;
    std::vector<Template> meteorPrefabs;
    MeteorRandom meteorRNG;
    bool meteorsOn = false;
    std::vector<Ref<DoomsdayMeteor>> meteors;
    int meteorFrameCounter = 0;
    Template lavaPrefab;
    Ref<DoomsdayLava> lavaInstance;
    bool lavaOn = false;
    int lavaFrameCounter = 0;

    void StartDoomsdayStuff();
    void StartMeteors();
    void StartLava();
    void StopMeteors();
    void StopLava();
    void ResetDoomsdayStuff();

    int GetRandomMeteorInt(int rangeStart, int rangeEnd) { return meteorRNG.Range(rangeStart, rangeEnd); }
    float GetRandomMeteorFloat() { return meteorRNG.Value(); }
    Template GetRandomMeteorPrefab();

    void HandleEvent(GameEvent& e) override;

    /// The meteors' generator: where it stands between physics steps.
    enum class MeteorStage { Off, Delay, Wait, Make };
    MeteorStage meteorStage = MeteorStage::Off;
    int meteorWait = 0;  // steps
    int nextMeteorWait = 0;
    int lavaWait = -1;  // steps until the lava comes; below 0 when none is due

private:
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void StepMeteors();
    void StepLava();
    void MakeMeteor();
    int NextMeteorWait();
    Rect Area() const;
};

}  // namespace tarnwick
