/*
 * Runs the main menu's buttons, which work together through one static flag, showExitgameMessage.
 * OnAccept sets the flag on the pressed button, and the Update of each dialogue button reads it to
 * show or hide itself. Jobs with an action of their own go on to DoJob, which opens a page or a
 * link or quits.
 */
#include "game/hub/pickable_main_menu_button.h"

#include "engine/engine.h"
#include "engine/text/localization.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "game/core/game_state.h"
#include "game/core/open_url_wrapper.h"
#include "game/cursors/inventory_book.h"
#include "game/frame/version.h"
#include "game/party/challenge_time_cache.h"
#include "sdk/outside_links.h"

namespace tarnwick {
namespace {

// Tests only for a difference: any mismatch between the localization's version number and this
// build's counts as a newer version, whichever is higher.
bool IsNewerVersionOut() { return GameState::GetLocalizationVersionNumber() != VersionNumber(); }

void OpenSpecialMessageLink() {
    if (IsNewerVersionOut()) {
        OpenURLWrapper::Open(outside_links::UpdateAddress());
    } else if (!Translate("SpecialMessage").empty()) {
        OpenURLWrapper::Open(Translate("SpecialMessageURL"));
    }
}

}  // namespace

void PickableMainMenuButton::Start() {
    PickableButton::Start();
    if (localizeComponent) RunAfter(10, [this] { localizeComponent->SetTerm(localizeComponent->Term()); });
}

bool PickableMainMenuButton::IsPartOfExitDialogue() const {
    using enum MenuButtonJobs;
    return job == ExitProgramMessage || job == ExitProgramYes || job == ExitProgramNo;
}

void PickableMainMenuButton::Update() {
    PickableButton::Update();
    if (!visible || !initialized) return;
    if (IsPartOfExitDialogue()) {
        Show(showExitgameMessage);
    } else if (job == MenuButtonJobs::ChallengeTimesWarning) {
        // Needs both the open dialogue and challenge times that still wait for upload.
        Show(showExitgameMessage && ChallengeTimeCache::HasDataLeftToUpload());
    } else if (job == MenuButtonJobs::SpecialMessage && IsNewerVersionOut()) {
        buttonText->text = Translate("New Version Available");
    }
}

void PickableMainMenuButton::Enable(bool on) {
    // Cleared whether the button is switched on or off, so the dialogue is closed when the menu
    // comes back. The dialogue's own buttons are hidden after the base class has run, in case it
    // shows them.
    showExitgameMessage = false;
    PickableButton::Enable(on);
    if (IsPartOfExitDialogue()) Show(false);
    if (job == MenuButtonJobs::VersionNumber) buttonText->text = VersionNumber();
}

void PickableMainMenuButton::OnAccept(Ref<PickCursor> cursor) {
    // Returns before the base class hears of the press, so a message without a link does not react
    // at all.
    if (job == MenuButtonJobs::SpecialMessage && Translate("SpecialMessageURL").empty() && !IsNewerVersionOut()) return;
    PickableButton::OnAccept(cursor);
    if (!visible) return;
    // Any accepted button other than ExitProgram closes the dialogue. That is all ExitProgramNo
    // has to do, which is why DoJob has no case for it.
    showExitgameMessage = job == MenuButtonJobs::ExitProgram;
    DoJob();
}

void PickableMainMenuButton::DoJob() {
    switch (job) {
        case MenuButtonJobs::Options: return Book()->GotoPage(PageTypes::OptionsPage, true, false);
        case MenuButtonJobs::Credits: return Book()->GotoPage(PageTypes::Credits, true, false);
        case MenuButtonJobs::ExitProgramYes: GameState::CleanupBeforeQuit(); return Engine::RequestQuit();
        case MenuButtonJobs::Twitter: return outside_links::kSocialPage.Open();
        case MenuButtonJobs::Reddit: return outside_links::kForum.Open();
        case MenuButtonJobs::Store: return outside_links::kShop.Open();
        case MenuButtonJobs::Discord: return outside_links::kChatInvite.Open();
        case MenuButtonJobs::SpecialMessage: return OpenSpecialMessageLink();
        default: return;
    }
}

}  // namespace tarnwick
