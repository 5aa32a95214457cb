#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "game/cursors/pickable_button.h"

namespace tarnwick {

/// The star on the challenge board: keeps the level just played among the main player's favourites, or drops it.
class FavouriteButton : public PickableButton {
public:
    Color defaultColour = colors::kWhite;
    Color clickedColour = colors::kWhite;
    Sprite filledStar, emptyStar;
    /// A favourite grows by this much.
    float favSetScale = 1.2f;

    bool favourite = false;
    std::string snapshotName;
    std::string snapshotCode;  // empty for a level that was never shared

    void SetSnapshot(std::string name, std::string code);
    void SetFavourite(bool isFavourite);
    void OnAccept(Ref<PickCursor> cursor) override;

private:
    void Awake() override;
    void Start() override;

    Vec3 initialScaleMemory{1, 1, 1};
};

}  // namespace tarnwick
