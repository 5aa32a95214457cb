#include "game/hub/level_picture.h"

#include <string>

namespace tarnwick {

Sprite LevelPicture(LevelName level) {
    // The art decides: a level gets its picture by having a symbol drawn for it, and by nothing else.
    const std::string own = "hub/treehouse#level_" + std::to_string(static_cast<int>(level));
    return Sprite(Sprite::Exists(own) ? own : std::string("hub/treehouse#level_any"));
}

}  // namespace tarnwick
