#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/browser/user_reports.h"

namespace tarnwick {

class DropdownMenu;
class GenericButton;
class Image;
class InputField;
class InventoryPage;
class LobbyPlayer;
class OnlinePlayerUISystem;
class PickCursor;
class Text;

/// The book's form for reporting another player: a reason from the list and a comment. The report goes to the back
/// end's moderators with the chat lines, and the player cannot be reported again until the chat is cleared.
class ReportUserDialog : public Component {
public:
    Ref<OnlinePlayerUISystem> onlinePlayerUISystem;
    Ref<GenericButton> submitButton, cancelButton, commentButton;
    Ref<InputField> commentInputField;
    Ref<Text> reportedUserName;
    Ref<Image> twkNetIcon, psnVerifiedIcon;
    /// One entry for each reason, whose value is the reason's.
    Ref<DropdownMenu> reasonDropdown;
    Ref<InventoryPage> page;
    std::optional<UserReports::ReportInformation> reportInformation;

    void SetInventoryPage(InventoryPage& bookPage);
    void Initialize(LobbyPlayer& reporter, LobbyPlayer& reported);
    void ActivateCommentInputField(Ref<PickCursor> cursor);
    void OnClickSubmit();
    void OnClickCancel();
    void OnDialogClosed();
};

}  // namespace tarnwick
