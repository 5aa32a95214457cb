#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/tablet/tablet_screen.h"

namespace tarnwick {

class Image;
class LevelUpload;
class TabletButton;
class TabletPlayButtonController;
class TabletSubdialogController;
class TabletTextLabel;
class UGCNameTag;
class UiRect;

/// Describes the level being played when players built it: its name, who made it and, once shared, its code. The
/// main user keeps it among the favourites, copies the code, keeps a copy of a shared level on this device, or shares
/// the level to get a code; the host can play it again in another mode.
class TabletLoadedLevelScreen : public TabletScreen {
public:
    /// The screen made last.
    static inline Ref<TabletLoadedLevelScreen> instance;

    Ref<TabletTextLabel> levelNameText;
    Ref<TabletTextLabel> snapshotCodeText;
    Ref<TabletSubdialogController> publishAreaController;
    Ref<UiRect> publishAreaEmptyRect;
    Ref<UiRect> publishAreaSpinnerRect;
    Ref<UiRect> publishAreaPublishButtonRect;
    Ref<UiRect> publishAreaCodeRect;
    Ref<TabletButton> toggleFavoriteButton;
    Ref<TabletTextLabel> toggleFavoriteButtonText;
    Ref<Image> favStar;
    Ref<TabletButton> saveLocalCopyButton;
    Ref<UGCNameTag> authorNametag;
    /// Shown only for a level with an author.
    Ref<GameObject> authorLine;
    Ref<TabletPlayButtonController> playButtons;
    Ref<LevelUpload> upload;

    /// The local save of this level, without folder and ".snapshot"; empty when none is known.
    std::string localSaveName;
    bool currentlyInSnapshot = false;
    bool usingCode = false;
    bool initialized = false;

    void Initialize();
    void UpdateFavoriteButtonText();
    /// Shows the code, which this level now has.
    void EnableCodeSection(const std::string& formattedCode);

    void OnClickToggleFavorite(Ref<PickCursor> cursor);
    void OnClickCopyToClipboard(Ref<PickCursor> cursor);
    void OnClickSaveLocally(Ref<PickCursor> cursor);
    void OnClickGetCurrentSnapshotCode(Ref<PickCursor> cursor);
    void ReloadLevelInNewMode();

    // ---- tablet_loaded_level_posts.cpp: the code posted outside the game, where those pages are set ----
    Ref<GameObject> postRow;
    Ref<TabletButton> forumButton, postPageButton;
    void ShowPostButtons();
    void OnClickPostOnForum(Ref<PickCursor> cursor);
    void OnClickPostPage(Ref<PickCursor> cursor);

    /// Uploads the played level, unless it has a code already; `shared` gets its code.
    void OnClickShareButtonBase(std::function<void(const std::string& code)> shared);

private:
    void Awake() override;
    void Start() override;

    void ShowAuthor();
    void OnShared(const std::optional<std::string>& code, const std::function<void(const std::string&)>& shared);
    void SaveLocalCopy();
};

}  // namespace tarnwick
