// One player's shared levels, reached from a pressed name.

#include "engine/scene/template.h"
#include "game/browser/level_terminal.h"
#include "game/browser/user_info_popup.h"
#include "game/cursors/pickable_button.h"
#include "game/net/ugc_name_tag.h"

namespace tarnwick {

// The popup gets a reference to this terminal along with the users, so it can call back into it.
void LevelTerminal::PopupNameOptions(const std::vector<UserInfo>& users) {
    auto& popup = Instantiate<UserInfoPopup>(Templates::Get("Browser/UserInfoPopup"), Ref<GameObject>(SceneObject()));
    popup.Show(users, Ref<LevelTerminal>(this));
}

// Switches the terminal to one player's list. The screen state is set first because SetCurrentPage
// stores the page under the listed screen. The old entries and totals are emptied before the
// request, so the paging does not count the previous list.
void LevelTerminal::ShowLevelsByPlayer(const std::string& name, const std::string& platformId,
                                       const SortingFilter& filter, SocialPlatform platform, bool anonymous, bool isMe,
                                       int startPage) {
    PickableBuildButton::buildMenuCurrentState = BuildScreenStates::FeaturedLevelTab;
    PickableBuildButton::DeselectLastSelected();
    featuredQuickInfoEnabled = false;
    featuredLevelEntries.clear();
    totalFeaturedEntries = firstFeaturedEntryIndex = 0;
    SetTopPanelMode(isMe ? FeaturedLevelTopPanelModes::MyLevels : FeaturedLevelTopPanelModes::PlayerLevels);
    if (playerLevelsName) playerLevelsName->Initialize(name, platformId, filter.restrictToUserId, platform, anonymous);
    // Works on a copy: the user restriction of the caller's filter is kept, while level type and
    // info lines are replaced.
    SortingFilter shown = filter;
    shown.levelType = LevelTypes::Any;
    shown.infoLine1 = SortingFilter::InfoLineTypes::TimeSinceCreation;
    shown.infoLine2 = SortingFilter::InfoLineTypes::LevelType;
    currentFilter = shown;
    SetCurrentPage(startPage);
    UpdateVisibility();
    // Turns the page into a start index, which the update divides back: page 2 with 6 slots starts
    // at 12.
    UpdateFeaturedLevelView(startPage * SlotCount());
}

void LevelTerminal::OnClickPlayerLevelsBack() {
    // Ignored while a list is loading, so the panel mode and filter do not change under a pending
    // answer.
    if (CurrentlyLoading()) return;
    SetTopPanelMode(FeaturedLevelTopPanelModes::QuickFilters);
    OnSelectFeaturedLevelTab(true, false);
    RefreshMainFilter(-1);
}

}  // namespace tarnwick
