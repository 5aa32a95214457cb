#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

class Character;
class SpriteRenderer;

/// A player's name above a character or a cursor.
// TODO(character): all of it.
class NameTag : public Component {
public:
    float maxOpacity = 1;

    void setNameBoxText(const std::string&, const Character&) {}
    void MatchLayerOrder(const SpriteRenderer&) {}
};

}  // namespace tarnwick
