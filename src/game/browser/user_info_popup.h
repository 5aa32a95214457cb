#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/game_event.h"
#include "game/party/name_popup_host.h"
#include "game/services/user_info.h"

namespace tarnwick {

class GenericButton;
class PickCursor;
class Text;
class UGCNameTag;
class InventoryPage;
class LevelTerminal;
class UserInfoPopup;

/// One choice of the name popup: a caption over the player's name tag.
class UserInfoPopupEntry : public Component {
public:
    enum class EntryType { ShowProfileFor, ShowLevelsBy };

    Ref<Text> headerText;
    Ref<UGCNameTag> nameTag;
    Ref<GenericButton> button;
    Ref<UserInfoPopup> userInfoPopup;
    UserInfo userInfo;
    EntryType entryType = EntryType::ShowLevelsBy;

    void Initialize(UserInfoPopup& popup, EntryType type, const UserInfo& user);
    void OnClickWithCursor(Ref<PickCursor> cursor);

private:
    void Start() override;
};

/// The small popup that a pressed player name opens: per player, a profile choice where this platform has one, and
/// the player's shared levels where a terminal can list them. While it is open only its own entries can be pressed;
/// a press on the background, the book and the scoreboard close it.
class UserInfoPopup : public Component, public IGameEventListener, public NamePopup {
public:
    /// Where the entries stack, one under the other.
    Ref<GameObject> entryContainer;
    std::vector<Ref<GenericButton>> addedButtons;
    bool entryClicked = false;
    /// Absent when the challenge scoreboard opened the popup.
    Ref<LevelTerminal> levelTerminal;

    void Show(const std::vector<UserInfo>& users, Ref<LevelTerminal> terminal);
    void ShowNames(const std::vector<UserInfo>& users) override { Show(users, nullptr); }
    int AddEntriesForUser(const UserInfo& user);
    void OnClickEntry(int playerLocalNumber, UserInfoPopupEntry& entry);
    void HandleEvent(GameEvent& e) override;

    static void ShowLevelsForUser(LevelTerminal& terminal, const UserInfo& user, int startPage);
    static void OpenProfileForUser(int playerLocalNumber, const UserInfo& user);

private:
    void Awake() override;
    void OnDestroy() override;
    void Close();

    /// A popup over a page of the book joins that page while it is open, or no cursor may press its entries.
    Ref<InventoryPage> joinedPage;
};

}  // namespace tarnwick
