/*
 * Builds the results sheet, where score pieces are laid along a line toward a goal, and a separate
 * banner for rounds that give no points. BuildGraphScoreBoard gives the board component its
 * distances, then its templates for lines and pieces, and last a canvas with the sheet and its
 * animators. The distances and the rects come from the same constants, so a change to one of these
 * moves both. Motion is driven by animator parameters such as OnScreen, Faded and Out, so whatever
 * sets them must use the same names.
 */
#include "content/party/hud_kit.h"
#include "content/party/party_builders.h"
#include "content/screens/chat.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "game/core/layers.h"
#include "game/net/ugc_name_tag.h"
#include "game/party/graph_score_board.h"
#include "game/party/score_line.h"
#include "game/party/score_piece.h"
#include "game/party/scorecard_popup_message.h"
#include "game/tablet/screen_fitters.h"

namespace tarnwick {
namespace {

// Pixels of the sheet.
constexpr float kBoardSheetWidth = 1090;
// Width that the Long clip adds to the sheet: 1090 + 290 makes 1380 pixels.
constexpr float kSheetExtension = 290;
constexpr float kSheetHead = 104;
constexpr float kSheetFoot = 62;
constexpr float kRowPitch = 98;
// Left margin kept for the card of each row. A score line's x = 0 lies here, so the card's parts
// sit at negative x.
constexpr float kLineStart = 300;
// From the start line to the goal. On the sheet the goal stands at 300 + 600 = 900, which leaves
// 190 pixels to its right before the sheet extends.
constexpr float kGoalDistance = 600;
// Also sets the sheet's height, 104 + 4 * 98 + 62 = 558, and the number of score positions.
constexpr int kRows = 4;
/// Room at the end of a line for its last piece's label.
constexpr float kLongestLabel = 210;

// The name of `type` picks the sprite and the sound, `term` ends the localisation key, and `color`
// tints the bar and is the base of the label's ink.
struct PointLook {
    PointBlockType type;
    const char* term;
    Color color;
};

// The template builders keep references to these entries, so the table has to outlive them, as its
// static storage ensures. A point type without an entry here gets no template on the board.
constexpr PointLook kPointLooks[] = {
    {PointBlockType::Win, "goal", kit::kTeal},
    {PointBlockType::SoloWin, "solo", kit::kBlue},
    {PointBlockType::Trap, "trap", kit::kOrange},
    {PointBlockType::Comeback, "comeback", Color::Hex(0xa274d0)},
    {PointBlockType::First, "first", Color::Hex(0x7cc04f)},
    {PointBlockType::Coin, "coin", kit::kYellow},
    {PointBlockType::WinDead, "postmortem", Color::Hex(0xa9a0bd)},
    {PointBlockType::Second, "second", kit::kPink},
    {PointBlockType::Third, "third", Color::Hex(0xd39a62)},
    {PointBlockType::Fourth, "fourth", Color::Hex(0x8fb3b0)},
};

Placement FromLeft(Vec2 offset, Vec2 size) { return Placement::Corner(align::kLeft, offset, size); }

// Hands back the same text, so it can be wrapped around the call that builds one.
Text& AlignedLeft(Text& text) {
    text.alignment = align::kLeft;
    text.wrap = false;
    return text;
}

// The label hangs from the root and not from the bar, so the bar's scaling does not stretch its
// letters, and its own canvas group can fade it while the bar stays.
void BuildScorePiece(GameObject& root, const PointLook& look) {
    // Becomes part of a sound event and of a sprite key, so renaming a member of the enum also
    // changes which assets are asked for.
    const std::string typeName(EnumName(look.type));
    UiRect::Of(root).SetPlacement(FromLeft({0, 0}, {0, 56}));
    auto& piece = root.AddComponent<ScorePiece>();
    piece.pointBlockType = look.type;
    piece.sfxEventName = "UI_Point_" + typeName;
    piece.textPadding = 10;

    Image& bar = AddImage(root, "Bar", "party/board#piece", FromLeft({0, 0}, {100, 56}), look.color);
    hud::Picture(bar.SceneObject(), "Sign", "party/board#" + typeName,
                 {{0.17f, 0.27f}, {0.83f, 0.81f}, align::kCenter, {}, {}});
    Text& label = kit::Label(root, std::string("Scoreboard/pointType/") + look.term, 28, FromLeft({0, 0}, {190, 44}));
    AlignedLeft(label);
    // The piece's hue, deep enough to read on the cream sheet without an outline to crowd its letters.
    piece.labelInk = Lerp(look.color, kit::kPlum, 0.45f);
    auto& labelGroup = label.SceneObject().AddComponent<CanvasGroup>();
    piece.pieceImage = bar;
    piece.text = label;

    // TurnOn is the only way out of Pooled. The bar then shoots out from 2% of its width in 0.28 s
    // while its height settles from 1.35 in 0.4 s. The label is in after 0.12 s, holds until 2.2 s
    // and is gone at 2.6 s. No transition leaves Drawn, so a drawn bar stays.
    piece.animator = AddAnimator(bar.SceneObject(), Animator::Timing::Unscaled)
                         .Clip("Pooled")
                         .To("Drawn", {when::Trigger("TurnOn")})
                         .Clip("Drawn", 2.6f)
                         .ScaleX({{0, 0.02f}, {0.28f, 1}}, Ease::Back)
                         .ScaleY({{0, 1.35f}, {0.4f, 1}}, Ease::Elastic)
                         .Float(labelGroup, &CanvasGroup::alpha, {{0, 0}, {0.12f, 1}, {2.2f, 1}, {2.6f, 0}});
}

// The pivot is the middle of the row's left edge, which is why scorePositions holds row centres.
// The card lies left of that point: its backing runs from -268 to -14, inside the 300 pixels of
// kLineStart.
void BuildScoreLine(GameObject& root) {
    UiRect::Of(root).SetPlacement({align::kTopLeft, align::kTopLeft, align::kLeft, {}, {kGoalDistance, kRowPitch}});
    auto& line = root.AddComponent<ScoreLine>();
    // Half the start line's width of 4, so the first piece begins at that line's edge and not
    // under it.
    line.nextAttachPosition = {2, 0, 0};
    line.textbacking =
        AddImage(root, "Backing", "ui/kit#rounded", FromLeft({-268, 0}, {254, 84}), Color::Hex(0xf5ead6));
    line.animalImage = hud::Picture(root, "Animal", {}, FromLeft({-272, 2}, {92, 92}));
    line.imageDisconnectedColor = colors::kWhite.WithAlpha(0.35f);

    // Plain name and name tag share this place, from -178 to -20, so they would overprint if both
    // were shown.
    const Placement namePlace = FromLeft({-178, 17}, {158, 38});
    line.animalName = AlignedLeft(kit::Value(root, "Name", 29, namePlace));
    line.nameTag = AddNameTag(root, 25, 128);
    UiRect::Of(line.nameTag->SceneObject()).SetPlacement(namePlace);

    line.winOrFailText = AlignedLeft(kit::Value(root, "Result", 21, FromLeft({-178, -19}, {92, 28})));
    line.winColor = Color::Hex(0x228a80);
    line.failColor = kit::kMuted;
    // Shared by the handicap and the word for a player who has left. The underdog word lies almost
    // on the same spot, so these are alternatives and not neighbours.
    const Placement notePlace = FromLeft({-88, -19}, {68, 28});
    line.handicapText = kit::Value(root, "Handicap", kit::kSmallText, notePlace);
    line.disconnected = kit::Label(root, "Scoreboard/Text/Left", kit::kSmallText, notePlace);
    line.handicapText->wrap = line.disconnected->wrap = false;

    // On its own row's card, beside the result: above the bar it stood between two rows.
    // Its outline stays inside the card too: the word shrinks before it passes the card's right edge.
    Text& underdog = kit::Label(root, "Scoreboard/Text/Underdog", 19, FromLeft({-84, -19}, {62, 28}));
    line.comeBack = kit::Outlined(AlignedLeft(underdog), Color::Hex(0xd9b8f7));
    underdog.bestFit = true;
    underdog.minFontSize = 12;
    // Answers from the text's own enabled state, so no second flag has to be kept in step with it.
    hud::PopsOn(underdog.SceneObject(), [text = line.comeBack] { return text->IsEnabled() ? "on" : ""; });
}

// Anchored to the whole left edge with no extra height, so a line is as tall as its parent. The
// pivot is central, so its x is the middle of the line and not its left side.
Placement Upright(float width) { return {align::kBottomLeft, align::kTopLeft, align::kCenter, {}, {width, 0}}; }

void BuildStartLine(GameObject& root) {
    UiRect::Of(root).SetPlacement(Upright(4));
    AddImage(root, "Line", {}, Placement::Fill(), kit::kPlum);
}

void BuildDashedLine(GameObject& root) {
    UiRect::Of(root).SetPlacement(Upright(4));
    // Tiled, so that the dashes repeat along the height instead of being stretched by it.
    AddImage(root, "Line", "party/board#dash").tiled = true;
    kit::Value(root, "Wins", 22, Placement::At(align::kTop, {0, 17}, {40, 28})).color = kit::kMuted;
}

void BuildGoalLine(GameObject& root) {
    UiRect::Of(root).SetPlacement(Upright(20));
    // The negative inset pushes the rim out by 2 on each side, 24 wide in all; goalPoleClearance
    // counts on that.
    AddImage(root, "Rim", {}, Placement::Fill(-2), kit::kMuted);
    AddImage(root, "Line", "party/board#checker").tiled = true;
    AddImage(root, "Flag", "party/board#flag", Placement::At(align::kTop, {23, 32}, {66, 68}));
}

void AddSheet(GraphScoreBoard& board, GameObject& paper) {
    // The pivot is at the left edge, offset by half the base width. The sheet is centred at 1090,
    // and a wider one grows to the right only, so the cards and the start line keep their places
    // on it.
    const Placement place{align::kCenter,
                          align::kCenter,
                          align::kLeft,
                          {-kBoardSheetWidth / 2, 0},
                          {kBoardSheetWidth, kSheetHead + kRows * kRowPitch + kSheetFoot}};
    GameObject& sheet = AddImage(paper, "Sheet", "ui/kit#panel", place).SceneObject();
    board.sheet = UiRect::Of(sheet);
    AddImage(sheet, "Tape", "party/board#tape", Placement::At(align::kTopLeft, {26, -20}, {112, 40}))
        .SceneObject()
        .Rotate(36);
    AddImage(sheet, "Tape", "party/board#tape", Placement::At(align::kTopRight, {-32, -20}, {112, 40}))
        .SceneObject()
        .Rotate(-36);
    GameObject& ribbon =
        AddImage(sheet, "Title", "ui/kit#ribbon", Placement::At(align::kTop, {0, -8}, {360, 78})).SceneObject();
    kit::Label(ribbon, "Scoreboard/Title", 40, Placement::Fill({34, 6, 34, 16}));
    board.customLevelText = kit::Value(sheet, "Level", 22, Placement::Bottom(30, 22, 60));
    board.customLevelText->color = kit::kMuted;

    // Grid, lines and goal use one rect, so an x in one of them means the same in the others. The
    // right inset is 0, which lets all three widen with the sheet.
    const Placement rows = Placement::Fill({kLineStart, kSheetHead, 0, kSheetFoot});
    board.gridHolder = AddRect(sheet, "Grid", rows);
    board.mainParent = AddRect(sheet, "Lines", rows);
    board.goalHolder = AddRect(sheet, "Goal", rows);
    board.scorePiecePool = AddRect(sheet, "Pool");
    // Row centres, measured down from the top of the rows' rect: -49, -147, -245 and -343.
    for (int row = 0; row < kRows; ++row)
        board.scorePositions.emplace_back(0, -kRowPitch * (static_cast<float>(row) + 0.5f));

    // The width callbacks run after this function has returned, so they hold this by value.
    const Ref<UiRect> rect = board.sheet;
    // Long widens the sheet, then shrinks and shifts the paper so that the result is centred
    // again. The wider sheet runs from -545 to 835; at 0.9 that is -490.5 to 751.5, and the shift
    // of -130.5 makes it -621 to 621. The factor 0.45 is half the scale, so change the two
    // together.
    board.paperExtendor =
        AddAnimator(paper, Animator::Timing::Unscaled)
            .Clip("Short")
            .To("Long", {when::On("Out")}, 0.35f)
            .Clip("Long")
            .X({{0, -kSheetExtension * 0.45f}})
            .Scale({{0, 0.9f}})
            .Float(
                *rect, "Width", [rect] { return rect->Width(); }, [rect](float width) { rect->SetWidth(width); },
                {{0, kBoardSheetWidth + kSheetExtension}})
            .To("Short", {when::Off("Out")}, 0.35f);
}

/// The clips at rest go on reporting, since a board that is hidden and shown within one frame never leaves them.
void AnimateBoard(GraphScoreBoard& board, GameObject& slide, CanvasGroup& group, Image& shade) {
    // Heights of the slide: it drops in from kAbove, leaves to it, and stays at kRest in between.
    constexpr float kAbove = 760;
    constexpr float kRest = 28;
    constexpr float kShade = 0.4f;
    // The animator sits on the board's object because Hidden turns the slide off, and an animator
    // there would go off with it. DelayScoreboard holds back only the way in; after that OnScreen
    // decides when to leave. Shown and Glimpsed differ by Faded: the first darkens the shade to
    // 0.4, the second sets the group to 0.88. Leaving calls FinishedHiding on its last frame, at
    // 0.35 s, before Hidden takes over.
    AddAnimator(board.SceneObject(), Animator::Timing::Unscaled)
        .Clip("Hidden")
        .On(slide)
        .Active({{0, false}})
        .To("Entering", {when::On("OnScreen"), when::Off("DelayScoreboard")})

        .Clip("Entering", 0.45f)
        .On(slide)
        .Y({{0, kAbove}, {0.45f, kRest}}, Ease::Back)
        .Rotation({{0, 7}, {0.45f, 0}}, Ease::Back)
        .To("Leaving", {when::Off("OnScreen")}, 0.2f)
        .Then("Shown", {}, 0.2f)

        .Clip("Shown", 0.1f)
        .Loop()
        .On(slide)
        .Y({{0, kRest}})
        .Alpha(shade, {{0, kShade}})
        .Event(0, board, &GraphScoreBoard::ActuallyVisible)
        .To("Leaving", {when::Off("OnScreen")}, 0.2f)
        .To("Glimpsed", {when::On("Faded")}, 0.2f)

        .Clip("Glimpsed", 0.1f)
        .Loop()
        .On(slide)
        .Y({{0, kRest}})
        .Float(group, &CanvasGroup::alpha, {{0, 0.88f}})
        .Event(0, board, &GraphScoreBoard::ActuallyVisible)
        .To("Leaving", {when::Off("OnScreen")}, 0.2f)
        .To("Shown", {when::Off("Faded")}, 0.2f)

        .Clip("Leaving", 0.35f)
        .On(slide)
        .Y({{0, kRest}, {0.35f, kAbove}}, Ease::In)
        .Rotation({{0, 0}, {0.35f, -5}}, Ease::In)
        .Event(0.35f, board, &GraphScoreBoard::FinishedHiding)
        .Then("Hidden");
}

}  // namespace

void BuildGraphScoreBoard(GameObject& root) {
    root.SetLayer(layers::kUI);
    auto& board = root.AddComponent<GraphScoreBoard>();
    board.showAudioEvent = "UI_InGame_ResultSheet_Open";
    board.hideAudioEvent = "UI_InGame_ResultSheet_Close";
    board.targetGoalDistance = kGoalDistance;
    // Half the goal line's 20 and its rim of 2, and a gap of 8 that the label's outline does not fill.
    board.goalPoleClearance = 20;
    // 630, which is 30 past the goal.
    board.extendPaperDistance = kGoalDistance + 30;
    // 1380 - 300 - 210 = 870: the extended sheet, less the margin on the left and the room for the
    // last label.
    board.longestLine = kBoardSheetWidth + kSheetExtension - kLineStart - kLongestLabel;
    board.scoreLinePrefab = Template("ScoreLine", BuildScoreLine);
    board.solidLinePrefab = Template("Start Line", BuildStartLine);
    board.dashedLinePrefab = Template("Dashed Line", BuildDashedLine);
    board.goalLinePrefab = Template("Goal Line", BuildGoalLine);
    for (const PointLook& look : kPointLooks) {
        board.scorePieceTemplates[look.type] = Template(fmt::format("ScorePiece {}", EnumName(look.type)),
                                                        [&look](GameObject& piece) { BuildScorePiece(piece, look); });
    }

    GameObject& canvas = root.AddChild("Canvas");
    AddWorldCanvas(canvas, {4000, 2000}, 48, sorting::kHaze, hud::kBoardOrder);
    Image& shade = AddImage(canvas, "Shade", {}, Placement::Fill(), kit::kPlum.WithAlpha(0));
    // Waits far above the rest position until the first clip that moves it, Entering, writes its
    // height.
    GameObject& slide = AddRect(canvas, "Slide", Placement::Centered({0, 2000}, {0, 0}));
    // The sheet is wider than a 4:3 view shows at full size.
    slide.AddComponent<AspectRatioScaler>();
    auto& group = slide.AddComponent<CanvasGroup>();
    AddSheet(board, AddRect(slide, "Paper", Placement::Sized(0, 0)));
    AnimateBoard(board, slide, group, shade);
}

// The canvas starts disabled, and nothing here enables it. The note starts below the bottom edge
// of the screen and its animator lifts it into view.
void BuildScorecardPopup(GameObject& root) {
    auto& popup = root.AddComponent<ScorecardPopupMessage>();
    popup.message = hud::AddCanvas(root, hud::kBannerOrder);
    popup.message->SetEnabled(false);
    GameObject& note =
        AddRect(popup.message->SceneObject(), "Note", Placement::At(align::kBottom, {0, -140}, {760, 100}));
    GameObject& card = AddImage(note, "Card", "ui/kit#dark_card", Placement::Top(76, 0, 0)).SceneObject();
    // Every headline fills the same area of the card, so two enabled at once would overprint. The
    // exceptions below share one place on the note in the same way.
    const auto headline = [&](const char* term) -> Text& {
        Text& text = kit::Label(card, term, 38, Placement::Fill({26, 6, 29, 10}));
        text.color = kit::kCream;
        text.wrap = false;
        return text;
    };
    popup.allWinners = headline("Scoreboard/Text/Too Easy No Points");
    popup.noWinners = headline("Scoreboard/Text/No Winner No points");
    popup.noPoints = headline("Scoreboard/Text/NoPoints");
    const auto exception = [&](const char* term) -> Text& {
        return kit::Outlined(kit::Label(note, term, 27, Placement::Bottom(36, -6)), kit::kYellow);
    };
    popup.exceptCoin = exception("Scoreboard/Text/Except Coins");
    popup.exceptions = exception("Scoreboard/Text/SomeExceptions");

    const Ref<UiRect> rect = UiRect::Of(note);
    const auto read = [rect] { return rect->AnchoredPosition().y; };
    const auto write = [rect](float y) { rect->SetAnchoredPosition({0, y}); };
    // The first keys stand at 0.5 s, so the note waits below the edge for half a second, then
    // swings up from -140 to 70 by 0.85 s. The sound is posted as the rise begins, and the check
    // drops it if the canvas was disabled during the wait.
    popup.animator = AddAnimator(note, Animator::Timing::Unscaled)
                         .Clip("Down")
                         .To("Up", {when::On("Enabled")})
                         .Clip("Up", 0.85f)
                         .Float(*rect, "Height", read, write, {{0.5f, -140}, {0.85f, 70}}, Ease::Back)
                         .Rotation({{0.5f, -8}, {0.85f, 1.2f}}, Ease::Back)
                         .Event(0.5f,
                                [canvas = popup.message] {
                                    if (canvas->IsEnabled()) Audio::PostEvent("UI_Banner_NoScore");
                                })
                         .To("Down", {when::Off("Enabled")}, 0.25f);
}

}  // namespace tarnwick
