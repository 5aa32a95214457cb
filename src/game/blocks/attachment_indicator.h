#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tarnwick {

class MultipiecePart;
class SpriteRenderer;

/// Marks where a held item attaches, for as long as it cannot attach there.
class AttachmentIndicator : public Component {
public:
    std::vector<Ref<MultipiecePart>> attachmentParts;

private:
    void Start() override;
    void Update() override;

    Ref<SpriteRenderer> spriteRenderer;
    Sprite initialSprite;
};

}  // namespace tarnwick
