// The board that follows a challenge run: the result on the left, the level's best on the right, the buttons below.

#include "content/party/hud_kit.h"
#include "content/party/party_builders.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/cursors/cursor_templates.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/party/challenge_scoreboard.h"
#include "game/party/favourite_button.h"
#include "game/party/highscore_display_entry.h"
#include "game/party/retry_button.h"
#include "game/party/scoreboard_report_dialog.h"
#include "game/party/treehouse_button.h"
#include "game/snapshots/clipboard_copy_button.h"
#include "game/tablet/screen_fitters.h"

namespace tarnwick {
namespace challenge_board {

// Pixels of the sheet, which at the interface camera's scale are the screen's.
constexpr float kSheetWidth = 1120;
// The two columns end 480 down the sheet and the buttons' row begins at 580 - 62 - 26 = 492, so a
// lower sheet needs its contents moved too.
constexpr float kSheetHeight = 580;
// From one portrait's left edge to the next. Five of them starting at 40 put the last at 424, and
// its 68 pixels end at 492, inside the chart's 500.
constexpr float kPortraitPitch = 96;
// The height of a full bar. The times stand on top of it, so they move with this value.
constexpr float kBarHeight = 108;
// Above the bars, the finishers' times and the chart's heading; below them, the portraits.
constexpr float kChartHeight = 250;
// Used both for the canvas and for turning the cursor's bounds and starts into world units; the
// two must agree or the cursors would miss what is drawn.
constexpr float kPixelsPerUnit = 48;

// Returns the text it was given, so that it can be wrapped round the call that makes it.
Text& Left(Text& text) {
    text.alignment = align::kLeft;
    text.wrap = false;
    return text;
}

/// A caption over a value, as the best times are shown.
Text& Captioned(GameObject& parent, const std::string& name, const std::string& term, const Placement& placement) {
    // In a box 64 high the caption takes the top 24 and the value the bottom 36, which leaves 4
    // between them.
    GameObject& box = AddRect(parent, name, placement);
    Left(kit::Label(box, term, kit::kSmallText, Placement::Top(24, 0, 0))).color = kit::kMuted;
    return Left(kit::Value(box, "Value", 30, Placement::Bottom(36, 0, 0)));
}

/// Five portraits, each under a bar that grows with the share of the way that the player got, and the finisher's own
/// time over it.
void AddRunners(ChallengeScoreboard& board, GameObject& result) {
    // From the bottom up: portraits from 6 to 74, bars from 80 to 188, times from 190 to 214. The
    // heading's row takes the top, down to 216, so there is next to no room to spare.
    GameObject& chart =
        kit::Well(result, "Runners", Placement::Corner(align::kTopLeft, {0, -118}, {500, kChartHeight})).SceneObject();
    for (int i = 0; i < ChallengeScoreboard::kPlayers; ++i) {
        // The left edge of this player's portrait. The bar at x + 14, 40 wide, and the time at x -
        // 12, 92 wide, both have their middle at x + 34, the portrait's own.
        const float x = 40 + kPortraitPitch * static_cast<float>(i);
        // The colour is kept in the board as well as given to the bar, so that a bar recoloured
        // later can have its own back.
        board.runnerBarColors[i] = i % 2 == 0 ? kit::kTeal : kit::kBlue;
        // Square: a filled part of rounded art would draw as a pill whatever its share.
        Image& bar = AddImage(chart, "Bar", {}, Placement::Corner(align::kBottomLeft, {x + 14, 80}, {40, kBarHeight}),
                              board.runnerBarColors[i]);
        // The bar keeps its full height and shows a part of it, counted from the foot.
        bar.fill = Image::Fill::FromBottom;
        board.characterSpritesBg[i] = bar;
        board.characterSprites[i] =
            hud::Picture(chart, "Portrait", {}, Placement::Corner(align::kBottomLeft, {x, 6}, {68, 68}));
        // As wide as the pitch allows, so that minutes and hundredths fit.
        Text& time =
            kit::Value(chart, "Time", 17, Placement::Corner(align::kBottomLeft, {x - 12, 82 + kBarHeight}, {92, 24}));
        time.color = kit::kPlum;
        // Hidden at first, though its slot over the bar is already taken.
        time.SetEnabled(false);
        board.runnerTimes[i] = time;
    }
    board.fallenBarColor = kit::kMuted;
    board.playerTimesText = Left(kit::Label(chart, "Challenge/Board/Reach", kit::kSmallText,
                                            Placement::Corner(align::kTopLeft, {14, -8}, {220, 26})));
    board.playerTimesText->color = kit::kMuted;
    // In the heading's row, as a word about the clock above it.
    Text& average = kit::Label(chart, "Challenge/Board/Average", kit::kSmallText,
                               Placement::Corner(align::kTopRight, {-14, -8}, {250, 26}));
    average.alignment = align::kRight;
    average.wrap = false;
    average.color = kit::kOrange;
    board.averageText = average;
}

// The meter and its fill have the same placement, so that the fill covers the meter exactly when
// full. Change both together.
void AddCoins(ChallengeScoreboard& board, GameObject& result) {
    GameObject& coins = AddRect(result, "Coins", Placement::Corner(align::kTopLeft, {0, -362}, {500, 48}));
    AddImage(coins, "Coin", "party/board#coin", Placement::Corner(align::kLeft, {0, 0}, {44, 44}));
    board.coinMultiple = Left(kit::Value(coins, "Times", 26, Placement::Corner(align::kLeft, {50, 0}, {24, 40})));
    board.coinMultiple->text = "x";
    board.coinCounter = Left(kit::Value(coins, "Count", 30, Placement::Corner(align::kLeft, {74, 0}, {60, 40})));
    board.coinBackDrop =
        AddImage(coins, "Meter", "ui/kit#rounded", Placement::Corner(align::kLeft, {140, 0}, {340, 22}), kit::kSand);
    board.coinCounterFill =
        AddImage(coins, "Fill", "ui/kit#rounded", Placement::Corner(align::kLeft, {140, 0}, {340, 22}), kit::kYellow);
    board.coinCounterFill->fill = Image::Fill::FromLeft;
    // 48 wide from 456, so its middle is at 480, the meter's right end, where the fill arrives
    // last.
    GameObject& burst =
        AddImage(coins, "Burst", "party/board#coin", Placement::Corner(align::kLeft, {456, 0}, {48, 48})).SceneObject();
    // At scale 0 the burst is invisible until "Play" is first triggered. It then swells to one and
    // a half times its size, settles at 1 and stays there as a plain coin.
    board.coinExplosion = AddAnimator(burst, Animator::Timing::Unscaled)
                              .Clip("Still")
                              .Scale({{0, 0}})
                              .Clip("Burst", 0.5f)
                              .FromAny({when::Trigger("Play")})
                              .Scale({{0, 0.4f}, {0.25f, 1.5f}, {0.5f, 1}}, Ease::Back)
                              .Then("Shown")
                              .Clip("Shown")
                              .Scale({{0, 1}});
}

/// Beside the clock, a shared level's code, which every player may copy to pass it on.
void AddCodeRow(ChallengeScoreboard& board, GameObject& result) {
    // Starts 16 to the right of the clock, which is 260 wide, and ends at the column's edge: 276 +
    // 224 = 500.
    GameObject& row = AddRect(result, "Share Code", Placement::Corner(align::kTopLeft, {276, -46}, {224, 62}));
    board.levelCodeText = Left(kit::Value(row, "Code", 28, Placement::Corner(align::kLeft, {0, 0}, {164, 44})));
    board.levelCodeText->color = kit::kTeal;
    GameObject& plate = AddRect(row, "Copy", Placement::Corner(align::kRight, {0, 0}, {52, 52}));
    auto& copy = plate.AddComponent<ClipboardCopyButton>();
    // Not for moderators alone: anybody who played the level may hand its code on.
    copy.adminOnly = true;
    // The button holds the text object itself, so the code need not be known while the board is
    // being built.
    copy.textToCopy = board.levelCodeText;
    Image& face = kit::ButtonFace(plate, kit::Tone::Cream);
    kit::Icon(face.SceneObject(), "copy", Placement::Fill({10, 10, 10, 10}));
    copy.image = face;
    copy.outlines.emplace_back(face);
    copy.hoveredScaleModifier = 0.08f;
    // The cursors pick buttons by colliders and not by the drawn art, so the trigger has to match
    // the plate's size.
    copy.pickColliders.emplace_back(AddBoxTrigger(plate, Vec2{52, 52}));
    copy.hoverSoundEvent = "UI_Notebook_DefaultHoverButton";
    copy.clickSoundEvent = "UI_Notebook_DefaultClickButton";
    board.levelCodeRow = row;
    // Off until there is a code to show, since not every level is a shared one.
    row.SetActive(false);
}

// The left column, 500 wide from 40. The leaderboard's panel is 520 wide and 40 from the right
// edge, so 20 are left between them.
void AddResult(ChallengeScoreboard& board, GameObject& sheet) {
    GameObject& result = AddRect(sheet, "Result", Placement::Corner(align::kTopLeft, {40, -70}, {500, 470}));
    board.levelTitle =
        Left(kit::Value(result, "Level", kit::kTitleText, Placement::Corner(align::kTopLeft, {0, 0}, {500, 40})));
    GameObject& clock =
        kit::Card(result, "Clock", Placement::Corner(align::kTopLeft, {0, -46}, {260, 62})).SceneObject();
    AddImage(clock, "Stopwatch", "party/banners#stopwatch", Placement::At(align::kLeft, {34, 3}, {41, 46}));
    board.resultClock = Left(kit::Value(clock, "Time", 38, Placement::Fill({64, 4, 10, 8})));
    // With best fit off the clock stays at size 38 whatever time it shows.
    board.resultClock->bestFit = false;
    AddRunners(board, result);
    AddCoins(board, result);
    AddCodeRow(board, result);
}

/// The level's best: the fastest five, the five with the most coins, and this player's own bests beside them.
void AddLeaderboard(ChallengeScoreboard& board, GameObject& sheet) {
    GameObject& panel =
        kit::Well(sheet, "Leaderboard", Placement::Corner(align::kTopRight, {-40, -70}, {520, 336})).SceneObject();
    // Lets the panel be faded as a whole. The spinner and the notices are children of the sheet
    // instead, so they do not fade with it.
    board.leaderboardGroup = panel.AddComponent<CanvasGroup>();
    GameObject& lists = AddRect(panel, "Lists", Placement::Fill());
    // The lists have a container of their own inside the panel, so that they can be hidden while
    // the panel's well stays.
    board.leaderboardContainer = lists;
    // Builds a captioned list and appends its entries to rows from the top down, so index 0 is the
    // best. Row 0 begins 28 below the list's top and row 4 at 28 + 4 * 27 = 136, ending at 163 of
    // the list's 164.
    const auto addList = [&](const std::string& name, const std::string& term, float top,
                             std::vector<Ref<HighscoreDisplayEntry>>& rows) -> GameObject& {
        GameObject& list = AddRect(lists, name, Placement::Corner(align::kTopLeft, {0, top}, {520, 164}));
        Left(kit::Label(list, term, kit::kSmallText, Placement::Corner(align::kTopLeft, {18, -4}, {300, 24}))).color =
            kit::kMuted;
        for (int row = 0; row < ChallengeScoreboard::kBoardRows; ++row) {
            GameObject& entry = Instantiate(Templates::Get("HighscoreDisplayEntry"), list, [&](GameObject& made) {
                UiRect::Of(made).SetPlacement(
                    Placement::Corner(align::kTopLeft, {10, -28 - 27.0f * static_cast<float>(row)}, {500, 27}));
            });
            rows.emplace_back(entry.GetComponent<HighscoreDisplayEntry>());
        }
        return list;
    };
    // Two lists of 164, the first starting 4 down, put the second at 168 and fill the panel's 336
    // with 4 to spare at the foot.
    addList("Fastest", "Challenge/Board/Fastest", -4, board.fastestTimeEntries);
    // This list's box is kept as well as its entries, so that the board can switch the whole list,
    // caption included.
    board.fastestTimesAllCoinsContainer =
        addList("Coins", "Challenge/Board/MostCoins", -168, board.fastestTimeAllCoinsEntries);

    // Its middle is 264 + 36 = 300 from the sheet's right edge, as is the panel's: 40 + 260.
    board.leaderboardLoadSpinner = AddImage(sheet, "Spinner", "ui/kit#spinner",
                                            Placement::Corner(align::kTopRight, {-264, -200}, {72, 72}), kit::kTeal)
                                       .SceneObject();
    // A whole turn each second. The loop ends on the angle it began with, so no jump shows.
    AddAnimator(*board.leaderboardLoadSpinner, Animator::Timing::Unscaled)
        .Clip("Spin", 1)
        .Loop()
        .Rotation({{0, 0}, {1, -360}});
    // The four notices share one place over the panel, so two shown at once would print over each
    // other.
    const Placement notice = Placement::Corner(align::kTopRight, {-60, -170}, {480, 130});
    board.connectionFailedText = kit::Paragraph(kit::Label(sheet, "Challenge/Board/Offline", kit::kBodyText, notice));
    board.genericErrorText = kit::Paragraph(kit::Label(sheet, "Challenge/Board/Error", kit::kBodyText, notice));
    board.offlineMessage =
        kit::Paragraph(kit::Label(sheet, "Challenge/Board/NoBoard", kit::kBodyText, notice)).SceneObject();
    board.refusedText = kit::Paragraph(kit::Value(sheet, "Refused", kit::kBodyText, notice));

    // Begins 8 below the panel, which ends at 70 + 336 = 406.
    GameObject& bests = AddRect(sheet, "Bests", Placement::Corner(align::kTopRight, {-40, -414}, {520, 64}));
    board.bestTimeText =
        Captioned(bests, "Best", "Challenge/Board/BestTime", Placement::Corner(align::kLeft, {18, 0}, {240, 64}));
    board.bestTimeWithCoinsText = Captioned(bests, "BestCoins", "Challenge/Board/BestAllCoins",
                                            Placement::Corner(align::kLeft, {270, 0}, {240, 64}));
}

// Makes a button of any kind that has GenericButton's fields, and returns it so that the caller
// can add what is special to that kind. The x counts from the middle of the parent; buttons are
// 220 wide, so the row's -380, -130, 130 and 380 leave gaps of 30, 40 and 30.
template <class Kind>
Kind& AddBoardButton(GameObject& sheet, const std::string& name, const std::string& term, const std::string& icon,
                     kit::Tone tone, float x) {
    const Vec2 size{220, 62};
    GameObject& plate = AddRect(sheet, name, Placement::At(align::kBottom, {x, 0}, size));
    auto& button = plate.AddComponent<Kind>();
    Image& face = kit::ButtonFace(plate, tone);
    kit::Icon(face.SceneObject(), icon, Placement::Corner(align::kLeft, {16, 0}, {34, 34}));
    Text& label = kit::ButtonLabel(face, tone, term);
    // The label begins at 50, just where the icon ends: 16 + 34.
    UiRect::Of(label.SceneObject()).SetPlacement(Placement::Fill({50, 0, 8, 0}));
    button.image = face;
    button.buttonText = label;
    button.outlines.emplace_back(face);
    button.hoveredScaleModifier = 0.08f;
    // Same size as the plate, so that the whole button can be picked and not just its words.
    button.pickColliders.emplace_back(AddBoxTrigger(plate, size));
    button.hoverSoundEvent = "UI_Notebook_DefaultHoverButton";
    button.clickSoundEvent = "UI_Notebook_DefaultClickButton";
    return button;
}

/// The ribbon that celebrates a new best or a level record once the tally ends; it pops in while "Record" is on.
void AddRecordBanner(ChallengeScoreboard& board, GameObject& sheet) {
    // Takes the same spot as the share code's row: 312 to 548 across the sheet, against 316 to 540
    // for the row. While hidden it has scale 0 and covers nothing.
    GameObject& banner =
        kit::Card(sheet, "Record", Placement::Corner(align::kTopLeft, {312, -114}, {236, 66})).SceneObject();
    AddImage(banner, "Star", "ui/icons#star", Placement::Corner(align::kLeft, {6, 0}, {34, 34}), kit::kYellow);
    board.newRecordText = kit::Paragraph(kit::Label(banner, "Empty", 24, Placement::Fill({42, 4, 8, 6})));
    board.newRecordText->SetEnabled(false);
    // "Popping" leads on to "Shown" alone, so turning "Record" off during the pop lets it finish
    // before the banner goes. The angle of -8 straightens over the same 0.45 seconds.
    board.newRecordAnimator = AddAnimator(banner, Animator::Timing::Unscaled)
                                  .Clip("Hidden")
                                  .Scale({{0, 0}})
                                  .To("Popping", {when::On("Record")})
                                  .Clip("Popping", 0.45f)
                                  .Scale({{0, 0}, {0.3f, 1.15f}, {0.45f, 1}}, Ease::Back)
                                  .Rotation({{0, -8}, {0.45f, 0}})
                                  .Then("Shown")
                                  .Clip("Shown")
                                  .Scale({{0, 1}})
                                  .To("Hidden", {when::Off("Record")});
}

/// The star keeps the level among the favourites; its icon and caption carry the state, not its plate.
void AddFavourite(ChallengeScoreboard& board, GameObject& buttons);

/// The flag in the sheet's corner opens the report's reasons over the results; Submit sends the ticked one.
void AddReportBox(ChallengeScoreboard& board, GameObject& sheet, std::vector<Ref<GameObject>> hiddenWhileOpen) {
    // The dialog sits on the board's own object and not in the box, which is inactive while
    // closed.
    auto& dialog = board.SceneObject().AddComponent<ScoreboardReportDialog>();
    dialog.challengeScoreboard = board;
    dialog.hiddenWhileOpen = std::move(hiddenWhileOpen);

    GameObject& corner = AddRect(sheet, "Flag", Placement::Corner(align::kTopLeft, {56, -52}, {64, 64}));
    auto& flag = corner.AddComponent<GenericButton>();
    Image& plate = kit::ButtonFace(corner, kit::Tone::Cream);
    // Kept in the dialog, so that the flag's colour can later tell a reported level from the muted
    // start.
    dialog.flagIcon = kit::Icon(plate.SceneObject(), "flag", Placement::Fill({14, 14, 14, 14}), kit::kMuted);
    flag.image = plate;
    flag.outlines.emplace_back(plate);
    flag.hoveredScaleModifier = 0.08f;
    flag.pickColliders.emplace_back(AddBoxTrigger(corner, {64, 64}));
    flag.hoverSoundEvent = "UI_Notebook_DefaultHoverButton";
    flag.clickSoundEvent = "UI_Tablet_Modal_Open";
    dialog.flagButton = flag;

    // Covers the sheet from below the title down over the buttons' row, which is why the caller
    // passes that row among the things to hide.
    GameObject& box = kit::Panel(sheet, "Report", Placement::Fill({30, 96, 30, 24})).SceneObject();
    dialog.reportBoxContainer = box;
    kit::Label(box, "LevelTerminal/ReportTitle", kit::kTitleText, Placement::At(align::kTop, {0, -34}, {700, 44}));
    // The order matters: a term's index becomes the ReportReason::Reason that is sent, so a term
    // added or moved here needs the same change in that enum.
    constexpr const char* kReasonTerms[] = {"LevelTerminal/Report/Title",     "LevelTerminal/Report/Content",
                                            "LevelTerminal/Report/Spam",      "LevelTerminal/Report/Personal",
                                            "LevelTerminal/Report/Copyright", "LevelTerminal/Report/Broken",
                                            "LevelTerminal/Report/Other"};
    const Vec2 rowSize{470, 50};
    for (int i = 0; i < static_cast<int>(std::size(kReasonTerms)); ++i) {
        // Two columns, filled row by row. Index 3 goes right at (250, -148), and index 6, the
        // last, stands alone on the left at (-250, -264). The division is between integers on
        // purpose, so that both members of a pair get the same row.
        const Vec2 at{i % 2 == 0 ? -250.0f : 250.0f, -90.0f - 58.0f * static_cast<float>(i / 2)};
        GameObject& row = AddRect(box, kReasonTerms[i], Placement::At(align::kTop, at, rowSize));
        auto& reason = row.AddComponent<ReportReason>();
        // The row carries two components: the reason says what is chosen, and the button beside it
        // takes the press.
        reason.reason = static_cast<ReportReason::Reason>(i);
        auto& press = row.AddComponent<GenericButton>();
        Image& well = kit::Well(row, "Well", Placement::Fill());
        press.image = well;
        press.outlines.emplace_back(well);
        press.pickColliders.emplace_back(AddBoxTrigger(row, rowSize));
        press.hoverSoundEvent = "UI_Notebook_DefaultHoverButton";
        press.clickSoundEvent = "UI_Notebook_DefaultClickButton";
        reason.button = press;
        // The tick is a child of the well, in the 52 pixels that the label leaves free on its
        // left.
        reason.checkMarkImage =
            kit::Icon(well.SceneObject(), "check", Placement::Corner(align::kLeft, {10, 0}, {32, 32}), kit::kTeal);
        Left(kit::Label(well.SceneObject(), kReasonTerms[i], kit::kSmallText, Placement::Fill({52, 4, 10, 4}))).color =
            kit::kPlum;
        dialog.reasons.emplace_back(reason);
    }
    // The same button maker as for the board's own row, placed in the box so that both buttons
    // vanish with it.
    GameObject& choices = AddRect(box, "Buttons", Placement::Bottom(62, 22));
    dialog.backButton =
        AddBoardButton<GenericButton>(choices, "Back", "LevelTerminal/ReportBack", "back", kit::Tone::Cream, -130);
    dialog.submitButton =
        AddBoardButton<GenericButton>(choices, "Submit", "LevelTerminal/ReportSend", "flag", kit::Tone::Teal, 130);
    // Starts closed. The flag stands outside the box, so it stays within reach to open it.
    box.SetActive(false);
}

// Moves the board through Hidden, Entering, Shown and Leaving, driven by the flags "OnScreen" and
// "DelayScoreboard". The slide carries the sheet, while the shade stays in place and only has its
// alpha set.
void AnimateBoard(ChallengeScoreboard& board, GameObject& slide, Image& shade) {
    // The distance above its resting place from which the slide drops in and to which it returns.
    constexpr float kAbove = 760;
    // "DelayScoreboard" holds back the entrance only; once the board is entering, the flag changes
    // nothing. Entering can be broken off, but Leaving always runs to its end, so FinishedHiding
    // is called even if "OnScreen" comes back on meanwhile. Shown repeats every 0.1 seconds and
    // calls ActuallyVisible on each pass, so that method must bear being called many times for one
    // showing.
    AddAnimator(board.SceneObject(), Animator::Timing::Unscaled)
        .Clip("Hidden")
        .On(slide)
        .Active({{0, false}})
        .To("Entering", {when::On("OnScreen"), when::Off("DelayScoreboard")})

        .Clip("Entering", 0.45f)
        .On(slide)
        .Y({{0, kAbove}, {0.45f, 0}}, Ease::Back)
        .Rotation({{0, -6}, {0.45f, 0}}, Ease::Back)
        .To("Leaving", {when::Off("OnScreen")}, 0.2f)
        .Then("Shown", {}, 0.2f)

        // At rest it goes on reporting, since a board that is hidden and shown within one frame never leaves the clip.
        .Clip("Shown", 0.1f)
        .Loop()
        .On(slide)
        .Y({{0, 0}})
        .Alpha(shade, {{0, 0.45f}})
        .Event(0, board, &ChallengeScoreboard::ActuallyVisible)
        .To("Leaving", {when::Off("OnScreen")}, 0.2f)

        .Clip("Leaving", 0.35f)
        .On(slide)
        .Y({{0, 0}, {0.35f, kAbove}}, Ease::In)
        .Rotation({{0, 0}, {0.35f, 5}}, Ease::In)
        .Event(0.35f, board, &ChallengeScoreboard::FinishedHiding)
        .Then("Hidden");
}

// Built like the other buttons of the row, then changed so that its state shows in the icon.
void AddFavourite(ChallengeScoreboard& board, GameObject& buttons) {
    auto& star = AddBoardButton<FavouriteButton>(buttons, "Favourite", "Challenge/Board/Favourite", "star",
                                                 kit::Tone::Cream, -380);
    // AddBoardButton made the face the button's image; from here on it is the icon. The path
    // relies on the names that the kit gives to the face and the icon, and the result is used
    // unchecked, so renaming either breaks this line.
    star.image = star.SceneObject().FindChild("Face/Icon")->GetComponent<Image>();
    // Both states use one sprite, so the colour alone tells them apart: muted when off, amber when
    // on.
    star.filledStar = star.emptyStar = Sprite("ui/icons#star");
    star.defaultColour = kit::kMuted;
    star.clickedColour = Color::Hex(0xd08a00);
    board.isFavourite = star;
}

}  // namespace challenge_board

using namespace challenge_board;

// Puts the whole board together on one root. The parts are built before the report box and the
// animator, since those two refer to objects that the earlier calls made.
void BuildChallengeScoreboard(GameObject& root) {
    root.SetLayer(layers::kUI);
    auto& board = root.AddComponent<ChallengeScoreboard>();
    board.showAudioEvent = "UI_InGame_ResultSheet_Open";
    board.hideAudioEvent = "UI_InGame_ResultSheet_Close";
    board.resultNormalColor = kit::kPlum;
    board.resultFailureColor = Color::Hex(0xc0504d);
    board.selfHighlightColor = Color::Hex(0x228a80);
    board.otherPeopleColor = kit::kPlum;
    board.newRecordColor = Color::Hex(0xd08a00);
    board.newPersonalBestColor = kit::kPink;
    board.cursorPrefab = Templates::Get(kPickCursorTemplate);
    // World units of the interface camera, from the board's centre: the sheet, and the buttons' row along its foot.
    board.cursorBounds = Rect::FromCenter({0, 0}, Vec2(kSheetWidth, kSheetHeight) / kPixelsPerUnit);
    // 60 above the sheet's foot, within the buttons' row, which spans 26 to 88. At x -200 the
    // first cursor starts over Retry, and at 200 the second starts over Treehouse.
    board.cursorSpawn = Vec2(-200, -kSheetHeight / 2 + 60) / kPixelsPerUnit;
    board.cursorSpawn2 = Vec2(200, -kSheetHeight / 2 + 60) / kPixelsPerUnit;

    GameObject& canvas = root.AddChild("Canvas");
    AddWorldCanvas(canvas, {4000, 2000}, kPixelsPerUnit, sorting::kHaze, hud::kBoardOrder);
    // Wide enough to cover the view, as it fills the 4000 by 2000 canvas. It is transparent until
    // the Shown clip gives it an alpha of 0.45, and being outside the slide it does not move or
    // tilt with the sheet.
    Image& shade = AddImage(canvas, "Shade", {}, Placement::Fill(), kit::kPlum.WithAlpha(0));
    GameObject& slide = AddRect(canvas, "Slide", Placement::Centered({0, 0}, {kSheetWidth, kSheetHeight}));
    // The sheet is wider than a 4:3 view shows at full size.
    slide.AddComponent<AspectRatioScaler>();
    GameObject& sheet = kit::Panel(slide, "Sheet", Placement::Fill()).SceneObject();
    GameObject& ribbon =
        AddImage(sheet, "Title", "ui/kit#ribbon", Placement::At(align::kTop, {0, -8}, {380, 78})).SceneObject();
    kit::Label(ribbon, "Challenge/Board/Title", 40, Placement::Fill({34, 6, 34, 16}));
    AddResult(board, sheet);
    AddLeaderboard(board, sheet);
    AddRecordBanner(board, sheet);

    GameObject& buttons = AddRect(sheet, "Buttons", Placement::Bottom(62, 26));
    board.retry =
        AddBoardButton<RetryButton>(buttons, "Retry", "Challenge/Board/Retry", "refresh", kit::Tone::Teal, -130);
    // The button needs the board to act on, which AddBoardButton cannot know about.
    board.retry->scoreboard = board;
    board.treehouse = AddBoardButton<TreehouseButton>(buttons, "Treehouse", "Challenge/Board/Treehouse", "back",
                                                      kit::Tone::Cream, 130);
    AddFavourite(board, buttons);
    auto& share =
        AddBoardButton<GenericButton>(buttons, "Share", "Challenge/Board/Share", "globe", kit::Tone::Cream, 380);
    share.onClick.Connect(board, &ChallengeScoreboard::OnClickChallengeShare);
    board.share = share;
    // The parent of the lists' container is the leaderboard's panel, so its well is hidden along
    // with the lists. AddLeaderboard must have run by now, or there would be no container to ask.
    AddReportBox(board, sheet, {buttons, board.leaderboardContainer->Parent()});
    AnimateBoard(board, slide, shade);
}

}  // namespace tarnwick
