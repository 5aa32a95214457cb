#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace tarnwick {

/// Animals are drawn for a character of this scale: at it, 48 art pixels make a unit as everywhere else.
inline constexpr float kAnimalArtScale = 1.3f;

/// Where the tip of an animal's cursor lies from its pivot, in the sprite's own units.
inline constexpr Vec2 kAnimalCursorTip{-0.55f, 0.55f};

// Names are those of files in assets/art/animals, without ".svg". Frames come in the order of AnimalPoses(), with
// their pivot between the feet; heads have theirs in the middle. No file is read until a frame is drawn.

std::vector<Sprite> AnimalBodyFrames(const std::string& animal);

/// Frames to draw over the body's: the parts of `overlay`, less what the animal's own parts hide of them.
/// With `mirroredSitting` those of the sitting pose are drawn flipped.
std::vector<Sprite> AnimalOverlayFrames(const std::string& animal, const std::string& overlay,
                                        bool mirroredSitting = false);

/// Frames of the whole animal in a skin: the skin's parts in place of the animal's own, the others as they are, and
/// the animal's expressions on top. They are drawn instead of the body.
std::vector<Sprite> AnimalSkinFrames(const std::string& animal, const std::string& skin, bool mirroredSitting = false);

}  // namespace tarnwick
