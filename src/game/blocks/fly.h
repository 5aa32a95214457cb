#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Character;

/// Buzzes round a zombie.
// TODO(blocks): all of it.
class Fly : public Component {
public:
    void Initialize(Character& /*character*/) {}
};

}  // namespace tarnwick
