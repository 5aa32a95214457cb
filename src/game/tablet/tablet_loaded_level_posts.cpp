// The loaded level's code posted outside the game: each way shows only while its page is set.

#include "game/core/game_state.h"
#include "game/core/played_snapshot_info.h"
#include "game/snapshots/level_posts.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_loaded_level_screen.h"
#include "sdk/outside_links.h"

namespace tarnwick {
namespace {

// Points at the info that GameState holds, so each handler asks for it on the click instead of
// keeping it while levels change.
const PlayedSnapshotInfo* PlayedLevel() {
    const auto& info = GameState::Instance().currentSnapshotInfo;
    return info ? &*info : nullptr;
}

}  // namespace

void TabletLoadedLevelScreen::ShowPostButtons() {
    const bool forum = outside_links::kLevelShareThread.IsSet();
    const bool page = outside_links::kPostPage.IsSet();
    if (forumButton) forumButton->SceneObject().SetActive(forum);
    if (postPageButton) postPageButton->SceneObject().SetActive(page);
    // The row needs a code and at least one page. With a code and only the forum set, it shows
    // with that single button.
    if (postRow) postRow->SetActive(usingCode && (forum || page));
}

void TabletLoadedLevelScreen::OnClickPostOnForum(Ref<PickCursor>) {
    const PlayedSnapshotInfo* played = PlayedLevel();
    // A level that hasn't been shared has an empty code, so there is nothing to post. The code is
    // read from GameState, where the host's OnShared puts it, and not from the label.
    if (!played || played->snapshotCode.empty() || !outside_links::kLevelShareThread.IsSet()) return;
    LevelPosts::PostSharedLevel(true, played->snapshotName, played->snapshotCode);
}

void TabletLoadedLevelScreen::OnClickPostPage(Ref<PickCursor>) {
    const PlayedSnapshotInfo* played = PlayedLevel();
    if (!played || played->snapshotCode.empty()) return;
    LevelPosts::PostSharedLevel(false, played->snapshotName, played->snapshotCode);
}

}  // namespace tarnwick
