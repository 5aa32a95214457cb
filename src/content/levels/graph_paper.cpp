/*
 * Builds a world canvas of paper with a tiled grid over it, at 48 canvas pixels to a cell, and
 * returns the component that holds its opacity.
 */
#include "content/levels/graph_paper.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/blocks/graphpaper.h"
#include "game/core/layers.h"

namespace tarnwick {

Graphpaper& AddGraphPaper(const Rect& area) {
    constexpr float kCellPixels = 48;
    GameObject& root = GameObject::Create("Graph Paper");
    GameObject& sheet = root.AddChild("Sheet", area.Center());
    // An area of 20 by 10 cells makes a canvas of 960 by 480.
    AddWorldCanvas(sheet, area.Size() * kCellPixels, kCellPixels, sorting::kGraphPaper);
    sheet.SetLayer(layers::kDefault);
    AddImage(sheet, "Paper", "levels/common#paper", Placement::Fill(-12));
    AddImage(sheet, "Grid", "levels/common#grid").tiled = true;

    auto& paper = root.AddComponent<Graphpaper>();
    paper.fadeTime = 0.5f;
    paper.canvasGroup = sheet.AddComponent<CanvasGroup>();
    paper.canvasGroup->alpha = 0;
    return paper;
}

}  // namespace tarnwick
