/*
 * Builds one row of the board by placing score pieces end to end, and keeps its texts and icon in
 * step with the player's state. AddScorePointBlock takes a ready piece from the parent board,
 * places it at nextAttachPosition, sizes it by the board's scale and the handicap, and moves that
 * position on. The handicap has to be set before pieces are added, as those already placed are not
 * resized.
 */
#include "game/party/score_line.h"

#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "game/net/lobby_player.h"
#include "game/net/ugc_name_tag.h"
#include "game/party/graph_score_board.h"
#include "game/party/score_piece.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

void ScoreLine::Awake() {
    DeActivateComeback();
    SetDisconnected(false);
}

void ScoreLine::AddScorePointBlock(const PointBlock& pb, bool isWin) {
    GraphScoreBoard& board = *scoreBoardParent;
    const Ref<ScorePiece> piece = board.GetPreinstantiatedPointBlock(pb);
    if (!piece) return;
    piece->SceneObject().SetParent(SceneObject(), Keep::LocalPose);
    UiRect::Of(piece->SceneObject()).SetAnchoredPosition(XY(nextAttachPosition));
    if (nextAttachPosition.x + piece->width * board.sizeFactor > board.extendPaperDistance)
        board.ExtendScoreboard(true);

    const float sizeFactor = board.sizeFactor * static_cast<float>(handicap) / 100;
    const float length = std::abs(piece->width) * sizeFactor;
    const float drawn = board.DrawnLength(nextAttachPosition.x, length);
    // SetImageWidth multiplies by the piece's width again, so this factor makes the bar exactly
    // the drawn length. Width 5 at factor 5 gives 25; if the board allows 20, the factor becomes
    // 4. The test avoids dividing by a length of 0.
    piece->SetImageWidth(length > 0 ? sizeFactor * drawn / length : sizeFactor);
    // Has to follow SetImageWidth, which places the label itself and would undo the move.
    KeepLabelOffThePole(*piece, nextAttachPosition.x, drawn);
    // A piece of negative width moves the next start back.
    nextAttachPosition.x += std::copysign(drawn, piece->width);
    piece->Animate();
    SetWinFailText(isWin);

    // The new piece lies where the last one's label is.
    if (lastNewScorepiece) lastNewScorepiece->text->SetEnabled(false);
    if (board.drawAtOnce) piece->text->SetEnabled(false);
    lastNewScorepiece = piece;
    scorePieces.push_back(piece);
}

void ScoreLine::KeepLabelOffThePole(ScorePiece& piece, float start, float drawn) const {
    if (piece.width <= 0) return;
    const GraphScoreBoard& board = *scoreBoardParent;
    // A label that would run into the finish pole starts past it: with a low target the goal's bar ends at the pole.
    const float labelStart = start + drawn + piece.textPadding;
    const float labelEnd = labelStart + piece.text->PreferredWidth();
    const float poleLeft = board.goalLineAt - board.goalPoleClearance;
    const float poleRight = board.goalLineAt + board.goalPoleClearance;
    // The label's x is relative to the piece, hence the subtraction. With start 10, a pole from 35
    // to 41 and a label from 32 to 40, it moves to 31.
    if (labelEnd > poleLeft && labelStart < poleRight) piece.MoveLabelTo(poleRight - start);
}

void ScoreLine::SetWinFailText(bool isWin) {
    Localize::Set(winOrFailText->SceneObject(), isWin ? "成功" : "失败");
    winOrFailText->color = isWin ? winColor : failColor;
}

void ScoreLine::ActivateComeback() {
    if (!RoomRules::Instance().PointTypeEnabled(PointBlockType::Comeback)) return;
    comeBack->SetEnabled(true);
    SetWinFailText(false);
}

void ScoreLine::DeActivateComeback() { comeBack->SetEnabled(false); }

void ScoreLine::SetHandicap(int newHandicap) {
    handicap = newHandicap;
    // A handicap of 80 reads -20%; at 100 or more the text is empty.
    handicapText->text = handicap < 100 ? fmt::format("{}% ", handicap - 100) : "";
}

void ScoreLine::UseAnimalName(const std::string& name) {
    animalName->SetEnabled(true);
    animalName->text = name;
    nameTag->SceneObject().SetActive(false);
}

void ScoreLine::UsePlayerName(LobbyPlayer& lobbyPl) {
    nameTag->SceneObject().SetActive(true);
    nameTag->Initialize(lobbyPl.playerName, lobbyPl.platformUniqueID, lobbyPl.accountId, lobbyPl.platform, false);
    animalName->SetEnabled(false);
    // Comes after Initialize because the colour depends on the length of the name held by the tag.
    animalImage->color = ConnectedIconColor();
}

Color ScoreLine::ConnectedIconColor() const {
    const bool longName = static_cast<int>(Utf8::Length(nameTag->playerNameUncensored)) > longNameThreshold;
    return longName ? longNameImageConnectedColor : imageConnectedColor;
}

void ScoreLine::SetDisconnected(bool disconnect) {
    isDisconnected = disconnect;
    disconnected->SetEnabled(disconnect);
    handicapText->SetEnabled(!disconnect);
    animalImage->color = disconnect ? imageDisconnectedColor : ConnectedIconColor();
    if (disconnect) DeActivateComeback();

    const float alpha = disconnect ? 0.5f : 1;
    animalName->SetAlpha(alpha);
    // Copies the colour after its alpha was set, so the tag and the animal name fade alike.
    nameTag->SetColor(animalName->color);
    for (const auto& piece : scorePieces) piece->pieceImage->SetAlpha(alpha);
}

void ScoreLine::ShowtextBacking(bool show) {
    if (textbacking) textbacking->SetEnabled(show);
}

}  // namespace tarnwick
