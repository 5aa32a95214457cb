/*
 * Lays out a score sheet and draws each round's points on it, one line for each player. Start sets
 * the scale and grid from the rules; SetPlayerCount must make the lines before SetPlayerCharacter
 * ties them to network numbers in scorelineRelation, through which points find their line.
 * DisplayNewScore starts Distribute, which waits for the board to be visible and then draws block
 * by block. While it runs, drawingScore keeps Update from closing the board. The pieces come from
 * a pool that refills when empty.
 */
#include "game/party/graph_score_board.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/character/character.h"
#include "game/core/character_sprite_manager.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_component.h"
#include "game/input/touch_panel.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/party/score_keeper.h"
#include "game/party/score_line.h"
#include "game/party/score_piece.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_presets.h"
#include "game/save/achievement_checker.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

/// Closer grid lines are numbered in fives.
constexpr float kNarrowestNumberedStep = 28;
/// Pixels.
constexpr float kGoalPullBack = 4;

bool BoardIsOnline() { return LobbyManager::Instance() && LobbyManager::Instance()->isInOnlineGame; }

bool ReachedGoal(const PointBlock& block) {
    using enum PointBlockType;
    return block.type == Win || block.type == WinDead || block.type == SoloWin;
}

bool IsDrawnOneByOne(PointBlockType type) {
    return type == PointBlockType::Trap || type == PointBlockType::Suicide || type == PointBlockType::Comeback;
}

}  // namespace

void GraphScoreBoard::Start() {
    BaseScoreboard::Start();
    SetupGridLines();
    ExtendScoreboard(false);
    // The pool spares a drawing machine the building of pieces while the board moves. Where nobody looks (the
    // dedicated host) it fills only as the board asks for pieces, which is a megabyte less at the match's start.
    if (!Ui::IsWatched()) return;
    for (const auto& entry : scorePieceTemplates) PreinstantiateScorePiece(entry.first, maxCachedScorePieces);
}

void GraphScoreBoard::SetupGridLines() {
    const RulePresets& presets = RulePresets::Instance();
    // Both values are held to at least 1: a win worth 0 would keep the loop of dashed lines from
    // ending, and two zeros would divide by zero.
    const int winValue = std::max(presets.defaultRuleset->PointTypeValue(PointBlockType::Win), 1);
    const int target = std::max(RoomRules::Instance().MaxScore(), 1);
    // The goal stands at the target's own score. A target below one win puts it before the end of a winning bar, which
    // then keeps the length of every other win.
    sizeFactor = targetGoalDistance / static_cast<float>(std::max(target, winValue));
    const float winLength = sizeFactor * static_cast<float>(winValue);
    const float goal = sizeFactor * static_cast<float>(target);
    const auto place = [&](const Template& prefab, float x) -> GameObject& {
        // The goal line is told by the address of its template, so the member itself must be
        // passed, not a copy.
        const bool inFront = &prefab == &goalLinePrefab && goalHolder;
        GameObject& line = Instantiate(prefab, inFront ? goalHolder : gridHolder);
        UiRect& rect = UiRect::Of(line);
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
        return line;
    };

    place(solidLinePrefab, 0);
    // A dashed line at every win short of the goal, numbered by wins.
    for (int wins = 1; wins * winValue < target; ++wins) {
        GameObject& line = place(dashedLinePrefab, winLength * static_cast<float>(wins));
        // At a win length of 20 only wins 5, 10, 15 and so on get a number; from 28 up each one
        // does.
        if (winLength >= kNarrowestNumberedStep || wins % 5 == 0) {
            line.GetComponentInChildren<Text>(Search::IncludeInactive)->text = std::to_string(wins);
        }
    }
    // The goal stands a little early, so that a winning line is seen to cross it.
    goalLineAt = goal - std::min(kGoalPullBack, goal / 2);
    goalEndAt = goal;
    place(goalLinePrefab, goalLineAt);
}

// How much of a piece that starts at `from` may show before the goal's end or longestLine,
// whichever is nearer. With the end at 500, a piece of 50 from 480 shows 20, and one from 510
// shows nothing. `length` must not be negative.
float GraphScoreBoard::DrawnLength(float from, float length) const {
    const float end = goalEndAt > 0 ? std::min(longestLine, goalEndAt) : longestLine;
    return std::clamp(end - from, 0.0f, length);
}

void GraphScoreBoard::SetPlayerCount(int numberPlayers) {
    // Online the count includes one that gets no line; SetPlayerCharacter shifts its order by one
    // to match.
    if (BoardIsOnline()) --numberPlayers;
    if (numberPlayers < 1 || numberPlayers > Count(scorePositions)) {
        Log::Error("GraphScoreBoard.SetPlayerCount: invalid number of players: {}", numberPlayers);
    }
    // A count out of range is logged and then clamped, so 0 makes no line and leaves the sheet's
    // height alone.
    const int lineCount = Clamp(numberPlayers, 0, Count(scorePositions));
    for (int i = 0; i < lineCount; ++i) {
        auto& line = Instantiate<ScoreLine>(scoreLinePrefab, mainParent);
        UiRect::Of(line.SceneObject()).SetAnchoredPosition(scorePositions[i]);
        line.scoreBoardParent = this;
        playerScoreLines.emplace_back(line);
    }
    // Cuts the sheet by the room of the unused places: with the last used line at y -100 and the
    // last place at -250, it gets 150 shorter.
    if (lineCount > 0) sheet->SetHeight(sheet->Height() - (scorePositions[lineCount - 1].y - scorePositions.back().y));
}

void GraphScoreBoard::SetPlayerCharacter(int order, Animals character, bool altSkin, Ref<LobbyPlayer> lobbyPl,
                                         int handicap) {
    const bool online = BoardIsOnline();
    if (online) --order;
    if (order < 0 || order >= Count(playerScoreLines)) return;

    ScoreLine& line = *playerScoreLines[order];
    line.animal = character;
    line.animalImage->sprite = CharacterSpriteManager::Instance()->GetCharacterAliveIcon(character);
    line.SetHandicap(handicap);
    if (online) {
        line.UsePlayerName(*lobbyPl);
    } else {
        line.UseAnimalName(Character::GetLocalizedAnimal(character, altSkin));
    }

    // `lobbyPl` must be set offline too, since its network number is the key. A number already
    // tied keeps its first line.
    const int number = lobbyPl->networkNumber;
    if (scorelineRelation.Contains(number)) {
        Log::Info("Player number {} already exists in scoreboard", number);
    } else {
        scorelineRelation[number] = line;
    }
}

void GraphScoreBoard::ShowCustomLevelText(const std::string& text) {
    customLevelText->SetEnabled(true);
    customLevelText->text = text;
}

void GraphScoreBoard::HideCustomLevelText() { customLevelText->SetEnabled(false); }

void GraphScoreBoard::MarkPlayerDisconnected(Animals animal) {
    for (const auto& line : playerScoreLines) {
        if (line->animal == animal) line->SetDisconnected(true);
    }
}

void GraphScoreBoard::ExtendScoreboard(bool extend) { paperExtendor->SetBool("Out", extend); }

void GraphScoreBoard::ShowScoreLineTextbacking(bool show) {
    for (const auto& line : playerScoreLines) line->ShowtextBacking(show);
}

void GraphScoreBoard::Show(float time, bool gameShowing) {
    Log::Info("ShowScoreBoard");
    Show(gameShowing);
    scoreTimer = time;
    // A time of 0 or less leaves the board open until the touch panel asks for it to close.
    timed = time > 0;
    ShowScoreLineTextbacking(gameShowing);
    if (GameEntry::ui) GameEntry::ui->SetWindowCanvasGroupAlpha(UIWindowId::UICommonWindow, 0);
}

void GraphScoreBoard::Update() {
    const bool askedToClose = TouchPanel::Instance() && TouchPanel::Instance()->isShowScoreBoard;
    // The countdown stands still until the board is visible and the drawing has ended, so the
    // points stay readable for the whole time given.
    if (!(timed || askedToClose) || !actuallyVisible || drawingScore) return;
    scoreTimer -= Time::UnscaledDelta();
    if (scoreTimer <= 0) Hide(gameShowingScore, true);
}

void GraphScoreBoard::DisplayNewScore(std::vector<PointBlock> pointBlockList) {
    for (const auto& entry : scorelineRelation) entry.second->SetWinFailText(false);
    Log::Info("displayNewScore");
    StartRoutine(Distribute(std::move(pointBlockList)));
}

Routine GraphScoreBoard::Distribute(std::vector<PointBlock> blocks) {
    drawingScore = true;
    // Brings blocks of one type together, in the enum's order, as the pauses below depend on a
    // change of type. Within a type the blocks keep the order they came in.
    std::stable_sort(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) { return a.type < b.type; });
    do {
        co_await NextFrame();
    } while (!actuallyVisible);

    const bool isWin = std::any_of(blocks.begin(), blocks.end(), ReachedGoal);
    const auto coins = std::count_if(blocks.begin(), blocks.end(),
                                     [](const PointBlock& block) { return block.type == PointBlockType::Coin; });
    int coinsDrawn = 0;
    // Starting from Win lets a leading win be drawn without a pause; any other first type waits
    // drawTypeTime.
    PointBlockType currentType = PointBlockType::Win;
    for (const PointBlock& block : blocks) {
        float wait = 0;
        if (block.type != currentType) {
            wait = drawTypeTime;
        } else if (IsDrawnOneByOne(block.type)) {
            wait = drawIndividualBlockTime;
        } else if (block.type == PointBlockType::Coin) {
            // The first coin is a change of type and waits drawTypeTime, so coinsDrawn starts at 0
            // with the second coin.
            wait = CoinWait(coinsDrawn++, static_cast<int>(coins));
        }
        // drawAtOnce is read again for each block, so setting it midway skips the pauses still to
        // come.
        if (wait > 0 && !drawAtOnce) co_await Seconds(wait);
        Draw(block, isWin);
        currentType = block.type;
    }
    MarkComebacks();
    co_await Seconds(drawTypeTime);

    for (const auto& line : playerScoreLines) line->ClearLastNewScorePiece();
    drawAtOnce = false;
    // Lets Update's countdown go on; drawAtOnce has been reset by now, so it holds for one drawing
    // only.
    drawingScore = false;
    AchievementChecker& achievements = AchievementChecker::Instance();
    for (const auto& save : StatTracker::Instance().GetActiveUserSaveFileDatas())
        achievements.PointAchievementChecks(*save);
}

// Coins speed up as they are drawn. With a block time of 0.5 s the wait falls from 0.5 to 0.05 by
// a coinsDrawn of 5; with more than 100 coins it falls to 0.025 by a coinsDrawn of 10.
float GraphScoreBoard::CoinWait(int coinsDrawn, int totalCoinPoints) const {
    const bool heap = totalCoinPoints > 100;
    const float fastest = drawIndividualBlockTime / 10 * (heap ? 0.5f : 1);
    return Lerp(drawIndividualBlockTime, fastest, static_cast<float>(coinsDrawn) / (heap ? 10.0f : 5.0f));
}

void GraphScoreBoard::Draw(const PointBlock& block, bool isWin) {
    const auto* line = scorelineRelation.Find(block.playerNumber);
    if (!line) {
        Log::Info("PointBlock Error, player number: {}", block.playerNumber);
    } else if (!(*line)->isDisconnected) {
        (*line)->AddScorePointBlock(block, isWin);
    }
}

void GraphScoreBoard::MarkComebacks() {
    for (const auto& [number, line] : scorelineRelation) {
        // Runs over every tied line, so a player whose losing streak has ended, or who has left,
        // loses the mark.
        if (!line->isDisconnected && ScoreKeeper::Instance().IsPlayerInLoseStreak(number)) {
            line->ActivateComeback();
        } else {
            line->DeActivateComeback();
        }
    }
}

Template GraphScoreBoard::GetPointBlockPiece(const PointBlock& block) const {
    const Template* piece = scorePieceTemplates.Find(block.type);
    return piece ? *piece : Template();
}

void GraphScoreBoard::PreinstantiateScorePiece(PointBlockType type, int amount) {
    for (int i = 0; i < amount; ++i) {
        auto& piece = Instantiate<ScorePiece>(scorePieceTemplates.At(type), scorePiecePool);
        piece.SceneObject().SetActive(false);
        preinstantiatedScorePieces[type].emplace_back(piece);
    }
}

Ref<ScorePiece> GraphScoreBoard::GetPreinstantiatedPointBlock(const PointBlock& block) {
    // A type without a template ends here with null; PreinstantiateScorePiece looks the template
    // up with At and needs it to exist.
    if (!GetPointBlockPiece(block)) return nullptr;
    auto& pool = preinstantiatedScorePieces[block.type];
    // Refills by maxCachedScorePieces, which must be at least 1 for back() to have a piece to
    // give.
    if (pool.empty()) PreinstantiateScorePiece(block.type, maxCachedScorePieces);
    const Ref<ScorePiece> piece = pool.back();
    pool.pop_back();
    piece->SceneObject().SetActive(true);
    return piece;
}

}  // namespace tarnwick
