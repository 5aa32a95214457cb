/*
 * Declares a score row that is filled piece by piece. The parent board supplies the pieces and
 * their scale, while the row keeps the pieces it was given and the point where the next one
 * starts. A new piece hides the label of the one before it, so the row also remembers the newest.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/core/animals.h"

namespace tarnwick {

class GraphScoreBoard;
class Image;
class LobbyPlayer;
class ScorePiece;
class Text;
class UGCNameTag;
struct PointBlock;

/// One player's row of the round's board. Its origin is where the first piece starts.
class ScoreLine : public Component {
public:
    Ref<GraphScoreBoard> scoreBoardParent;
    Ref<Image> animalImage;
    Ref<Text> animalName;
    Ref<UGCNameTag> nameTag;
    Ref<Text> comeBack;
    Ref<Text> disconnected;
    Ref<Text> handicapText;
    Ref<Text> winOrFailText;
    Ref<Image> textbacking;  // optional

    Color imageConnectedColor = colors::kWhite;
    Color longNameImageConnectedColor = colors::kWhite;
    Color imageDisconnectedColor = colors::kWhite;
    // Exactly this many still counts as a short name.
    int longNameThreshold = 10;  // characters
    Color winColor = colors::kWhite;
    Color failColor = colors::kWhite;

    Animals animal = Animals::NONE;
    bool isDisconnected = false;
    // In the row's own space; adding a piece changes only x.
    Vec3 nextAttachPosition{0, 0, 0};
    std::vector<Ref<ScorePiece>> scorePieces;

    void AddScorePointBlock(const PointBlock& pb, bool isWin);
    // After this the next piece leaves the previous label showing.
    void ClearLastNewScorePiece() { lastNewScorepiece = nullptr; }
    void SetWinFailText(bool isWin);
    void KeepLabelOffThePole(ScorePiece& piece, float start, float drawn) const;
    void ActivateComeback();
    void DeActivateComeback();
    void SetDisconnected(bool disconnect);
    /// In percent of a point's full value.
    void SetHandicap(int newHandicap);
    void UseAnimalName(const std::string& name);
    void UsePlayerName(LobbyPlayer& lobbyPl);
    void ShowtextBacking(bool show);

private:
    void Awake() override;
    Color ConnectedIconColor() const;

    Ref<ScorePiece> lastNewScorepiece;
    int handicap = 100;
};

}  // namespace tarnwick
