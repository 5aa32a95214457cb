#pragma once

#include <vector>

#include "content/scenery/scatter.h"
#include "engine/render/gradient.h"
#include "engine/render/sprite.h"

namespace tarnwick {

class GameObject;
class SpriteRenderer;

/// The line of a range of rolling hills.
struct Ridge {
    float height = 0;
    float amplitude = 1;
    float wavelength = 20;
    float phase = 0;  // any number; gives another line of the same character

    float At(float x) const;
};

/// One sheet of the paper diorama behind the level. Farther sheets lie behind nearer ones, and on one sheet what is
/// added later lies in front. Lay it out as it looks while the camera is over the parent's origin.
class BackdropLayer {
public:
    /// `parallax` is how fast it scrolls: 1 with the level, towards 0 not at all (0.05 at least).
    /// Hills, bands and clouds reach `halfWidth` to either side.
    BackdropLayer(GameObject& parent, const char* name, float parallax, float halfWidth = 80);

    /// Fills everything: the gradient runs from `bottom` to `top`, and its end colours go on for good.
    void Sky(const Gradient& colors, float bottom, float top);
    /// Level from side to side, for water or haze.
    void Band(float bottom, float top, Color bottomColor, Color topColor);
    /// With slowly breathing halos. Also serves as a moon.
    void Sun(Vec2 center, float radius, Color color);
    /// The colour turns into `foot` over `depth` units.
    void Hills(const Ridge& ridge, Color crest, Color foot, float depth = 6);
    /// Stands a sprite about every `spacing` units along the ridge between two x, varied in size and side.
    void Plant(const Ridge& ridge, const std::vector<Sprite>& kinds, Color tint, float scale, float spacing,
               Vec2 fromTo);
    /// Clouds that cross the layer at about `speed` units a second and come round again.
    void Clouds(int count, float bottom, float top, Color tint, float scale, float speed);
    SpriteRenderer& Put(Sprite sprite, Vec2 position, float scale = 1, Color tint = colors::kWhite);
    /// Moves an object of this layer from side to side and round again, from where it is.
    void Drift(GameObject& object, float speed) const;

    GameObject& object;

private:
    float halfWidth;
    Scatter scatter;
};

}  // namespace tarnwick
