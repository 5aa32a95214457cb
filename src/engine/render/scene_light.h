#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace tarnwick {

/// Light over what its camera has drawn before it, by sorting layer and order: on a layer above the world's it lights
/// the whole world. It is either a tint over the picture or a few soft round spots.
class SceneLight : public Renderer {
public:
    enum class Kind {
        Tint,   // multiplies the picture: full within `cookieSize` of the light, fading to `outside` of that beyond
        Spots,  // adds its colour in discs of radius `cookieSize`, brightest in the middle
    };

    Kind kind = Kind::Tint;
    Color color{1, 1, 1, 1};
    float intensity = 1;    // scales the colour; a tint above 1 brightens, up to twice
    float cookieSize = 10;  // in the object's units
    float outside = 1;
    std::vector<Vec2> spots;  // the middles of the spots, in the object's space

    /// What a tint multiplies the picture by at a point of the object's space.
    Color TintAt(Vec2 local) const;
    /// The colour that a spot adds at `fromMiddle`, a distance in the object's units.
    Color SpotAt(float fromMiddle) const;

    void Draw(Painter& painter) override;

private:
    void DrawTint(Painter& painter) const;
    void DrawSpots(Painter& painter) const;
};

}  // namespace tarnwick
