/*
 * Sizes one bar of the board from the value of its point type and places the label just past the
 * bar's end.
 */
#include "game/party/score_piece.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

void ScorePiece::Awake() {
    width = static_cast<float>(RoomRules::Instance().PointTypeValue(pointBlockType));
    // An ink with alpha 0 counts as not set, and the label takes the bar's colour instead.
    text->color = labelInk.a > 0 ? labelInk : pieceImage->color;
}

void ScorePiece::SetImageWidth(float sizeFactor) {
    // A negative value is drawn at its absolute width.
    const float length = std::abs(width) * sizeFactor;
    pieceImage->Area().SetWidth(length);
    text->Area().SetAnchoredPosition({length + textPadding, text->Area().AnchoredPosition().y});
}

void ScorePiece::MoveLabelTo(float x) { text->Area().SetAnchoredPosition({x, text->Area().AnchoredPosition().y}); }

void ScorePiece::Animate() {
    animator->SetTrigger("TurnOn");
    Audio::PostEvent(sfxEventName, SceneObject());
}

}  // namespace tarnwick
