#pragma once

#include <pugixml.hpp>
#include <string>

#include "engine/core/math.h"

namespace tarnwick {

/// Rewrites `art`, a symbol or the root of its document, as a document of its own in which `viewBox` fills `size`
/// pixels. On the way it does two things that the SVG loader does not: it expands `use`, and it multiplies the
/// opacities of nested elements.
std::string FlattenSvg(pugi::xml_node art, const Rect& viewBox, Int2 size);

}  // namespace tarnwick
