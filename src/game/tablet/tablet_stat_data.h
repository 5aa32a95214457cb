#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class SaveFileData;
class TabletTextLabel;
class UiRect;

/// One row of the statistics of an animal or a level: its name and three figures. It shows only once its animal or
/// level is unlocked.
class TabletStatData : public Component {
public:
    enum class Kind { Animal, Level };

    Kind kind = Kind::Animal;
    /// The animal's or the level's number.
    int index = 0;
    Ref<TabletTextLabel> dataName;
    Ref<TabletTextLabel> dataSlots1;
    Ref<TabletTextLabel> dataSlots2;
    Ref<TabletTextLabel> dataSlots3;

    /// Shows the row's figures, or hides the row; true when it is shown.
    bool Refresh(const SaveFileData& save);
};

/// Sizes a scrolling list to the rows that it shows.
class StatsContentAuto : public Component {
public:
    Ref<UiRect> content;
    /// Of one row, with the space below it.
    float holderHeightAndSpacing = 50;

    void ContentAdapt(int count);
};

}  // namespace tarnwick
