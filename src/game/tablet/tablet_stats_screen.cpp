/*
 * Shows the main user's statistics: each figure becomes text according to its kind, and the animal
 * and level rows fill themselves from the same save. Pages slide in through the subdialog
 * controller, and `lastEnteredSubdialog` remembers which one a rotation to the right opens again
 * from the main page. Opening the screen and confirming a reset both end in UpdateStats, which
 * rewrites the figures.
 */
#include "game/tablet/tablet_stats_screen.h"

#include "engine/audio/audio.h"
#include "engine/text/localization.h"
#include "engine/text/numbers.h"
#include "game/cursors/pick_cursor.h"
#include "game/frame/modifiers.h"
#include "game/frame/version.h"
#include "game/input/controller_monitor.h"
#include "game/net/scene_manager_wrapper.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_tracker.h"
#include "game/startup/procedure_sdk.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_simple_scroll.h"
#include "game/tablet/tablet_stat_data.h"
#include "game/tablet/tablet_subdialog_controller.h"
#include "game/tablet/tablet_text_label.h"
#include "sdk/quib_login.h"

namespace tarnwick {
namespace {

int CountOf(const SaveFileData& save, const std::string& name) {
    // A statistic that the save does not hold counts as 0.
    const auto* stat = save.GetStat<StatCount>(name);
    return stat ? stat->count : 0;
}

std::string Share(int part, int whole) {
    // This also keeps the division below from a zero divisor before the first game.
    if (whole < 1) return "0%";
    // Rounding happens once, in tenths of a percent, so a carry reaches the whole part: 2 of 3
    // gives 667 and "66.7%", while 1999 of 2000 gives 1000 and "100.0%".
    const int tenths = static_cast<int>(std::lround(1000.0 * part / whole));
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

std::string FigureText(const SaveFileData& save, const TabletStatsScreen::Figure& figure) {
    using Kind = TabletStatsScreen::Figure::Kind;
    // The list of names must not be empty, even for the two shares, which do not use it.
    const std::string& first = figure.stats.front();
    switch (figure.kind) {
        case Kind::Count: {
            int sum = 0;
            // Only this kind adds up several statistics; the others read at most the first name.
            for (const auto& name : figure.stats) sum += CountOf(save, name);
            return std::to_string(sum);
        }
        case Kind::Distance: {
            const auto* stat = save.GetStat<StatFloat>(first);
            return FixedToText(stat ? stat->value : 0, 1);
        }
        case Kind::Time: {
            const auto* stat = save.GetStat<StatFloat>(first);
            return TabletStatsScreen::SecondsToHoursAndMinutes(stat ? stat->value : 0);
        }
        // Both shares are parts of all games played and take fixed names instead of the figure's
        // list.
        case Kind::PartyShare: return Share(CountOf(save, "PartyModeGamesPlayed"), CountOf(save, "GamesPlayed"));
        case Kind::CreativeShare: return Share(CountOf(save, "CreativeModeGamesPlayed"), CountOf(save, "GamesPlayed"));
        case Kind::CountArraySum: {
            const auto* stat = save.GetStat<StatCountArray>(first);
            int sum = 0;
            if (stat) {
                for (const int value : stat->values) sum += value;
            }
            return std::to_string(sum);
        }
        case Kind::FloatArraySum: {
            const auto* stat = save.GetStat<StatFloatArray>(first);
            float sum = 0;
            if (stat) {
                for (const float value : stat->values) sum += value;
            }
            return TabletStatsScreen::SecondsToHoursAndMinutes(sum);
        }
    }
    return {};
}

}  // namespace

std::string TabletStatsScreen::SecondsToHoursAndMinutes(float seconds) {
    // Fractions of a second are dropped: 3725.9 becomes 3725, which is 1 hour and 62 minutes in
    // all, so 2 minutes past the hour.
    const int whole = static_cast<int>(seconds);
    const int hours = whole / 3600;
    const int minutes = whole / 60 % 60;
    // A short match still counts: "0 min" would read as if nothing had been recorded.
    if (hours == 0 && minutes == 0) {
        // 45 seconds reads as under a minute, but 0.5 has already become 0 and reads as 0 minutes.
        return whole > 0 ? Translate("Tablet/Time/UnderAMinute") : Translate("Tablet/Time/Minutes", "0");
    }
    if (hours == 0) return Translate("Tablet/Time/Minutes", std::to_string(minutes));
    if (minutes == 0) return Translate("Tablet/Time/Hours", std::to_string(hours));
    return Translate("Tablet/Time/HoursAndMinutes", std::to_string(hours), std::to_string(minutes));
}

void TabletStatsScreen::OnTransitionInBegin() {
    // Without a main controller the name is blank and the figures are left as they were. The user
    // can be absent too, so it is checked before its name is read.
    const bool signedIn = ControllerMonitor::Instance().IsMainControllerSet();
    const auto& user = QuibLogin::GetUser();
    if (currentUsername) currentUsername->SetText(signedIn && user ? user->nick : "");
    if (changeNameButton) changeNameButton->SceneObject().SetActive(user && SceneManagerWrapper::IsInMainMenu());
    if (signedIn) UpdateStats();
}

void TabletStatsScreen::OnClickChangeName() {
    // The answer can come after the screen is gone, so the callback checks its reference and
    // fetches the user again for the new name.
    ProcedureSDK::AskForName(false, [self = Ref<TabletStatsScreen>(*this)] {
        const auto& user = QuibLogin::GetUser();
        if (self && self->currentUsername && user) self->currentUsername->SetText(user->nick);
    });
}

void TabletStatsScreen::UpdateStats() {
    if (versionNumber) versionNumber->SetText(Translate("版本:") + tarnwick::VersionNumber());
    const SaveFileData& save = StatTracker::Instance().GetSaveFileDataForMainUser();
    for (const Figure& figure : figures) figure.value->SetText(FigureText(save, figure));
    for (const Subpage* page : {&animalStats, &levelStats}) {
        int shown = 0;
        // Refresh returns true for a row that shows, so the list is sized without the hidden ones:
        // 7 shown of 20 gives ContentAdapt(7).
        for (const auto& row : page->rows) shown += row->Refresh(save) ? 1 : 0;
        if (page->contentAuto) page->contentAuto->ContentAdapt(shown);
    }
}

void TabletStatsScreen::EnterSubdialog(Ref<UiRect> page) {
    // A request during a slide is dropped before the page is remembered, so `lastEnteredSubdialog`
    // names only pages that were really entered.
    if (!subdialogController || !page || subdialogController->IsAnimating()) return;
    lastEnteredSubdialog = page;
    subdialogController->TransitionLeftTo(page);
}

void TabletStatsScreen::OnClickStatsStats() {
    if (subdialogController && !subdialogController->IsAnimating()) subdialogController->TransitionRightTo(statsDialog);
}

void TabletStatsScreen::OnClickResetStats() {
    Audio::PostEvent("UI_Tablet_Warning", SceneObject());
    // EnterSubdialog overwrites the remembered page, so it is kept here and put back afterwards.
    const auto remembered = lastEnteredSubdialog;
    EnterSubdialog(resetStatsDialog);
    // Rotating back in leads to the pages of figures, never to the reset.
    lastEnteredSubdialog = remembered;
}

void TabletStatsScreen::OnClickConfirmResetStats() {
    StatTracker::Instance().ClearStatsAndUnlocks(-1);
    StatTracker::Instance().SaveGameForAllUsers();
    subdialogController->TransitionRightTo(statsDialog);
    // This must follow the clearing, because it reads the figures back from the tracker and hides
    // the rows that are no longer unlocked.
    UpdateStats();
}

bool TabletStatsScreen::OnPressBack(Ref<PickCursor> /*cursor*/) {
    // On the main page Back is left unhandled, so that the tablet can go on to leave the screen.
    if (!subdialogController || subdialogController->IsOnMainSubdialog()) return false;
    subdialogController->PopSubdialog();
    return true;
}

Ref<TabletSimpleScroll> TabletStatsScreen::CurrentScroller() const {
    if (!subdialogController) return nullptr;
    for (const Subpage* page : {&animalStats, &levelStats, &itemStats}) {
        // A page without a dialog is skipped, or it would match when there is no current
        // subdialog. The scroller itself may be absent, which the callers check.
        if (page->dialog && subdialogController->currentSubdialog == page->dialog) return page->scroller;
    }
    return nullptr;
}

bool TabletStatsScreen::Rotate(Ref<PickCursor> cursor, bool right) {
    // The wheel and the rotate buttons arrive by the same call. The wheel only scrolls the current
    // page, and the cursor is absent when the tablet acts by itself.
    const bool wheel = cursor && cursor->lastRotateWasMouseWheel;
    if (wheel) {
        const auto scroller = CurrentScroller();
        if (!scroller) return false;
        // The wheel turns the other way round while the level is mirrored.
        const bool plus = right != Modifiers::Instance().CameraFlippedOnX();
        // Plus leads towards the top, so a turn to the right scrolls up normally and down while
        // mirrored.
        plus ? scroller->OnClickScrollPlus() : scroller->OnClickScrollMinus();
        return true;
    }
    // Only a rotation to the right, from the main page and with a page remembered, does anything
    // here.
    if (!right || !subdialogController || !subdialogController->IsOnMainSubdialog() || !lastEnteredSubdialog) {
        return false;
    }
    // The press counts as handled even if a running slide makes EnterSubdialog drop it.
    EnterSubdialog(lastEnteredSubdialog);
    return true;
}

void TabletStatsScreen::OnCursorScroll(Vec2 amount) {
    // Pages without a scroller, the main one included, ignore the stick.
    if (const auto scroller = CurrentScroller()) scroller->ApplyScrolling(amount.y);
}

}  // namespace tarnwick
