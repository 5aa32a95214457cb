#pragma once

#include "game/tablet/tablet_screen.h"

namespace tarnwick {

class StatsContentAuto;
class TabletSimpleScroll;
class TabletStatData;
class TabletSubdialogController;
class TabletButton;
class TabletTextLabel;
class UiRect;

/// The main player's statistics, as the save counts them: a summary, and a page each for the animals, the levels and
/// the items, and the way to start them again from nothing. It only reads the save, each time it is shown.
class TabletStatsScreen : public TabletScreen {
public:
    /// One shown figure: the statistic, or the sum of several.
    struct Figure {
        enum class Kind { Count, Distance, Time, PartyShare, CreativeShare, CountArraySum, FloatArraySum };
        Kind kind = Kind::Count;
        std::vector<std::string> stats;
        Ref<TabletTextLabel> value;
    };

    /// One of the pages that scroll.
    struct Subpage {
        Ref<UiRect> dialog;
        Ref<TabletSimpleScroll> scroller;
        /// The rows of animals or levels; none on the item page.
        std::vector<Ref<TabletStatData>> rows;
        Ref<StatsContentAuto> contentAuto;
    };

    Ref<TabletSubdialogController> subdialogController;
    Ref<UiRect> statsDialog;
    Subpage animalStats;
    Subpage levelStats;
    Subpage itemStats;
    Ref<UiRect> resetStatsDialog;
    Ref<TabletTextLabel> versionNumber;
    Ref<TabletTextLabel> currentUsername;
    /// Beside the name, in the main menu only: in a session the others have learnt the name already.
    Ref<TabletButton> changeNameButton;
    /// On every page.
    std::vector<Figure> figures;

    /// Hours and minutes in words of the current language: 3725 s is "1 h 2 min", 420 s "7 min".
    static std::string SecondsToHoursAndMinutes(float seconds);
    void UpdateStats();
    void OnClickAnimalStats() { EnterSubdialog(animalStats.dialog); }
    void OnClickLevelStats() { EnterSubdialog(levelStats.dialog); }
    void OnClickItemStats() { EnterSubdialog(itemStats.dialog); }
    void OnClickStatsStats();
    void OnClickResetStats();
    void OnClickConfirmResetStats();
    void OnClickChangeName();

    bool OnPressBack(Ref<PickCursor> cursor) override;
    bool OnRotateLeft(Ref<PickCursor> cursor) override { return Rotate(cursor, false); }
    bool OnRotateRight(Ref<PickCursor> cursor) override { return Rotate(cursor, true); }
    void OnCursorScroll(Vec2 amount) override;

private:
    void OnTransitionInBegin() override;

    void EnterSubdialog(Ref<UiRect> page);
    bool Rotate(Ref<PickCursor> cursor, bool right);
    /// The page's scroller, on a page that scrolls.
    Ref<TabletSimpleScroll> CurrentScroller() const;

    Ref<UiRect> lastEnteredSubdialog;
};

}  // namespace tarnwick
