// Where the fair's coaster is and what its light floor shows, for scenarios that compare machines.

#include "drive/drive.h"
#include "engine/animation/animator.h"
#include "engine/animation/spline.h"
#include "game/blocks/dance_lights.h"
#include "game/blocks/light_grid.h"
#include "game/blocks/roller_coaster_train.h"

namespace tarnwick::drive {
namespace {

/// Answers `cars`: each car's `at`, from the last to the lead one; `travelled`, how far the last one is from the
/// station; and `show`, the name of the light show that plays (empty while none does).
const Command coaster("coaster", [](Arguments&, Json& answer) {
    answer["cars"] = Json::array();
    answer["travelled"] = 0;
    answer["show"] = "";
    if (const auto train = GameObject::FindFirstOfType<RollerCoasterTrain>()) {
        for (const auto& car : train->carPositions) {
            if (car) answer["cars"].push_back(ToJson(car->SceneObject().Position2D()));
        }
        answer["travelled"] = train->mainDistances;
    }
    if (const auto shows = GameObject::FindFirstOfType<DanceLightSystem>()) {
        const auto& group = shows->currentDanceLightGroup;
        if (group && group->SceneObject().ActiveSelf() && group->animator && group->animator->GetBool("Enabled")) {
            answer["show"] = group->SceneObject().Name();
        }
    }
});

/// Answers `lit` and `solid`: the cells of the light floor in either state, as [column, row].
const Command lightFloor("light-floor", [](Arguments&, Json& answer) {
    answer["lit"] = Json::array();
    answer["solid"] = Json::array();
    const auto grid = GameObject::FindFirstOfType<LightGrid>();
    if (!grid) return;
    for (int x = 0; x < grid->width; ++x) {
        for (int y = 0; y < grid->height; ++y) {
            const auto cell = grid->CellAt(x, y);
            if (!cell || cell->cellState == LightCell::State::OFF) continue;
            answer[cell->cellState == LightCell::State::LIT ? "lit" : "solid"].push_back({x, y});
        }
    }
});

}  // namespace
}  // namespace tarnwick::drive
