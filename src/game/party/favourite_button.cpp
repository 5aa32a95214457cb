/*
 * Toggles the level named by SetSnapshot in the main player's favourites and shows the state by
 * colour, star and size. SetFavourite only changes the look; OnAccept also writes to the save.
 */
#include "game/party/favourite_button.h"

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {

void FavouriteButton::Awake() {
    PickableButton::Awake();
    // Taken after the base Awake and kept apart, because SetFavourite overwrites initialScale: at
    // 1.2 the star goes from 1 to 1.2 and back, never on to 1.44.
    initialScaleMemory = initialScale;
}

void FavouriteButton::Start() {
    PickableButton::Start();
    Enable(true);
}

void FavouriteButton::SetSnapshot(std::string name, std::string code) {
    snapshotName = std::move(name);
    snapshotCode = std::move(code);
}

void FavouriteButton::SetFavourite(bool isFavourite) {
    favourite = isFavourite;
    const Color colour = favourite ? clickedColour : defaultColour;
    if (image) {
        image->color = colour;
        image->sprite = favourite ? filledStar : emptyStar;
    }
    if (buttonText) buttonText->color = colour;
    initialScale = favourite ? initialScaleMemory * favSetScale : initialScaleMemory;
    ResetScale();
}

void FavouriteButton::OnAccept(Ref<PickCursor> cursor) {
    PickableButton::OnAccept(cursor);
    const Ref<SaveFileData> save = StatTracker::Instance().GetSaveFileDataForLocalPlayer(1, true);
    // Without a save the star does not turn, so it never shows a favourite that was not stored.
    if (!save) return;
    SetFavourite(!favourite);
    if (favourite) {
        save->AddFavoriteSnapshotCode(snapshotName, snapshotCode);
        Audio::PostEvent("UI_Ingame_ChallengeMode_Favorite", SceneObject());
    } else {
        save->RemoveFavoriteSnapshotCode(snapshotName, snapshotCode);
    }
}

}  // namespace tarnwick
