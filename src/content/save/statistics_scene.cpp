/*
 * Lays out a developer's page that shows the save's figures as labelled text, with buttons to save
 * and load and a panel for outfits. Each figure is a text with a reader component on it; the code
 * here only sets which statistic that reader stands for. Positions are worked out by hand from
 * kLine and the two widths, so a longer list can run into what lies below it.
 * RegisterStatisticsScene registers the outfit row before the scene, whose builder looks that row
 * up.
 */
#include "content/save/statistics_scene.h"

#include "content/screens/kit.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/debug_switches.h"
#include "game/core/enum_names.h"
#include "game/save/save_file_reader.h"
#include "game/save/sfr_outfit_select_logic.h"
#include "game/save/stat_reader.h"
#include "game/save/stats_next_unlock.h"
#include "game/save/stats_save_game.h"

namespace tarnwick {
namespace {

constexpr const char* kSceneName = "Statistics";
constexpr const char* kOutfitRowTemplate = "UI/StatsOutfitToggle";
// Height of one line, and the step from each line to the next in lists and tables.
constexpr float kLine = 21;
constexpr float kTextSize = 16;
constexpr float kLabelWidth = 200;
constexpr float kFigureWidth = 64;

/// Its figures are plain words for whoever develops the game, not terms for players.
Text& Words(GameObject& parent, const std::string& words, const Placement& placement, Color ink = kit::kPlum) {
    // The words serve twice, as the object's name and as its text, so they are set again below.
    Text& text = kit::Value(parent, words, kTextSize, placement);
    text.text = words;
    text.alignment = align::kLeft;
    text.color = ink;
    return text;
}

// Takes y as a distance down from the top, and turns it into the negative offset that the corner
// needs.
Placement Cell(float x, float y, float width) { return Placement::Corner(align::kTopLeft, {x, -y}, {width, kLine}); }

/// A figure that reads itself from the save, and takes clicks where its kind does.
template <class Reader>
Reader& AddReader(GameObject& parent, const std::string& name, float x, float y, float width = kFigureWidth) {
    Text& text = Words(parent, name, Cell(x, y, width), kit::kTeal);
    text.alignment = align::kRight;
    // Set on every figure, whether or not its reader does anything with a click.
    text.takesPointer = true;
    return text.SceneObject().AddComponent<Reader>();
}

/// A heading, then one labelled figure a line for each member of the selector's list; answers the height used.
template <class Reader, class Kind, std::size_t N>
float AddCounters(GameObject& board, const char* heading, const std::array<const char*, N>& names, Kind Reader::*field,
                  float x, float y) {
    // Reader is deduced from `field`, so the selector must be declared in the reader class itself;
    // one inherited from a base would deduce the base and add the wrong component.
    Words(board, heading, Cell(x, y, kLabelWidth + kFigureWidth), kit::kMuted);
    for (std::size_t index = 0; index < N; ++index) {
        const float line = y + kLine * static_cast<float>(index + 1);
        Words(board, names[index], Cell(x, line, kLabelWidth));
        // The position in `names` is cast to the selector's enum. The names must therefore follow
        // the enum's order from 0 without gaps; a name added in the middle shifts every figure
        // after it to the wrong label, and nothing checks this.
        AddReader<Reader>(board, names[index], x + kLabelWidth, line).*field = static_cast<Kind>(index);
    }
    // The heading, N lines and a gap of 8: for seven names, 8 * 21 + 8 = 176.
    return kLine * static_cast<float>(N + 1) + 8;
}

void AddCounterColumns(GameObject& board) {
    using Games = StatReaderGamesPlayed;
    // Runs down the first column: Games starts at 16, Actions at 16 + 176 = 192, Points at 192 +
    // 155 = 347. Each list is 264 wide, so the next columns start at 300 and 584.
    float y = 16;
    y += AddCounters(board, "Games",
                     std::array{"Played", "Online", "Party", "Creative", "Sandbox", "Since a level", "Since an animal"},
                     &Games::statToRead, 16, y);
    y += AddCounters(board, "Actions",
                     std::array{"Jumps", "Wall jumps", "Teleported", "Spring bounces", "Distance run", "Distance slid"},
                     &StatReaderPlayerActions::statToTrack, 16, y);
    // Last in its column, so the height it returns is not needed.
    AddCounters(board, "Points",
                std::array{"Coins collected", "Coins lost", "Coins stolen", "Comeback points", "Solo points",
                           "Trap points", "Post-mortem wins"},
                &StatReaderPoints::statToTrack, 16, y);
    AddCounters(board, "Pieces",
                std::array{"Placed", "Destroyed", "Traps placed", "Traps destroyed", "Platforms placed",
                           "Platforms destroyed", "Movers placed", "Movers destroyed", "Attachments placed",
                           "Attachments destroyed", "Bombs", "Special placed", "Special destroyed", "Items placed",
                           "Items destroyed", "Glued", "Large contraptions"},
                &StatReaderPiecesPlaced::statToRead, 300, 16);
    AddCounters(board, "Deaths",
                std::array{"All", "By traps", "Given up", "Falls", "Hazards", "Spiked balls", "Barbed wire", "Arrows",
                           "Burning balls", "Spinning saws", "Sliding saws", "Fan blades", "Flipping blocks",
                           "Black holes", "Pucks", "Punching plants", "Spike plates", "Wrecking balls"},
                &StatReaderDeaths::statToRead, 584, 16);
}

/// A row for each member of `rows`, a column for each kind of the reader.
template <class Reader, class Row, class Kind>
void AddTable(GameObject& board, const char* heading, std::initializer_list<Row> rows, Row Reader::*rowField,
              std::initializer_list<std::pair<const char*, Kind>> columns, Kind Reader::*columnField, float x,
              float y) {
    // A table is 130 wide plus 52 for each column: 338 for the four of the levels, 390 for the
    // five of the animals.
    constexpr float kNameWidth = 130;
    constexpr float kColumn = 52;
    Words(board, heading, Cell(x, y, kNameWidth), kit::kMuted);
    float column = x + kNameWidth;
    for (const auto& [name, kind] : columns) {
        // Right-aligned like the figures below, so heading and numbers share an edge.
        Words(board, name, Cell(column, y, kColumn), kit::kMuted).alignment = align::kRight;
        column += kColumn;
    }
    float line = y + kLine;
    for (const Row row : rows) {
        Words(board, EnumName(row), Cell(x, line, kNameWidth));
        // Back to the first column for every row; the headings and the row before have moved it
        // on.
        column = x + kNameWidth;
        for (const auto& [name, kind] : columns) {
            auto& reader = AddReader<Reader>(board, EnumName(row) + " " + name, column, line, kColumn);
            // Row and column are both needed to say which figure this is. The members are passed
            // as values and not counted, so unlike in AddCounters the order of the lists is free.
            reader.*rowField = row;
            reader.*columnField = kind;
            column += kColumn;
        }
        line += kLine;
    }
}

void AddTables(GameObject& board) {
    using enum LevelName;
    using LevelKind = StatReaderLevels::StatToTrackKind;
    // Nine rows and the heading take 10 * 21 = 210 and end at 226, so the animals' table starts at
    // 236; a tenth level would run into it. The first pair is written out in full because the bare
    // braces after it give the compiler no type to deduce.
    AddTable<StatReaderLevels>(
        board, "Level",
        {FARM, ROOFTOPS, OLDMANSION, WATERFALL, PYRAMID, WINDMILL, BLANKLEVEL, CRUMBLINGBRIDGE, ROLLERCOASTER},
        &StatReaderLevels::level,
        {std::pair{"Games", LevelKind::Games},
         {"Rounds", LevelKind::Rounds},
         {"Time", LevelKind::Time},
         {"Open", LevelKind::Unlocked}},
        &StatReaderLevels::statToTrack, 856, 16);
    using enum Animals;
    using AnimalKind = StatReaderCharacter::StatToTrackKind;
    AddTable<StatReaderCharacter>(
        board, "Animal",
        {BRIMBLE, QUANDOR, SHEEP, RACCOON, CHAMELEON, SQUIRREL, ROBOT, ELEPHANT, MONKEY, SNAKE, HIPPO, TURTLE},
        &StatReaderCharacter::animal,
        {std::pair{"Wins", AnimalKind::Wins},
         {"Goals", AnimalKind::Goals},
         {"Deaths", AnimalKind::Deaths},
         {"Open", AnimalKind::Unlocked},
         {"Outfits", AnimalKind::Outfits}},
        &StatReaderCharacter::statToTrack, 856, 236);
}

/// The cheater's mark, the next unlock and the save's two files, along the bottom.
void AddFooter(GameObject& board) {
    Words(board, "Cheater", Cell(16, 600, 90), kit::kMuted);
    AddReader<StatReaderCheater>(board, "Cheater", 60, 600);
    Words(board, "Next unlock", Cell(16, 624, 120), kit::kMuted);
    Text& next = Words(board, "Next", Cell(140, 624, 200), kit::kTeal);
    next.SceneObject().AddComponent<StatsNextUnlock>();

    // Four buttons of 160 with three gaps of 12 need 676 of the 720.
    GameObject& buttons = AddRect(board, "SaveButtons", Placement::Corner(align::kBottomRight, {-16, 14}, {720, 56}));
    AddRow(buttons, 12, align::kRight);
    // One component serves all four buttons, and the two flags tell them apart: "Load beta" has
    // save false and secondary true. The flag `save` also picks the colour, teal to write and
    // cream to read.
    for (const auto& [name, save, secondary] : {std::tuple{"Save", true, false},
                                                {"Load", false, false},
                                                {"Save beta", true, true},
                                                {"Load beta", false, true}}) {
        Button& button =
            kit::TextButton(buttons, name, "", save ? kit::Tone::Teal : kit::Tone::Cream, Placement::Sized(160, 52));
        // Plain words again, written straight into the button's text.
        button.GetComponentInChildren<Text>()->text = name;
        auto& action = button.SceneObject().AddComponent<StatsSaveGame>();
        action.save = save;
        action.useSecondarySave = secondary;
    }
}

void BuildOutfitRow(GameObject& root) {
    // 360 is what the panel leaves for a row: 440 less 40 on each side.
    UiRect::Of(root).SetPlacement(Placement::Sized(360, 40));
    auto& row = root.AddComponent<SFROutfitToggle>();
    row.toggle = kit::CheckBox(root, "Toggle", "", Placement::Fill());
    // The search starts at the toggle's parent, because the label lies beside the toggle and not
    // under it. It takes a text found there, so another text added to the check box could be
    // picked instead.
    row.toggleLabel = row.toggle->SceneObject().Parent()->GetComponentInChildren<Text>();
}

void AddOutfitPanel(GameObject& root) {
    // Hung on the root and added after the board, so that the scrim and the card cover the whole
    // page.
    GameObject& holder = AddRect(root, "OutfitSelect");
    auto& panel = holder.AddComponent<SFROutfitSelectLogic>();
    kit::Scrim(holder);
    GameObject& card = kit::Panel(holder, "Panel", Placement::Sized(440, 330)).SceneObject();
    panel.titleName = Words(card, "Title", Placement::Top(34, 22, 28));
    panel.titleName->alignment = align::kCenter;
    panel.titleName->fontSize = 22;
    GameObject& rows = AddRect(card, "Rows", Placement::Fill({40, 70, 40, 90}));
    AddColumn(rows, 6, align::kTop);
    panel.outfitToggleContainer = rows;
    // Found because RegisterStatisticsScene registers the row before the scene can be built.
    panel.outfitTogglePrefab = Templates::Get(kOutfitRowTemplate);
    Button& ok =
        kit::TextButton(card, "OK", "Windows/OK", kit::Tone::Teal, Placement::At(align::kBottom, {0, 46}, {160, 56}));
    ok.onClick.Connect(panel, &SFROutfitSelectLogic::OnClickOK);
}

void BuildStatisticsScene() {
    GameObject& root = GameObject::Create("Statistics");
    AddScreenCanvas(root, 10);
    root.AddComponent<StatWatcher>();
    root.AddComponent<SaveFileReader>();
    GameObject& board = kit::Panel(root, "Board", Placement::Fill({8})).SceneObject();
    AddCounterColumns(board);
    AddTables(board);
    AddFooter(board);
    AddOutfitPanel(root);
}

}  // namespace

void RegisterStatisticsScene() {
    // The row's template is registered in every build, but the scene only if debugBuild is set at
    // this moment. Turning the switch on later does not add it.
    Templates::Register(kOutfitRowTemplate, BuildOutfitRow);
    // A tool for whoever develops the game, in their builds alone.
    if (DebugSwitches::Instance().debugBuild) Scenes::Register(kSceneName, BuildStatisticsScene);
}

}  // namespace tarnwick
