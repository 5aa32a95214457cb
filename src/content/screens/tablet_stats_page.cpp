/*
 * Builds the tablet's statistics screen: a summary, three lists that scroll and a question before
 * a reset, laid side by side under one set of pages. The builders lay out labels and hand them to
 * TabletStatsScreen; a figure's text starts empty, and beside its label stands which stats it is
 * for. Figures from the summary and from the lists gather in the one list screen.figures, while
 * the rows for animals and levels go to their own subpage. A list begins with StatsSubpage, which
 * returns the contents that its builder then fills. The keys call the screen's own handlers.
 */
#include "content/screens/tablet_screens.h"

#include "engine/ui/clip_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/core/animals.h"
#include "game/core/level_name.h"
#include "game/tablet/tablet_simple_scroll.h"
#include "game/tablet/tablet_stat_data.h"
#include "game/tablet/tablet_stats_screen.h"
#include "game/tablet/tablet_subdialog_controller.h"

namespace tarnwick::tablet_screens {
namespace {

// One figure before it is built. The term serves both as the object's name and as the caption, and
// the kind goes with the stats to say how they are to be read. The stats are a list because a
// figure can draw on several, as the jumps on the summary do with "Jumps" and "WallJumps".
struct FigureLine {
    const char* term;
    TabletStatsScreen::Figure::Kind kind;
    std::vector<std::string> stats;
};

using FigureKind = TabletStatsScreen::Figure::Kind;

/// A name at the left and its figure at the right.
void AddFigures(GameObject& parent, TabletStatsScreen& screen, std::initializer_list<FigureLine> figures,
                Vec2 size = {460, 46}) {
    // Lines take their places in the parent's layout in the order given. Their figures join the
    // end of screen.figures, so several calls for one screen add up and none replaces an earlier
    // one.
    for (const FigureLine& described : figures) {
        Image& line = AddImage(parent, described.term, "ui/tablet#line", Placement::Sized(size.x, size.y));
        Label(line.SceneObject(), "Name", described.term, tablet_kit::kTextSize - 3, Placement::Fill({16, 4, 130, 6}))
            .GetComponent<Text>()
            ->alignment = align::kLeft;
        TabletTextLabel& value = Label(line.SceneObject(), "Value", "", tablet_kit::kTextSize,
                                       Placement::Corner(align::kRight, {-16, 0}, {120, 36}));
        value.GetComponent<Text>()->alignment = align::kRight;
        // This entry ties the empty label to its stats. A line built without it would have a
        // caption, but nothing would tell the screen to fill in its value.
        screen.figures.push_back({described.kind, described.stats, value});
    }
}

/// A page with a back key and a list that scrolls, whose contents the caller fills.
GameObject& StatsSubpage(GameObject& pages, TabletStatsScreen& screen, TabletStatsScreen::Subpage& subpage,
                         std::string name, float listTop, float listBottom) {
    GameObject& page = AddRect(pages, std::move(name));
    subpage.dialog = UiRect::Of(page);
    // The lambda holds the screen by reference, so the screen has to outlive the key. The three
    // subpages share this one way back.
    Key(page, "Back", "Tablet/BackToStats", Placement::Corner(align::kTopLeft, {10, -2}, {300, 56}),
        ButtonType::Transparent, "ui/icons#back")
        .onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickStatsStats(); });
    // The mask sits on the list, so the back key and whatever a builder adds beside the list stay
    // out of the scrolling. listTop and listBottom are the room left for those, for example 100
    // and 64 on the animals' page.
    GameObject& list = AddRect(page, "List", Placement::Fill({20, listTop, 20, listBottom}));
    list.AddComponent<ClipMask>();
    // Stretches over the list's width and hangs from its top edge, so that added height goes
    // downwards. The height of 100 is only a start: AddStatRows adds a sizer, and the items' page
    // fits the size to its cells.
    GameObject& contents = AddRect(list, "Contents", {{0, 1}, {1, 1}, align::kTop, {0, 0}, {0, 100}});
    auto& scroller = page.AddComponent<TabletSimpleScroll>();
    scroller.scrollContents = UiRect::Of(contents);
    scroller.scrollContainer = UiRect::Of(list);
    scroller.scrollAmount = 50;
    scroller.scrollSpeed = {{0, 0}, {1, 10}, {100, 1000}};
    subpage.scroller = scroller;
    return contents;
}

/// The captions over the three figures of each row.
void ColumnHeads(GameObject& page, std::initializer_list<const char*> terms) {
    GameObject& heads = AddRect(page, "Heads", Placement::Top(34, 64, 20));
    // Starts one column too far left, at -466, because each pass adds 150 before the caption is
    // placed. Three captions land at -316, -166 and -16 from the right edge, the same offsets as
    // the slots in AddStatRows. The 3 is fixed, so with another number of terms the last would no
    // longer end at -16.
    float x = -16 - 3 * 150;
    for (const char* term : terms) {
        Label(heads, term, term, tablet_kit::kSmallTextSize, Placement::Corner(align::kRight, {x + 150, 0}, {150, 34}),
              TabletTextLabel::LabelType::Subtitle);
        x += 150;
    }
}

/// A row for each number from `first` to before `end`.
void AddStatRows(GameObject& contents, TabletStatsScreen::Subpage& subpage, TabletStatData::Kind kind, int first,
                 int end) {
    constexpr float kRowHeight = 48;
    constexpr float kSpacing = 6;
    AddColumn(contents, kSpacing, align::kTop);
    auto& sizer = contents.AddComponent<StatsContentAuto>();
    sizer.content = UiRect::Of(contents);
    // The step from one row to the next, 48 + 6 = 54. It has to agree with the height of the rows
    // and with the spacing of the column, or the length worked out for the list would drift from
    // its rows.
    sizer.holderHeightAndSpacing = kRowHeight + kSpacing;
    subpage.contentAuto = sizer;
    // The index is also the number of the animal or level in its enum, and with the kind it tells
    // the row whose stats to show. If `first` is not below `end`, the list simply has no rows.
    for (int index = first; index < end; ++index) {
        Image& line =
            AddImage(contents, "Row" + std::to_string(index), "ui/tablet#line", Placement::Sized(920, kRowHeight));
        GameObject& row = line.SceneObject();
        auto& data = row.AddComponent<TabletStatData>();
        data.kind = kind;
        data.index = index;
        // The right inset of 470 keeps a long name clear of the figures, whose three columns take
        // up 16 + 3 * 150 = 466.
        data.dataName = Label(row, "Name", "", tablet_kit::kTextSize - 2, Placement::Fill({18, 4, 470, 6}));
        data.dataName->GetComponent<Text>()->alignment = align::kLeft;
        // The component has three separate members for its slots; pointers to them let one loop
        // fill all three. Slot 0 is the leftmost, at -16 - 150 * 2 = -316.
        Ref<TabletTextLabel>* slots[] = {&data.dataSlots1, &data.dataSlots2, &data.dataSlots3};
        for (int slot = 0; slot < 3; ++slot) {
            *slots[slot] = Label(row, "Slot" + std::to_string(slot + 1), "", tablet_kit::kTextSize,
                                 Placement::Corner(align::kRight, {-16 - 150.0f * (2 - slot), 0}, {150, 40}));
        }
        subpage.rows.push_back(data);
    }
}

void BuildAnimalStats(GameObject& pages, TabletStatsScreen& screen) {
    GameObject& contents = StatsSubpage(pages, screen, screen.animalStats, "AnimalPage", 100, 64);
    // Climbs from the contents to the list and from there to the page, so it depends on the
    // nesting that StatsSubpage makes. The captions and totals belong to the page because under
    // the contents they would scroll away with the rows.
    GameObject& page = *UiRect::Of(contents).SceneObject().Parent()->Parent();
    ColumnHeads(page, {"Tablet/Stat/Wins", "Tablet/Stat/Goals", "Tablet/Stat/Deaths"});
    // The animals that players pick, without the placeholder of a host with no window.
    AddStatRows(contents, screen.animalStats, TabletStatData::Kind::Animal, static_cast<int>(Animals::BRIMBLE),
                static_cast<int>(Animals::HostUse));
    // The strip is 52 high and starts 6 above the foot, 58 in all, which fits in the 64 that the
    // list leaves free.
    GameObject& totals = AddRect(page, "Totals", Placement::Bottom(52, 6, 20));
    AddRow(totals, 10);
    // Wins and goals are sums over an array of stats, while deaths come from one count of their
    // own.
    AddFigures(totals, screen,
               {{"Tablet/Stat/Wins", FigureKind::CountArraySum, {"CharacterWins"}},
                {"Tablet/Stat/Goals", FigureKind::CountArraySum, {"CharacterSuccess"}},
                {"Tablet/Stat/Deaths", FigureKind::Count, {"TotalDeaths"}}},
               {300, 46});
}

void BuildLevelStats(GameObject& pages, TabletStatsScreen& screen) {
    // The list leaves 118 at the foot because five totals in three columns need two rows: 2 * 46 +
    // 8 = 100, inside a strip of 106 that starts 6 up.
    GameObject& contents = StatsSubpage(pages, screen, screen.levelStats, "LevelPage", 100, 118);
    GameObject& page = *UiRect::Of(contents).SceneObject().Parent()->Parent();
    ColumnHeads(page, {"Tablet/Stat/Games", "Tablet/Stat/LevelTime", "Tablet/Stat/Rounds"});
    // The end is left out of the range, so the + 1 is what gives METRO its row.
    AddStatRows(contents, screen.levelStats, TabletStatData::Kind::Level, static_cast<int>(LevelName::FARM),
                static_cast<int>(LevelName::METRO) + 1);
    GameObject& totals = AddRect(page, "Totals", Placement::Bottom(106, 6, 20));
    AddGrid(totals, {300, 46}, {10, 8}, 3);
    // GamesPlayed stands behind three of these figures; only the kind tells the count from the two
    // shares.
    AddFigures(totals, screen,
               {{"Tablet/Stat/Games", FigureKind::Count, {"GamesPlayed"}},
                {"Tablet/Stat/LevelTime", FigureKind::FloatArraySum, {"TotalLevelTime"}},
                {"Tablet/Stat/Rounds", FigureKind::Count, {"TotalRounds"}},
                {"Tablet/Stat/PartyShare", FigureKind::PartyShare, {"GamesPlayed"}},
                {"Tablet/Stat/CreativeShare", FigureKind::CreativeShare, {"GamesPlayed"}}},
               {300, 46});
}

void BuildItemStats(GameObject& pages, TabletStatsScreen& screen) {
    // With neither captions nor totals, the list can start just under the back key and run down to
    // the foot of the page.
    GameObject& contents = StatsSubpage(pages, screen, screen.itemStats, "ItemPage", 66, 0);
    AddGrid(contents, {455, 46}, {12, 6}, 2);
    // This page has no StatsContentAuto and no TabletStatData rows. The height follows the cells
    // of the grid instead, and the width stays that of the list.
    AddSizeToFit(contents, false, true);
    // Ten figures fill five whole rows, so the heading after them starts at the left. An odd
    // number would push it into the right column.
    AddFigures(contents, screen,
               {{"Stats/PiecesPlaced", FigureKind::Count, {"PiecesPlaced"}},
                {"Stats/Pieces Destroyed", FigureKind::Count, {"PiecesDestroyed"}},
                {"Stats/Traps Placed", FigureKind::Count, {"TrapsPlaced"}},
                {"Stats/BombsExploded", FigureKind::Count, {"BombsPlaced"}},
                {"Stats/PiecesGlued", FigureKind::Count, {"PiecesGlued"}},
                {"Stats/LargeContraptions", FigureKind::Count, {"LargeContraptionsMade"}},
                {"Stats/Teleports", FigureKind::Count, {"TimesTeleported"}},
                {"Stats/Spring Bounces", FigureKind::Count, {"SpringBounces"}},
                {"Stats/CoinsCollect", FigureKind::Count, {"CoinsCollected"}},
                {"Stats/Trap points", FigureKind::Count, {"TrapPointsEarned"}}},
               {455, 46});
    // A heading across both columns, over the falls that each kind of item caused.
    Label(contents, "FallsTo", "Tablet/Stat/FallsTo", tablet_kit::kTextSize - 2, Placement::Sized(455, 46),
          TabletTextLabel::LabelType::Subtitle)
        .GetComponent<Text>()
        ->alignment = align::kLeft;
    // Takes the cell beside the heading, so that the first cause of a fall begins a new row at the
    // left.
    AddRect(contents, "Gap", Placement::Sized(455, 46));
    AddFigures(contents, screen,
               {{"Stats/SpikeBall", FigureKind::Count, {"DeathsBySpikeBall"}},
                {"Stats/Arrow", FigureKind::Count, {"DeathsByArrow"}},
                {"Stats/Flaming Tennisball", FigureKind::Count, {"DeathsByTennisBall"}},
                {"Stats/Spinning Saw", FigureKind::Count, {"DeathsBySpinningSaw"}},
                {"Stats/Linear Saw", FigureKind::Count, {"DeathsByLinearSaw"}},
                {"Stats/Fan Propeller", FigureKind::Count, {"DeathsByPropeller"}},
                {"Stats/Flipping block", FigureKind::Count, {"DeathsByFlippingBlock"}},
                {"Stats/Black Hole", FigureKind::Count, {"DeathsByBlackHole"}},
                {"Stats/HockeyPuck", FigureKind::Count, {"DeathsByHockeyPuck"}},
                {"Stats/Punching Plant", FigureKind::Count, {"DeathsByPunchingPlant"}},
                {"Stats/PressureSpikes", FigureKind::Count, {"DeathsByPressureTriggerSpikes"}},
                {"Stats/WreckingBall", FigureKind::Count, {"DeathsByWreckingBall"}}},
               {455, 46});
}

}  // namespace

void BuildStatsScreen(Parts& parts) {
    auto& screen = AddScreen<TabletStatsScreen>(parts, "StatsScreen");
    tablet_kit::Header(screen, "Tablet/StatsTitle");
    auto& dialogs = AddPages(screen.SceneObject(), Placement::Fill({20, 86, 20, 10}));
    GameObject& pages = dialogs.SceneObject();
    screen.subdialogController = dialogs;

    GameObject& summary = AddRect(pages, "Summary");
    screen.statsDialog = UiRect::Of(summary);
    // Reads the reference set on the line above, so the two assignments must keep this order.
    dialogs.startingSubdialog = screen.statsDialog;
    screen.currentUsername = Label(summary, "UserName", "", tablet_kit::kTextSize + 2, Placement::Top(36, 0, 30),
                                   TabletTextLabel::LabelType::Subtitle);
    TabletButton& rename =
        Key(summary, "ChangeName", "Name/Change", Placement::Corner(align::kTopRight, {-20, -2}, {210, 36}),
            TabletButton::ButtonType::Transparent);
    rename.onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickChangeName(); });
    screen.changeNameButton = rename;
    GameObject& rows = AddRect(summary, "Rows", Placement::Fill({20, 44, 20, 140}));
    // The cells match the default size of AddFigures, which is why the call below names none.
    // Change both together.
    AddGrid(rows, {460, 46}, {16, 6}, 2);
    AddFigures(rows, screen,
               {{"Tablet/Stat/Games", FigureKind::Count, {"GamesPlayed"}},
                {"Tablet/Stat/Rounds", FigureKind::Count, {"TotalRounds"}},
                {"Tablet/Stat/Jumps", FigureKind::Count, {"Jumps", "WallJumps"}},
                {"Tablet/Stat/Distance", FigureKind::Distance, {"DistanceRun"}},
                {"Tablet/Stat/Comebacks", FigureKind::Count, {"ComebackPointsEarned"}},
                {"Tablet/Stat/Solo", FigureKind::Count, {"SoloPointsEarned"}},
                {"Tablet/Stat/Postmortem", FigureKind::Count, {"PostmortemVictories"}},
                {"Tablet/Stat/LevelTime", FigureKind::FloatArraySum, {"TotalLevelTime"}}});
    // Spans 72 to 134 from the foot, between the figures, which stop at 140, and the version and
    // reset key below.
    GameObject& subpages = AddRect(summary, "Subpages", Placement::Bottom(62, 72, 20));
    AddRow(subpages, 14);
    Key(subpages, "Animals", "Tablet/Stat/Animals", Placement::Sized(290, 60))
        .onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickAnimalStats(); });
    Key(subpages, "Levels", "Tablet/Stat/Levels", Placement::Sized(290, 60))
        .onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickLevelStats(); });
    Key(subpages, "Items", "Tablet/Stat/Items", Placement::Sized(290, 60))
        .onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickItemStats(); });
    screen.versionNumber =
        Label(summary, "Version", "", tablet_kit::kSmallTextSize,
              Placement::Corner(align::kBottomLeft, {24, 14}, {300, 34}), TabletTextLabel::LabelType::Subtitle);
    screen.versionNumber->GetComponent<Text>()->alignment = align::kLeft;
    // Asking and doing are kept apart: this key calls OnClickResetStats, and the handler that
    // confirms is connected to the Confirm key of the reset page.
    Key(summary, "Reset", "Tablet/ResetStats", Placement::Corner(align::kBottomRight, {-20, 6}, {260, 52}),
        ButtonType::Dangerous)
        .onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickResetStats(); });

    // These add to screen.figures after the eight of the summary: three for animals, five for
    // levels and 22 for items.
    BuildAnimalStats(pages, screen);
    BuildLevelStats(pages, screen);
    BuildItemStats(pages, screen);

    GameObject& reset = AddRect(pages, "ResetPage");
    screen.resetStatsDialog = UiRect::Of(reset);
    Label(reset, "Question", "Tablet/ResetStatsQuestion", tablet_kit::kTextSize + 2,
          Placement::Centered({0, 60}, {700, 120}));
    // Keeping the stats is treated as a press of Back, so it passes the cursor on where the other
    // keys drop it.
    Key(reset, "Keep", "Tablet/KeepStats", Placement::Centered({-150, -60}, {260, 62}))
        .onClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnPressBack(cursor); });
    Key(reset, "Confirm", "Tablet/ConfirmResetStats", Placement::Centered({150, -60}, {260, 62}), ButtonType::Dangerous)
        .onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickConfirmResetStats(); });
}

}  // namespace tarnwick::tablet_screens
