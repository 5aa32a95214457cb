/*
 * Fills one row of a time list and makes it pressable where its users can be acted on. Initialize
 * keeps the users, rebuilds the contents of the name box and starts a short countdown; LateUpdate
 * runs that down, and RefreshClickArea then sets the button and fits the collider to the row. A
 * press hands the stored users, repeats included, to the nearest host among the row's parents.
 */
#include "game/party/highscore_display_entry.h"

#include "engine/core/collections.h"
#include "engine/physics/collider.h"
#include "engine/text/localization.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/core/gf_extension.h"
#include "game/cursors/pickable_button.h"
#include "game/net/lobby_player.h"
#include "game/net/ugc_name_tag.h"
#include "game/party/name_popup_host.h"

namespace tarnwick {

std::string HighscoreDisplayEntry::GetTimeString(float time) {
    if (time == 0) return "--:--.--";
    // Rounding to whole hundredths comes before the split, so a carry reaches seconds and minutes:
    // 83.456 gives 8346 and "01:23.46", 59.999 gives 6000 and "01:00.00". Minutes do not wrap into
    // hours.
    const int hundredths = RoundToInt(time * 100);
    return fmt::format("{:02}:{:02}.{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

void HighscoreDisplayEntry::Initialize(int rank, const std::string& time, Color textColor, Users rowUsers,
                                       bool inComputer) {
    users = std::move(rowUsers);
    shownInComputer = inComputer;
    rankText->SetEnabled(rank != 0);
    rankText->text = fmt::format("{}.", rank);
    rankText->color = textColor;
    timeText->SetEnabled(!time.empty());
    timeText->text = time;
    timeText->color = textColor;

    GFExtension::ClearChildren(*nameBox);
    // Absent users give dashes; a list that is present but empty leaves the box empty.
    if (users) {
        AddNameTags(textColor);
    } else {
        InsertTextInNameBox("---", textColor);
    }
    // The contents were replaced just now, so the area is measured on the third LateUpdate from
    // here. Another call starts the count afresh.
    refreshColliderSizeIn = 3;
}

void HighscoreDisplayEntry::AddNameTags(Color textColor) {
    std::vector<const UserInfo*> distinct;
    OrderedMap<std::string, int> occurrences;
    for (const UserInfo& user : *users) {
        // An account gets one tag, where it first occurs, and a count if it recurs: A, B, A reads
        // "A (2), B". The pointers lead into `users`, which must not change before the loop below
        // ends.
        if (++occurrences[user.accountId] == 1) distinct.push_back(&user);
    }

    hasUsersFromPlatform = false;
    for (const UserInfo* user : distinct) {
        const bool anonymous = user->shouldBeAnonymous;
        if (user->platform == LobbyPlayer::localMachinePlatform && !anonymous) hasUsersFromPlatform = true;
        UGCNameTag& tag = *Instantiate(ugcNameTagPrefab, nameBox).GetComponentInChildren<UGCNameTag>();
        tag.Initialize(anonymous ? Translate("LevelTerminal/Stats/Anonymous") : user->username, user->platformID,
                       user->accountId, user->platform, anonymous);
        tag.isClickable = false;
        tag.SetColor(textColor);

        const int count = occurrences.At(user->accountId);
        std::string suffix = count > 1 ? fmt::format(" ({})", count) : "";
        if (user != distinct.back()) suffix += ", ";
        if (!suffix.empty()) InsertTextInNameBox(suffix, textColor);
    }
}

void HighscoreDisplayEntry::InsertTextInNameBox(const std::string& str, Color textColor) {
    // The size comes from the tag's prototype, so dashes and separators match the names even when
    // no tag has been created.
    const Text& model = *ugcNameTagPrefab.Prototype().GetComponentInChildren<UGCNameTag>()->usernameText;
    Text& text = AddText(*nameBox, "Text", str, model.fontSize, Placement::Sized(0, model.Area().Height()), textColor);
    text.wrap = false;
    AddSizeToFit(text.SceneObject(), true, false);
}

void HighscoreDisplayEntry::LateUpdate() {
    if (refreshColliderSizeIn > 0 && --refreshColliderSizeIn == 0) RefreshClickArea();
}

void HighscoreDisplayEntry::RefreshClickArea() {
    // `users` is tested first because `hasUsersFromPlatform` keeps its value from an earlier fill
    // when a row gets no users.
    const bool pressable = users && (shownInComputer || hasUsersFromPlatform);
    const auto box = GetComponent<BoxCollider>();
    if (const auto button = GetComponent<PickableButton>()) {
        button->SetEnabled(pressable);
        button->Enable(pressable);
        box->SetEnabled(pressable);
    } else if (pressable) {
        Log::Warning(
            "List of users was supplied to HighScoreDisplayEntry.Initialize but no button was found on this high score "
            "entry!!");
    }
    if (!box) return;
    const Rect area = UiRect::Of(SceneObject()).LocalRect();
    box->SetSize(area.Size());
    // The rectangle's centre differs from the object's origin when the pivot is not in the middle.
    box->SetOffset(area.Center());
}

void HighscoreDisplayEntry::OnClick() {
    if (!users) {
        Log::Error("HighScoreDisplayEntry.OnClick -> users is null");
    } else if (const auto host = GetComponentInParent<NamePopupHost>()) {
        host->PopupNameOptions(*users);
    } else {
        Log::Error("ERROR: No underground computer or challenge scoreboard found!");
    }
}

}  // namespace tarnwick
