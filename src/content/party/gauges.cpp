/*
 * Builds the clocks, countdown, closing warning and lives that lie over a running match. Each
 * builder adds a game component to the root and a canvas below it, then fills the component's
 * references with the texts and pictures it makes. What changes during play comes from those
 * components; the code here adds the reactions, through an animator for the countdown and through
 * the pops and backings of hud_kit for most of the rest. The boxes for lives start inactive.
 */
#include "content/animals/character_signs.h"
#include "content/party/hud_kit.h"
#include "content/party/party_builders.h"
#include "engine/animation/animator.h"
#include "game/character/hold_b_to_give_up.h"
#include "game/match/count_down_start.h"
#include "game/match/digital_clock.h"
#include "game/match/lives_display_box.h"
#include "game/match/lives_display_controller.h"
#include "game/match/placement_ending_message.h"
#include "game/match/run_timer.h"

namespace tarnwick {
namespace {

constexpr int kLivesBoxes = 5;
constexpr int kLifeIcons = 3;

/// A card with a stopwatch on it. The digits start at the left, so that they don't shift as they change.
Text& AddClockCard(GameObject& screen, Vec2 offset, float width) {
    // Only the digits are returned. The card remains reachable as their parent, and BuildRunTimer
    // relies on that nesting.
    GameObject& card = kit::Card(screen, "Clock", Placement::Corner(align::kTop, offset, {width, 64})).SceneObject();
    AddImage(card, "Stopwatch", "party/banners#stopwatch", Placement::At(align::kLeft, {36, 3}, {41, 46}));
    Text& time = kit::Value(card, "Time", 38, Placement::Fill({66, 4, 14, 8}));
    time.alignment = align::kLeft;
    // Without wrapping or fitting, the digits keep their size however long the time gets.
    time.wrap = time.bestFit = false;
    return time;
}

// A disabled text counts as empty, so words that come back unchanged still pop: "5", then
// disabled, then "5" again gives two pops. The reference to the text must stay valid for as long
// as the cue is called.
std::function<std::string()> WordsWhileEnabled(Text& text) {
    return [shown = Ref<Text>(text)] { return shown->IsEnabled() ? shown->text : ""; };
}

LivesDisplayBox& AddLivesBox(GameObject& column) {
    GameObject& root = AddRect(column, "Lives", Placement::Sized(170, 56));
    auto& box = root.AddComponent<LivesDisplayBox>();
    GameObject& card = kit::Card(root, "Card", Placement::Corner(align::kLeft, {0, 0}, {170, 56})).SceneObject();
    box.backing = card;
    AddRow(card, 2, align::kLeft, {12, 3, 15, 7});
    // Three icons of 44, a count of 72 and three gaps of 2 come to 210 before padding, more than
    // the card's initial 170, so the width has to follow the contents.
    AddSizeToFit(card, true, false);
    for (int i = 0; i < kLifeIcons; ++i)
        box.lifeSprites.emplace_back(hud::Picture(card, "Life", {}, Placement::Sized(44, 44)));
    box.lifeText = kit::Value(card, "Count", 28, Placement::Sized(72, 40));
    box.lifeText->wrap = false;

    // The indicator is built in world units, and undoes the scale of its own parent.
    GameObject& units = AddRect(root, "Respawn", Placement::At(align::kRight, {56, -38}, {0, 0}));
    units.SetLocalScale(40);
    // The holder stands between the scaled object and the indicator. If the indicator hung
    // directly from the scaled object, it would undo the 40 and shrink to world size on a canvas
    // measured in interface units.
    box.respawnButton = AddHoldIndicator(units.AddChild("Holder"), {0, 0});
    root.SetActive(false);
    return box;
}

}  // namespace

void BuildCountdown(GameObject& root) {
    // The pair holds references, so these names are the component and the canvas themselves, and
    // the assignments below reach them.
    auto [countdown, canvas] = hud::AddFadingWidget<CountdownDisplay>(root, hud::kBannerOrder);
    countdown.fadeInTime = 0.2f;
    countdown.threeSound = "UI_Countdown_Three";
    countdown.twoSound = "UI_Countdown_Two";
    countdown.oneSound = "UI_Countdown_One";
    countdown.zeroSound = "UI_Countdown_Go";

    // High and compact, so that its words stay above the names over the tree house's doors.
    GameObject& centre = AddRect(canvas.SceneObject(), "Countdown", Placement::At(align::kTop, {0, -120}, {0, 0}));
    GameObject& burst =
        AddImage(centre, "Burst", "party/banners#burst", Placement::Centered({3, -3}, {220, 220})).SceneObject();
    countdown.number = kit::Value(centre, "Number", 104, Placement::Sized(122, 124));
    countdown.number->wrap = false;
    countdown.word = kit::Outlined(kit::Value(centre, "Word", 42, Placement::Centered({0, -120}, {600, 56})));
    countdown.modeText =
        kit::Outlined(kit::Value(centre, "Mode", 30, Placement::Centered({0, -160}, {600, 42})), kit::kYellow);

    GameObject& number = countdown.number->SceneObject();
    // One pass of "Count" is one second: the sound plays at 0 and the number drops at 1, just
    // before the loop begins again. A count standing at 3 thus sounds, becomes 2, and sounds again
    // for 2. On() chooses the object for the tracks after it, so the order of this chain matters.
    // "Go" has no transition of its own; the "Reset" trigger leads out of it, back into "Count".
    // Unscaled timing keeps the count going when game time is slowed or stopped.
    countdown.animator = AddAnimator(root, Animator::Timing::Unscaled)
                             .Clip("Idle")
                             .Clip("Count", 1)
                             .Loop()
                             .FromAny({when::Trigger("Reset")})
                             .On(number)
                             .Scale({{0, 0.4f}, {0.25f, 1}}, Ease::Back)
                             .On(burst)
                             .Scale({{0, 1.14f}, {0.5f, 1}}, Ease::Elastic)
                             .Event(0, countdown, &CountdownDisplay::PlayCountDownSound)
                             .Event(1, countdown, &CountdownDisplay::DecreaseNumber)
                             .To("Go", {when::Trigger("Go")})
                             .To("Idle", {when::Off("CountDown")})
                             .Clip("Go", 0.8f)
                             .On(number)
                             .Scale({{0, 0.5f}, {0.25f, 1.2f}}, Ease::Back)
                             .On(burst)
                             .Scale({{0, 1}, {0.25f, 1.2f}}, Ease::Back)
                             .Event(0.8f, countdown, &CountdownDisplay::Done);
}

void BuildPlacementEndingMessage(GameObject& root) {
    auto& message = root.AddComponent<PlacementEndingMessage>();
    message.messageCanvas = hud::AddCanvas(root, hud::kBannerOrder);
    GameObject& screen = message.messageCanvas->SceneObject();

    Image& badge = kit::Card(screen, "Top", Placement::Corner(align::kTop, {0, -8}, {132, 56}));
    Image& watch = AddImage(badge.SceneObject(), "Stopwatch", "party/banners#stopwatch",
                            Placement::At(align::kLeft, {32, 3}, {34, 38}));
    message.timeTextTop = kit::Value(badge.SceneObject(), "Seconds", 34, Placement::Fill({52, 4, 16, 8}));
    // The seconds have two looks, this small badge and the large dial below. Each backing follows
    // its own text, so switching between the looks takes no more than enabling one text and
    // disabling the other.
    hud::Backs(badge, *message.timeTextTop);
    // Hiding the badge disables its graphic and not its object, so the stopwatch on it needs a
    // follower of its own.
    hud::Backs(watch, *message.timeTextTop);

    Image& dial = AddImage(screen, "Dial", "party/banners#dial", Placement::Corner(align::kTop, {3, -4}, {130, 140}));
    message.timeText = kit::Value(dial.SceneObject(), "Seconds", 66, Placement::Centered({-3, -2}, {80, 84}));
    message.timeText->wrap = false;
    hud::Backs(dial, *message.timeText);
    hud::PopsOn(message.timeText->SceneObject(), WordsWhileEnabled(*message.timeText));
    message.messageText =
        kit::Outlined(kit::Label(screen, "InGameText/Hurry Up", 36, Placement::At(align::kTop, {0, -170}, {700, 50})));
    hud::PopsOn(message.messageText->SceneObject(), WordsWhileEnabled(*message.messageText));
}

void BuildRunTimer(GameObject& root) {
    auto [timer, canvas] = hud::AddFadingWidget<RunTimer>(root, hud::kGaugeOrder);
    timer.clockText = AddClockCard(canvas.SceneObject(), {0, -10}, 244);
    timer.startColor = kit::kPlum;
    timer.endColor = Color::Hex(0xe5483f);  // running out of time kills
    // The pop goes on the card, the parent of the digits, so that stopwatch and digits spring
    // together.
    hud::PopsWith(*timer.clockText->SceneObject().Parent(), timer, "UI_Banner_Warning");
}

void BuildDigitalClock(GameObject& root) {
    auto [clock, canvas] = hud::AddFadingWidget<DigitalClock>(root, hud::kGaugeOrder);
    clock.timeCanvas = canvas;
    // Beside the run timer, since a timed sudden death can show both.
    clock.mainText = kit::Outlined(AddClockCard(canvas.SceneObject(), {-256, -10}, 236));
}

void BuildLivesDisplay(GameObject& root) {
    auto& display = root.AddComponent<LivesDisplayController>();
    GameObject& screen = hud::AddCanvas(root, hud::kGaugeOrder).SceneObject();
    // Five boxes of 56 with four gaps of 14 take 336 of the 360 in height. A sixth would need 406,
    // so raise this height together with kLivesBoxes.
    GameObject& column = AddRect(screen, "Boxes", Placement::Corner(align::kTopLeft, {16, -96}, {260, 360}));
    AddColumn(column, 14, align::kTopLeft);
    for (int i = 0; i < kLivesBoxes; ++i) display.livesDisplayBoxes.emplace_back(AddLivesBox(column));
}

}  // namespace tarnwick
