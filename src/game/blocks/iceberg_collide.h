#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Marks the part of an iceberg that things run into. It does nothing by itself.
class IceBergCollide : public Component {};

}  // namespace tarnwick
