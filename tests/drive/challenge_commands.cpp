// What a player sees of a challenge: the clock, the run and the board that follows it. tests/e2e/challenge.py wraps it.

#include "drive/drive.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/core/game_state.h"
#include "game/core/played_snapshot_info.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_component.h"
#include "game/hub/party_mode_toggle.h"
#include "game/match/challenge_control.h"
#include "game/match/digital_clock.h"
#include "game/match/ready_message.h"
#include "game/net/game_player.h"
#include "game/party/challenge_scoreboard.h"
#include "game/party/challenge_time_cache.h"
#include "game/party/highscore_display_entry.h"
#include "game/startup/ui_name_window.h"
#include "sdk/quib_login.h"

namespace tarnwick::drive {
namespace {

std::string TextOf(const Ref<Text>& text) { return text ? text->text : ""; }

bool Shows(const Ref<GameObject>& object) { return object && object->ActiveInHierarchy(); }

template <class Widget>
bool Shows(const Ref<Widget>& widget) {
    return widget && widget->IsEnabled() && widget->SceneObject().ActiveInHierarchy();
}

Json DescribeRows(const std::vector<Ref<HighscoreDisplayEntry>>& rows) {
    Json seen = Json::array();
    for (const auto& row : rows) {
        if (!row) continue;
        std::string names;
        for (const auto& text : row->nameBox->GetComponentsInChildren<Text>()) names += text->text;
        seen.push_back({{"rank", TextOf(row->rankText)},
                        {"time", TextOf(row->timeText)},
                        {"names", names},
                        {"colour", row->timeText ? row->timeText->color.ToHex() : ""}});
    }
    return seen;
}

Json DescribeBoard(const ChallengeScoreboard& board) {
    return {{"showing", board.Showing()},
            {"tallying", board.drawingScore},
            {"result", TextOf(board.resultClock)},
            {"best", TextOf(board.bestTimeText)},
            {"level", TextOf(board.levelTitle)},
            {"code", Shows(board.levelCodeRow) ? TextOf(board.levelCodeText) : ""},
            {"spinner", Shows(board.leaderboardLoadSpinner)},
            {"offline", Shows(board.connectionFailedText)},
            {"offline_text", TextOf(board.connectionFailedText)},
            {"error", Shows(board.genericErrorText)},
            {"refused", Shows(board.refusedText) ? TextOf(board.refusedText) : ""},
            {"no_board", Shows(board.offlineMessage)},
            {"no_board_text", Shows(board.offlineMessage) ? TextOf(board.offlineMessage->GetComponent<Text>()) : ""},
            {"record", Shows(board.newRecordText) ? TextOf(board.newRecordText) : ""},
            {"lists", Shows(board.leaderboardContainer)},
            {"coins_list", Shows(board.fastestTimesAllCoinsContainer)},
            {"coin_counter", TextOf(board.coinCounter)},
            {"times", DescribeRows(board.fastestTimeEntries)},
            {"coins", DescribeRows(board.fastestTimeAllCoinsEntries)},
            {"average", Shows(board.averageText)},
            {"runner_times",
             [&] {
                 Json times = Json::array();
                 for (const auto& time : board.runnerTimes) times.push_back(Shows(time) ? TextOf(time) : "");
                 return times;
             }()},
            {"bar_fills",
             [&] {
                 Json fills = Json::array();
                 for (const auto& bar : board.characterSpritesBg) fills.push_back(Shows(bar) ? bar->fillAmount : 0.0f);
                 return fills;
             }()},
            {"result_colour", board.resultClock ? board.resultClock->color.ToHex() : ""},
            {"bars", std::count_if(board.characterSpritesBg.begin(), board.characterSpritesBg.end(),
                                   [](const Ref<Image>& bar) { return Shows(bar); })},
            {"portraits", std::count_if(board.characterSprites.begin(), board.characterSprites.end(),
                                        [](const Ref<Image>& portrait) { return Shows(portrait); })}};
}

const Command challengeState("challenge", [](Arguments&, Json& answer) {
    const auto match = GameControl::Current().As<ChallengeControl>();
    answer["phase"] = match ? EnumName(match->phases.Now()) : "NONE";
    answer["players"] = Json::array();
    if (!match) return;
    answer["attempt"] = match->roundNumber;
    answer["running"] = match->runStarted;
    answer["counting"] = match->countingDown;
    answer["time"] = match->runTime;
    answer["scoreboard"] = match->scoreboard;
    answer["ready"] = match->readyMessageInstance && match->readyMessageInstance->Visible();
    answer["clock"] = match->digitalClockInstance && match->digitalClockInstance->Visible()
                          ? TextOf(match->digitalClockInstance->mainText)
                          : "";
    if (match->scoreboardInstance) answer["board"] = DescribeBoard(*match->scoreboardInstance);
    for (const auto& player : match->Players()) {
        Json seen{{"number", player->networkNumber.Get()}, {"local", player->IsLocalPlayer()}};
        if (const auto character = player->characterInstance) {
            seen["at"] = ToJson(character->SceneObject().Position2D());
            seen["out"] = character->Enabled();
            seen["waiting"] = character->waiting;
            seen["success"] = character->success.Get();
            seen["down"] = character->dead || character->dying;
            seen["retry"] = character->wantsToRetry.Get();
        }
        answer["players"].push_back(seen);
    }
});

// Makes or takes this device's account, as signing in on the title does, which the session commands skip, and takes
// the name that a newcomer is offered. Answers the user's `id`.
const Command signIn("challenge-sign-in", [](Arguments&, Json& answer) {
    // Where the title asks for it, once the platform's services have started.
    for (int frame = 0; Scenes::ActiveName() != GameState::kMainMenuScene && frame < 1800; ++frame) RunFrames(1);
    RunFrames(2);
    QuibLogin::Login();
    for (int frame = 0; !QuibLogin::GetUser() && frame < 120; ++frame) RunFrames(1);
    if (!QuibLogin::GetUser()) throw std::runtime_error("no account");
    if (GameEntry::ui->GetWindowVisible(UIWindowId::UINameWindow)) {
        GameEntry::ui->GetWindow(UIWindowId::UINameWindow).As<UINameWindow>()->OnOk();
    }
    answer["id"] = QuibLogin::GetUser()->userId;
});

// The tree house's colours as its mode shows them: `colours`, by the theme's colour groups.
const Command theme("challenge-hub-colours", [](Arguments&, Json& answer) {
    const auto toggle = GameObject::FindFirstOfType<PartyModeToggle>();
    if (!toggle) throw std::runtime_error("no tree house");
    answer["colours"] = Json::array();
    for (const auto& group : toggle->cs) answer["colours"].push_back(group.currentColor.ToHex());
});

// Makes the level being played read as a shared one, by its code and then its name, as a door of the hub would.
const Command playedLevel("challenge-played-level", [](Arguments& args, Json&) {
    auto level = std::make_shared<PlayedSnapshotInfo>();
    level->snapshotCode = args.Word();
    level->snapshotName = args.Rest();
    GameState::Instance().currentSnapshotInfo = level;
    // The board learnt the level when the match began.
    const auto match = GameControl::Current().As<ChallengeControl>();
    if (match && match->scoreboardInstance) match->scoreboardInstance->SetLevelInfo(*level);
});

// The results that wait to be posted to a level's board.
const Command waiting("challenge-waiting",
                      [](Arguments&, Json& answer) { answer["waiting"] = ChallengeTimeCache::HasDataLeftToUpload(); });

}  // namespace
}  // namespace tarnwick::drive
