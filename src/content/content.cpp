#include "content/content.h"

#include "content/input/input_content.h"
#include "game/frame/layers.h"

namespace tarnwick {

void RegisterContent() {
    layers::ApplyContactMatrix();

    // One call for each area. Builders run later, so the order matters only where one asks for another's template.
    RegisterInputContent();
}

}  // namespace tarnwick
