/*
 * Builds a popup of choices for a list of users and carries out the one that is pressed. Show adds
 * the entries, joins them to a surrounding inventory page and then masks the other buttons. A
 * press travels from the entry's button through OnClickWithCursor to OnClickEntry, which lifts the
 * masks, acts and closes. The listened events close the popup without a choice, and then OnDestroy
 * lifts the masks; entryClicked tells it which of the two happened.
 */
#include "game/browser/user_info_popup.h"

#include <set>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/browser/featured_quick_filter.h"
#include "game/browser/level_terminal.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"
#include "game/cursors/inventory_page.h"
#include "game/cursors/pick_cursor.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/net/lobby_player.h"
#include "game/net/ugc_name_tag.h"

namespace tarnwick {

void UserInfoPopupEntry::Initialize(UserInfoPopup& popup, EntryType type, const UserInfo& user) {
    userInfoPopup = popup;
    entryType = type;
    userInfo = user;
    if (headerText) {
        headerText->text = Translate(type == EntryType::ShowProfileFor ? "Snapshot/UserInfo/ShowProfileFor"
                                                                       : "Snapshot/UserInfo/ShowLevelsBy");
    }
    if (nameTag) {
        nameTag->Initialize(user.username, user.platformID, user.accountId, user.platform, user.shouldBeAnonymous);
        nameTag->accountIdOld = user.accountIdOld;
        // The entry is what is pressed; the tag inside it only shows the name.
        nameTag->isClickable = false;
    }
}

void UserInfoPopupEntry::Start() {
    if (button) {
        button->onClickWithCursor.Connect(*this, &UserInfoPopupEntry::OnClickWithCursor);
    }
}

void UserInfoPopupEntry::OnClickWithCursor(Ref<PickCursor> cursor) {
    // A press that brings no cursor counts as local player 0.
    if (userInfoPopup) userInfoPopup->OnClickEntry(cursor ? cursor->localNumber.Get() : 0, *this);
}

void UserInfoPopup::Awake() {
    GameEventManager::ChangeListener<PickCursorClickedBackgroundEvent, NoteBookDisplayEvent, ScoreboardEvent>(*this,
                                                                                                              true);
}

void UserInfoPopup::OnDestroy() {
    GameEventManager::RemoveListenerFromAll(this);
    // The page can outlive the popup, so the buttons that Show added to it are taken out again
    // here.
    if (joinedPage) {
        for (const auto& button : addedButtons) joinedPage->RemovePickable(button);
    }
    // Closed from outside: the entries held the masks.
    if (!entryClicked) PickableButton::ResetMasks();
}

void UserInfoPopup::Show(const std::vector<UserInfo>& users, Ref<LevelTerminal> terminal) {
    levelTerminal = terminal;
    std::set<std::string> seen;
    int added = 0;
    for (const UserInfo& user : users) {
        // Two records with the same accountId give one set of entries, built from the first of
        // them.
        if (!seen.insert(user.accountId).second) continue;
        added += AddEntriesForUser(user);
    }
    if (added == 0) {
        // No masks have been set at this point. Marking the popup as clicked keeps OnDestroy from
        // resetting masks that something else may hold.
        entryClicked = true;
        Log::Info("No entries inserted");
        return Close();
    }
    // Made apart from what it opens over, it takes that one's layer, where the cursors look for what they press.
    if (const auto parent = SceneObject().Parent()) SceneObject().SetLayerRecursively(parent->Layer());
    // Without a page above it the popup still works: joinedPage stays null, and OnDestroy then has
    // nothing to remove.
    if ((joinedPage = GetComponentInParent<InventoryPage>(Search::IncludeInactive))) {
        for (const auto& button : addedButtons) joinedPage->AddPickable(button);
    }
    // This must follow the loop that adds the entries, because the allowed set is built from
    // addedButtons as it stands here.
    PickableButton::AllowOnlyButtons({addedButtons.begin(), addedButtons.end()});
}

// Returns how many entries were added, from 0 to 2. A named user on this machine's platform, other
// than Nintendo, gets 2 with a terminal and 1 without. An anonymous user gets 1 with a terminal
// and 0 without, and if that holds for the whole list, Show closes the popup.
int UserInfoPopup::AddEntriesForUser(const UserInfo& user) {
    std::vector<UserInfoPopupEntry::EntryType> types;
    if (user.platform == LobbyPlayer::localMachinePlatform && user.platform != SocialPlatform::Nintendo &&
        !user.shouldBeAnonymous) {
        types.push_back(UserInfoPopupEntry::EntryType::ShowProfileFor);
    }
    if (levelTerminal) types.push_back(UserInfoPopupEntry::EntryType::ShowLevelsBy);
    for (const auto type : types) {
        // Without a container the entries go directly under the popup's own object.
        auto& entry = Instantiate<UserInfoPopupEntry>(Templates::Get("Browser/UserInfoPopupEntry"),
                                                      entryContainer ? entryContainer : Ref<GameObject>(SceneObject()));
        entry.Initialize(*this, type, user);
        addedButtons.push_back(entry.button);
    }
    return static_cast<int>(types.size());
}

void UserInfoPopup::OnClickEntry(int playerLocalNumber, UserInfoPopupEntry& entry) {
    // The masks go before the choice is carried out, so that any mask set by what it opens is
    // kept.
    PickableButton::ResetMasks();
    if (entry.entryType == UserInfoPopupEntry::EntryType::ShowProfileFor) {
        OpenProfileForUser(playerLocalNumber, entry.userInfo);
    } else if (levelTerminal) {
        ShowLevelsForUser(*levelTerminal, entry.userInfo, 0);
    }
    // OnDestroy reads this flag, so it has to be set before Close; otherwise the masks would be
    // reset a second time.
    entryClicked = true;
    Close();
}

void UserInfoPopup::HandleEvent(GameEvent& e) {
    if (e.Is<PickCursorClickedBackgroundEvent>() || e.Is<NoteBookDisplayEvent>() || e.Is<ScoreboardEvent>()) Close();
}

void UserInfoPopup::Close() { Destroy(SceneObject()); }

void UserInfoPopup::ShowLevelsForUser(LevelTerminal& terminal, const UserInfo& user, int startPage) {
    SortingFilter filter;
    filter.filterType = SortingFilter::FilterTypes::Sorted;
    filter.ugcType = SortingFilter::UgcTypes::New;
    // The account id limits the list to this player's levels; the name and platform values are
    // passed beside the filter.
    filter.restrictToUserId = user.accountId;
    terminal.ShowLevelsByPlayer(user.username, user.platformID, filter, user.platform, user.shouldBeAnonymous, false,
                                startPage);
}

void UserInfoPopup::OpenProfileForUser(int, const UserInfo& user) {
    Log::Error("Could not open profile for user {} -- not implemented on platform", user.username);
}

}  // namespace tarnwick
