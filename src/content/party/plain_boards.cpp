/*
 * Builds the checkbox scoreboard, the turn indicator and the two kinds of rows for best times. The
 * boards are sprites in the world's units and the rows are interface texts. Boards hand nested
 * templates to their components, so a scoreboard knows how to make a row and a row how to make a
 * checkbox. Both time rows start from the same TimeRow layout and differ in how they show names.
 */
#include "content/party/hud_kit.h"
#include "content/party/party_builders.h"
#include "content/screens/chat.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/character_portrait.h"
#include "game/core/character_sprite_manager.h"
#include "game/core/layers.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/match/turn_indicator.h"
#include "game/net/ugc_name_tag.h"
#include "game/party/challenge_time_entry.h"
#include "game/party/checkbox.h"
#include "game/party/highscore_display_entry.h"
#include "game/party/player_score.h"
#include "game/party/scoreboard.h"

namespace tarnwick {
namespace {

// Orders are relative to the boards' own: 2 becomes 12, which stays under the banners at 20.
SpriteRenderer& AddBoardSprite(GameObject& parent, Sprite sprite, Vec2 position, int order) {
    return AddSprite(parent, sprite, position, sorting::kHaze, hud::kBoardOrder + order);
}

/// Names are words of the current language, so the pictures that stand for them are blank.
std::vector<Sprite> BlankNames() { return std::vector<Sprite>(animalCount); }

void BuildCheckbox(GameObject& root) {
    auto& frame = root.AddComponent<SpriteRenderer>();
    frame.sortingLayer = sorting::kHaze;
    frame.sortingOrder = hud::kBoardOrder + 1;
    auto& box = root.AddComponent<Checkbox>();
    box.boxes = {Sprite("party/board#box_square"), Sprite("party/board#box_round")};
    box.checks = {Sprite("party/board#tick")};
    // The tick is a child object, so its animation scales it without moving the frame.
    box.check = AddBoardSprite(root, {}, {}, 2);
    // The tick shrinks from 1.6 to its normal size on each "Check" trigger. Whether it is drawn is
    // asked at the start of the clip, so the state of the box has to be set by then; a change
    // without the trigger does not show.
    box.checkAnim = AddAnimator(box.check->SceneObject())
                        .Clip("Still")
                        .Clip("Check", 0.3f)
                        .FromAny({when::Trigger("Check")})
                        .Scale({{0, 1.6f}, {0.3f, 1}}, Ease::Back)
                        .Event(0, [shown = Ref<Checkbox>(box)] { shown->check->SetEnabled(shown->Checked()); });
}

void BuildCheckboxRow(GameObject& root) {
    auto& row = root.AddComponent<PlayerScore>();
    row.checkboxPrefab = Template("Checkbox", BuildCheckbox);
    row.icon = AddBoardSprite(root, {}, {-1.6f, 0}, 1);
    row.name = AddBoardSprite(root, {}, {-1.6f, -0.7f}, 1);
}

void BuildTurnPortrait(GameObject& root) {
    auto& portrait = root.AddComponent<CharacterPortrait>();
    // Has to be filled before the phase sprite below, which takes its first picture from it.
    portrait.phases = {Sprite("party/banners#hammer"), Sprite("party/banners#stopwatch")};
    portrait.icon = AddBoardSprite(root, {}, {}, 0);
    portrait.name = AddBoardSprite(root, {}, {0, -1}, 0);
    portrait.phase = AddBoardSprite(root, portrait.phases[0], {0.7f, -0.6f}, 1);
    portrait.crown = AddBoardSprite(root, "party/board#crown", {0, 1}, 1);
}

/// Rank and time stand at the two ends of a row, and the names fill what lies between.
struct TimeRow {
    static constexpr float kTextSize = 23;

    explicit TimeRow(GameObject& root)
        : rank(kit::Value(root, "Rank", kTextSize, Placement::Corner(align::kLeft, {0, 0}, {50, 32}))),
          names(AddRect(root, "Names", Placement::Fill({60, 0, 120, 0}))),
          time(kit::Value(root, "Time", kTextSize, Placement::Corner(align::kRight, {0, 0}, {112, 32}))) {
        // Of the 520 in width, the names get 340: 60 is kept on the left for a rank of 50, and 120
        // on the right for a time of 112.
        UiRect::Of(root).SetPlacement(Placement::Sized(520, 36));
        // Aligned to the right, the last digits of ranks and times line up from row to row.
        rank.alignment = time.alignment = align::kRight;
        rank.wrap = time.wrap = false;
    }

    // These refer to objects owned by the scene, so a TimeRow can be dropped once the builder has
    // copied what it needs.
    Text& rank;
    GameObject& names;
    Text& time;
};

}  // namespace

void BuildCheckboxScoreboard(GameObject& root) {
    root.SetLayer(layers::kUI);
    auto& board = root.AddComponent<Scoreboard>();
    board.playerScorePrefab = Template("PlayerScore", BuildCheckboxRow);
    // Rows 1.8 apart, centred on the sheet. The icon of a row placed at -1.2 comes to -2.8, inside
    // the left edge at -4.3.
    board.scorePositions = {{-1.2f, 2.7f}, {-1.2f, 0.9f}, {-1.2f, -0.9f}, {-1.2f, -2.7f}};
    // The sprite manager must exist when the board is built, since its instance is used without a
    // test.
    board.iconSprites = CharacterSpriteManager::Instance()->portraits;
    board.nameSprites = BlankNames();
    SpriteRenderer& sheet = AddBoardSprite(root, "ui/kit#panel", {}, 0);
    sheet.drawMode = SpriteRenderer::DrawMode::Sliced;
    sheet.size = {8.6f, 8.4f};
    // "Away" puts the board 13 up, and the flag "OnScreen" moves it either way in 0.3 seconds,
    // independent of the game's time scale.
    AddAnimator(root, Animator::Timing::Unscaled)
        .Clip("Away")
        .Y({{0, 13}})
        .To("Shown", {when::On("OnScreen")}, 0.3f)
        .Clip("Shown")
        .To("Away", {when::Off("OnScreen")}, 0.3f);
}

void BuildTurnIndicator(GameObject& root) {
    root.SetLayer(layers::kUI);
    auto& indicator = root.AddComponent<TurnIndicator>();
    indicator.portraitPrefab = Template("Portrait", BuildTurnPortrait);
    // The first place is set apart by 1.7, and the others follow 1.1 from one another.
    indicator.portraitPositions = {{0, 0}, {1.7f, 0}, {2.8f, 0}, {3.9f, 0}};
    indicator.buildSprites = CharacterSpriteManager::Instance()->portraits;
    indicator.runSprites = CharacterSpriteManager::Instance()->liveOutlines;
    indicator.nameSprites = BlankNames();
}

void BuildHighscoreRow(GameObject& root) {
    root.SetLayer(layers::kUI);
    const TimeRow row(root);
    AddRow(row.names, 0, align::kLeft);
    auto& entry = root.AddComponent<HighscoreDisplayEntry>();
    entry.rankText = row.rank;
    entry.nameBox = row.names;
    entry.timeText = row.time;
    // The names are made later, as tags from this template. Each holder fits its tag, so the row
    // can set tags of different lengths side by side.
    entry.ugcNameTagPrefab = Template("Row Name Tag", [](GameObject& holder) {
        AddRow(holder, 0, align::kLeft);
        AddSizeToFit(holder, true, true);
        AddNameTag(holder, TimeRow::kTextSize, 150);
    });

    auto& button = root.AddComponent<GenericButton>();
    // The trigger copies the row's size at this moment, so TimeRow must have set the placement
    // before.
    button.pickColliders.emplace_back(AddBoxTrigger(root, UiRect::Of(root).Size()));
    // The capture refers to the component and not to the local name, so it outlives this function.
    // The entry and the button sit on the same root.
    button.onClick.Connect(entry, [&entry] { entry.OnClick(); });
}

void BuildChallengeTimeRow(GameObject& root) {
    const TimeRow row(root);
    auto& entry = root.AddComponent<ChallengeTimeEntry>();
    entry.numberText = row.rank;
    entry.timeText = row.time;
    // Here the names are a single text inside the names area, so the row needs no layout or tag
    // template.
    entry.playerNamesText = kit::Value(row.names, "Text", TimeRow::kTextSize);
    entry.playerNamesText->alignment = align::kLeft;
}

}  // namespace tarnwick
