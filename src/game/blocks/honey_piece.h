#pragma once

#include "game/blocks/multipiece_part.h"

namespace tarnwick {

/// A sticky part.
// TODO(blocks): all of it.
class HoneyPiece : public MultipiecePart {
public:
    void triggerStickness(GameObject& /*target*/) {}
};

}  // namespace tarnwick
