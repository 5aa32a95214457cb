#pragma once

#include "game/tablet/tablet_screen.h"

namespace tarnwick {

class TabletSubdialogController;
class TabletTextLabel;
class UiRect;

/// The main player's statistics, as the save counts them, and the way to start them again from nothing.
class TabletStatsScreen : public TabletScreen {
public:
    /// One shown figure: the statistic, or the sum of several.
    struct Figure {
        enum class Kind { Count, Distance, Time, PartyShare, CreativeShare, CountArraySum, FloatArraySum };
        Kind kind = Kind::Count;
        std::vector<std::string> stats;
        Ref<TabletTextLabel> value;
    };

    Ref<TabletSubdialogController> subdialogController;
    Ref<UiRect> statsDialog;
    Ref<UiRect> resetStatsDialog;
    Ref<TabletTextLabel> VersionNumber;
    std::vector<Figure> figures;

    /// Hours and minutes, each of at least two digits: 3725 s is 01:02.
    static std::string SecondsToHoursAndMinutes(float seconds);
    void UpdateStats();
    void OnClickResetStats();
    void OnClickConfirmResetStats();

    bool OnPressBack(Ref<PickCursor> cursor) override;

private:
    void OnTransitionInBegin() override { UpdateStats(); }
};

}  // namespace tarnwick
