#pragma once

#include "game/blocks/multipiece_part.h"

namespace tarnwick {

/// A sticky part.
// TODO(blocks): all of it.
class HoneyPiece : public MultipiecePart {
public:
    /// The last piece that the match found it touching.
    Ref<Placeable> lastReverseAttachment;

    void triggerStickness(GameObject& /*target*/) {}
};

}  // namespace tarnwick
