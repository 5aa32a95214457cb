#include "game/hub/start_view_for_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "game/input/zoom_camera.h"

namespace tarnwick {

const StartViewForShape::View& StartViewForShape::ViewFor(const std::vector<View>& views, float aspect) {
    const View* nearest = &views.front();
    for (const View& view : views) {
        if (std::abs(std::log(view.aspect / aspect)) < std::abs(std::log(nearest->aspect / aspect))) nearest = &view;
    }
    return *nearest;
}

void StartViewForShape::Fit() {
    if (!box || !camera || views.empty()) return;
    const View& view = ViewFor(views, Screen::Aspect());
    // The camera widens a box by a share of its width and by some units on each side; the box is what remains of
    // the view without them. A view is wide enough for its shape that its width decides the frame, not its height.
    const float unitsLeft = camera->unitBuffer ? camera->unitLeftBuffer : 0;
    const float unitsRight = camera->unitBuffer ? camera->unitRightBuffer : 0;
    const float width = std::max(view.right - view.left - unitsLeft - unitsRight, 0.0f) /
                        (1 + camera->leftBuffer + camera->rightBuffer);
    const float left = view.left + unitsLeft + camera->leftBuffer * width;
    const float centre = left + width / 2 - SceneObject().Position2D().x;
    box->SetSize({width, box->Size().y});
    box->SetOffset({centre, box->Offset().y});
}

}  // namespace tarnwick
