/*
 * Lays out the messages that appear over a match, from the ready prompt to the winner's ribbon.
 * Each builder gets its message component and canvas from hud::AddFadingWidget, hangs the art and
 * words under that canvas, and stores in the component the parts it works with later. The pop-in
 * and its sound are tied to the message with hud::PopsWith or hud::PopsOn.
 */
#include "content/party/hud_kit.h"
#include "content/party/party_builders.h"
#include "game/match/last_turn_message.h"
#include "game/match/ready_message.h"
#include "game/match/sudden_death_message.h"
#include "game/match/suicide_note.h"
#include "game/match/win_message.h"

namespace tarnwick {
namespace {

// Offsets count upwards, so a drop is negated: BelowTop(278, size) gives the offset (0, -278) from
// the top edge.
Placement BelowTop(float drop, Vec2 size) { return Placement::At(align::kTop, {0, -drop}, size); }

}  // namespace

void BuildReadyMessage(GameObject& root) {
    auto [message, canvas] = hud::AddFadingWidget<ReadyMessage>(root, hud::kBannerOrder);
    GameObject& screen = canvas.SceneObject();
    message.canvas = canvas;
    // In the view's lower part: the camera frames the start in its middle, and a start's "Start here" sign and what
    // stands above it in the upper part.
    Image& ribbon = hud::Ribbon(screen, "teal", 520, 0);
    // Replaces the placement that hud::Ribbon gave, so the drop of 0 passed above has no effect.
    ribbon.Area().SetPlacement(Placement::At(align::kBottom, {0, 150}, {520, 128}));
    hud::RibbonText(ribbon, "InGameText/Get Ready");
    hud::PopsWith(ribbon.SceneObject(), message, "UI_Banner_Show");

    // Both places for the prompts are kept in the message, so that it can move the row between
    // them. The row is built in the first.
    message.belowRibbon = Placement::At(align::kBottom, {0, 64}, {900, 66});
    // The turn's name stands 22 to 70 below the top, 28 from the left.
    message.belowTurn = Placement::Corner(align::kTopLeft, {28, -76}, {900, 66});
    GameObject& prompts = AddRect(screen, "Prompts", message.belowRibbon);
    message.prompts = AddRow(prompts, 16);
    message.pressAObject = hud::Prompt(prompts, InputKey::Accept, "InGameText/Press To Start", {});
    message.holdBGiveUpObject = hud::Prompt(prompts, InputKey::Suicide, "InGameText/Hold To Give Up", {});
    // Starts switched off, since the warning does not concern every run.
    Text& warning = kit::Outlined(
        kit::Label(screen, "InGameText/Time Is Not Ranked", 26, Placement::At(align::kBottom, {0, 22}, {900, 40})));
    message.localChallengeTimeWarning = warning.SceneObject();
    warning.SceneObject().SetActive(false);
}

void BuildSuddenDeathMessage(GameObject& root) {
    auto [message, canvas] = hud::AddFadingWidget<SuddenDeathMessage>(root, hud::kBannerOrder);
    GameObject& screen = canvas.SceneObject();
    message.titleMessage = canvas;
    Image& ribbon = hud::Ribbon(screen, "red", 660, 170);
    hud::RibbonText(ribbon, "InGameText/Sudden Death");
    // One sprite serves both sides. For side -1 the bolt stands at x -292 with its width scaled by
    // -1, a mirror image of the one at +292.
    for (const float side : {-1.0f, 1.0f}) {
        Image& bolt = AddImage(ribbon.SceneObject(), "Bolt", "party/banners#bolt",
                               Placement::Centered({side * 292, 40}, {66, 101}));
        bolt.SceneObject().SetLocalScale(Vec2(side, 1));
    }
    hud::PopsWith(ribbon.SceneObject(), message, "UI_Banner_Show");

    // The instruction and the prompt below it have canvases of their own, so that each can be
    // shown or hidden apart from the title.
    GameObject& instruction = AddRect(screen, "Instruction", BelowTop(278, {900, 88}));
    message.instructionMessage = instruction.AddComponent<Canvas>();
    kit::Outlined(kit::Value(instruction, "Words", 36)).alignment = align::kTop;
    GameObject& prompt = AddRect(screen, "Press", BelowTop(362, {900, 66}));
    message.pressACanvas = prompt.AddComponent<Canvas>();
    hud::Prompt(prompt, InputKey::Accept, "InGameText/Press To Start", {});
}

void BuildLastTurnMessage(GameObject& root) {
    // One step above the order that the other banners here share.
    auto [message, canvas] = hud::AddFadingWidget<LastTurnMessage>(root, hud::kBannerOrder + 1);
    Image& ribbon = hud::Ribbon(canvas.SceneObject(), "orange", 700, 170);
    message.lastTurn = hud::RibbonText(ribbon, "");
    hud::Backs(ribbon, *message.lastTurn);
    // The key is the ribbon's words while the message is visible and empty otherwise, so it
    // changes when the banner comes or goes and also when its words change. The lambda outlives
    // this builder, hence the Ref it holds instead of the local name.
    hud::PopsOn(
        ribbon.SceneObject(),
        [shown = Ref<LastTurnMessage>(message)] { return shown->Visible() ? shown->lastTurn->text : ""; },
        "UI_Banner_Warning");
    message.suddenDeath = kit::Outlined(
        kit::Label(canvas.SceneObject(), "InGameText/Tie Goes To Sudden Death", 32, BelowTop(256, {900, 46})));
}

void BuildWinMessage(GameObject& root) {
    auto [message, canvas] = hud::AddFadingWidget<WinMessage>(root, hud::kBannerOrder);
    GameObject& screen = canvas.SceneObject();
    hud::AddConfetti(screen, message);
    AddImage(screen, "Bunting", "party/banners#bunting", Placement::Corner(align::kTop, {0, 4}, {1920, 84})).tiled =
        true;

    Image& ribbon = hud::Ribbon(screen, "yellow", 800, 196);
    GameObject& words = ribbon.SceneObject();
    hud::PopsWith(words, message, "UI_Banner_Show");
    // A child of the ribbon, so it pops in together with it.
    message.youreTheText = kit::Outlined(kit::Value(words, "Line 1", 38, Placement::Centered({0, 94}, {900, 52})));
    message.youreTheText->wrap = false;

    // The two words stand side by side on the ribbon, and are centred on it together.
    GameObject& title = AddRect(words, "Title", Placement::Fill({62, 10, 62, 34}));
    // Makes one word of the title. Its box follows the words' width up to 350, so the row can set
    // the pair close together whatever their lengths.
    const auto word = [&](const char* name) -> Text& {
        Text& text = kit::Outlined(kit::Value(title, name, 60, Placement::Sized(330, 80)));
        text.wrap = false;
        AddSizeToFit(text.SceneObject(), true, false).maxSize.x = 350;
        return text;
    };
    // The order of these two calls is the order of the words in the row, from the left.
    message.characterNameText = word("Animal");
    message.vantorText = word("Line 2");
    AddRow(title, 18);
}

void BuildSuicideNote(GameObject& root) {
    auto [note, canvas] = hud::AddFadingWidget<SuicideNote>(root, hud::kBannerOrder);
    note.noteCanvas = canvas;
    // There is no ribbon here, so the prompt itself is what pops in.
    GameObject& prompt =
        hud::Prompt(canvas.SceneObject(), InputKey::Suicide, "InGameText/Hold To Retry", BelowTop(150, {300, 66}));
    hud::PopsWith(prompt, note, "UI_Banner_Show");
}

}  // namespace tarnwick
