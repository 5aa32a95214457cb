#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/game_event.h"
#include "game/core/lava_direction.h"

namespace tarnwick {

class BoxCollider;
class ColliderOverStart;

/// A sheet of lava that creeps across the level from one side and kills whatever it covers. It is built of wave
/// layers, each a row of wave tiles over a solid body.
class DoomsdayLava : public Component, public IGameEventListener {
public:
    using Direction = LavaDirection;

    Direction lavaDirection = Direction::Up;
    /// Added to the half-size of the box that it covers.
    Vec2 extraPadding;
    Vec2 levelSize{60, 30};
    Vec2 lavaStart{-30, -20};
    Vec2 lavaEnd{-30, 20};
    float lavaRot = 0;  // degrees
    float waveElementWidth = 18.72f;
    float lavaSpeedMultiplier = 1;
    std::vector<Vec3> subwaveOffsets;
    std::vector<float> subwaveScales;
    std::vector<float> subwaveAnimationSpeeds;
    std::vector<Ref<GameObject>> subwaves;
    /// The first tile of each layer, made from `waveElementPrefab` as the others are.
    std::vector<Ref<GameObject>> waveElements;
    Template waveElementPrefab;
    std::vector<Color> waveColors;
    std::vector<Ref<GameObject>> bottomSprites;
    std::vector<Ref<GameObject>> generatedElements;
    Ref<BoxCollider> hazardCollider;
    Ref<ColliderOverStart> overStartObj;

    /// Fits it to the level, turns it towards its way, and lays out its waves.
    void Initialize();
    bool OverStartZone() const;

    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void FixedUpdate() override;

    void LayOutLayer(std::size_t layer);

    bool paused = false;
};

}  // namespace tarnwick
