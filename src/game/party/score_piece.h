#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/core/point_block_type.h"

namespace tarnwick {

class Animator;
class Image;
class Text;

/// One awarded point on a line of the board, with a label behind its end.
class ScorePiece : public Component {
public:
    Ref<Image> pieceImage;
    Ref<Text> text;
    Ref<Animator> animator;
    tarnwick::PointBlockType pointBlockType{};
    std::string sfxEventName;
    float textPadding = 5;
    /// The label's colour; clear for the piece's own, which on a pale sheet may be too light to read.
    Color labelInk = colors::kClear;
    /// What its type was worth when the piece was made.
    float width = 0;

    void SetImageWidth(float sizeFactor);
    /// The label starts `x` from the piece's own start instead of just past its end.
    void MoveLabelTo(float x);
    void Animate();

private:
    void Awake() override;
};

}  // namespace tarnwick
