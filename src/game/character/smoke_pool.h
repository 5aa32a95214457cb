#pragma once

#include <array>
#include <optional>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tarnwick {

class SmokeEffect;

/// Plays the puffs of smoke and dust for the whole run. Each kind has a fixed ring of effects, of which the oldest is
/// played again, so that a puff creates nothing.
class SmokePool : public Component {
public:
    enum class SmokeType { POOF, JUMP, WallL, WallR, LAND, UIPOOF, MULTIJUMP, AnimalCannonSmoke, AnimalCannonBlur };

    /// The rings fill at one effect a frame; start-up waits for this.
    bool initialized = false;

    /// Makes a pool with no templates if the scene supplied none.
    static SmokePool& Instance();

    /// Before the pool wakes.
    void SetTemplate(SmokeType type, Template prefab);

    // Each answers the effect that plays: none for an unknown kind, or one whose ring is still empty.

    /// A negative `layer` leaves the effect on the layer of its last use.
    Ref<SmokeEffect> SpawnSmoke(SmokeType type, Vec3 position, float scale = 1, Color tint = colors::kWhite,
                                int layer = -1);
    Ref<SmokeEffect> SpawnSmoke(SmokeType type, Vec3 position, float scale, Color tint, std::string_view layerName);
    /// The puff takes the world pose of `at`, and without a tint keeps the colour of its last use.
    Ref<SmokeEffect> SpawnSmokeTransform(SmokeType type, const GameObject& at, std::optional<Color> tint = {});

private:
    struct Ring {
        std::size_t size;
        Template prefab;
        std::vector<Ref<SmokeEffect>> effects;  // the one played longest ago comes first
    };

    void Awake() override;
    Routine Fill();
    Ref<SmokeEffect> TakeOldest(SmokeType type);

    static inline Ref<SmokePool> instance;
    std::array<Ring, 9> rings{{{32}, {16}, {32}, {32}, {16}, {32}, {16}, {8}, {8}}};  // by SmokeType
};

}  // namespace tarnwick
