#pragma once

#include "engine/core/math.h"
#include "engine/scene/template.h"

namespace tarnwick {

class HoldBToGiveUp;
class NameTag;

// What floats over characters and cursors. Each stands on `position` and is about a cell high.

NameTag& AddNameBox(GameObject& parent, Vec2 position);
HoldBToGiveUp& AddHoldIndicator(GameObject& parent, Vec2 position);
Template HoldIndicatorTemplate(Vec2 position = {0, 0});

}  // namespace tarnwick
