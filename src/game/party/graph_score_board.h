#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/collections.h"
#include "engine/scene/template.h"
#include "game/core/animals.h"
#include "game/party/base_scoreboard.h"
#include "game/rules/point_block.h"

namespace tarnwick {

class LobbyPlayer;
class ScoreLine;
class ScorePiece;
class Text;
class UiRect;

/// The board of a party match: a line for each player, which grows towards the goal by a piece for each point.
class GraphScoreBoard : public BaseScoreboard {
public:
    static constexpr int maxCachedScorePieces = 30;

    /// A type of point without a template is not drawn.
    OrderedMap<PointBlockType, Template> scorePieceTemplates;
    Ref<GameObject> scorePiecePool;
    Template scoreLinePrefab;
    Ref<GameObject> mainParent;
    /// Where the lines lie in `mainParent`. There are never more lines than these.
    std::vector<Vec2> scorePositions;
    /// As built it has room for every line; it is cut down to those that there are.
    Ref<UiRect> sheet;
    Ref<Text> customLevelText;

    Template solidLinePrefab;
    Template dashedLinePrefab;
    Template goalLinePrefab;
    Ref<GameObject> gridHolder;
    /// Optional: the goal's pole stands here, in front of the lines, which end behind it rather than run through it.
    Ref<GameObject> goalHolder;
    // Lengths from the start of a line.
    float targetGoalDistance = 0;
    /// Where the goal's line stands once the grid is drawn, and how far either side of it a label keeps off, for the
    /// finish pole and a gap beside it.
    float goalLineAt = 0;
    float goalPoleClearance = 0;
    /// Where a line at the target's score ends, just past the pole; no line is drawn beyond it, however far past the
    /// target its points go. 0 until the grid is drawn.
    float goalEndAt = 0;
    float extendPaperDistance = 0;
    /// Where a line must end to keep its last label on the sheet once it is drawn out.
    float longestLine = 0;
    Ref<Animator> paperExtendor;

    // Seconds of game time before a new type of point, and between the pieces of some types.
    float drawTypeTime = 0.5f;
    float drawIndividualBlockTime = 0.5f;

    std::vector<Ref<ScoreLine>> playerScoreLines;

    /// Online, the count and the orders include the host's placeholder, which comes first and gets no line.
    void SetPlayerCount(int numberPlayers);
    /// How much of a piece of `length` that would start at `from` is drawn: what passes the goal, or the longest line,
    /// is cut off, as the match is won there.
    float DrawnLength(float from, float length) const;
    void SetPlayerCharacter(int order, Animals character, bool altSkin, Ref<LobbyPlayer> lobbyPl, int handicap);
    void ShowCustomLevelText(const std::string& text);
    void HideCustomLevelText();
    void MarkPlayerDisconnected(Animals animal);

    /// The drawing starts once the board is in view.
    void DisplayNewScore(std::vector<PointBlock> pointBlockList);
    using BaseScoreboard::Show;
    /// With a time above 0 it hides itself that long after the drawing.
    void Show(float time, bool gameShowing);
    void ExtendScoreboard(bool extend);
    void ShowScoreLineTextbacking(bool show);

    Template GetPointBlockPiece(const PointBlock& block) const;
    void PreinstantiateScorePiece(PointBlockType type, int amount);
    /// Takes it out of the pool for good.
    Ref<ScorePiece> GetPreinstantiatedPointBlock(const PointBlock& block);

private:
    void Start() override;
    void Update() override;

    void SetupGridLines();
    Routine Distribute(std::vector<PointBlock> blocks);
    float CoinWait(int coinsDrawn, int totalCoinPoints) const;
    void Draw(const PointBlock& block, bool isWin);
    void MarkComebacks();

    std::map<PointBlockType, std::vector<Ref<ScorePiece>>> preinstantiatedScorePieces;
    /// By network number.
    OrderedMap<int, Ref<ScoreLine>> scorelineRelation;
};

}  // namespace tarnwick
