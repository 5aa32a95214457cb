/*
 * Draws a string as a row of sprites, one per decoded character, below a new line object. Lines
 * from all fonts hang in one static container, which is created whenever its reference is empty.
 */
#include "game/frame/sprite_font.h"

#include "engine/render/sprite_renderer.h"
#include "engine/text/utf8.h"
#include "game/core/child_destroyer.h"

namespace tarnwick {

void SpriteFont::DrawString(const std::string& text, Vec3 position, Vec3 scale, Align alignment, Color color,
                            SortingLayer sortingLayer) const {
    if (!textContainer) {
        textContainer = GameObject::Create("Text Container");
        textContainer->AddComponent<ChildDestroyer>();
    }
    GameObject& line = textContainer->AddChild(text);
    line.SetLayer(SceneObject().Layer());

    const std::u32string characters = Utf8::Decode(text);
    const float pitch = scale.x * characterWidth;
    const float width = pitch * static_cast<float>(characters.size());
    // Three characters at a pitch of 2 are 6 wide, so RIGHT starts 6 to the left of the given
    // position and CENTER 3.
    if (alignment != Align::LEFT) position.x -= alignment == Align::RIGHT ? width : width / 2;

    for (const char32_t character : characters) {
        if (character < ascii.size() && ascii[character]) {
            SpriteRenderer& glyph = AddSprite(line, ascii[character], {}, sortingLayer);
            glyph.color = color;
            glyph.SceneObject().SetName("_" + Utf8::Encode({&character, 1}));
            glyph.SceneObject().SetPosition(position);
            glyph.SceneObject().SetLocalScale(scale);
        }
        // Moves on for a missing glyph too, so the row keeps the width measured above.
        position.x += pitch;
    }
}

}  // namespace tarnwick
