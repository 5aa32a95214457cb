#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "game/core/animals.h"

namespace tarnwick {

struct AnimationSet;

struct CharacterSpriteLibrary {
    Sprite OKCursor;
    Sprite BadCursor;
    Sprite NotebookCursor;
    Sprite Portrait;
    Sprite LiveOutline;
    Sprite DeadOutline;
    std::shared_ptr<const AnimationSet> CharacterSpriteOverride;
    std::shared_ptr<const AnimationSet> SpectatorSpriteOverride;
};

/// The pictures of every animal. NONE and HOST_USE get blank ones; a number that is no animal is logged and gets none.
class CharacterSpriteManager {
public:
    /// Null, with an error line, until the content has set one.
    static const CharacterSpriteManager* Instance();
    static void SetInstance(std::shared_ptr<const CharacterSpriteManager> manager);

    std::optional<CharacterSpriteLibrary> GetCharacterSprites(Animals animal) const;
    Sprite GetCharaterPortrait(Animals animal) const { return Picture(Portraits, animal); }
    Sprite GetCharaterAliveIcon(Animals animal) const { return Picture(LiveOutlines, animal); }
    Sprite GetCharaterDeadIcon(Animals animal) const { return Picture(DeadOutlines, animal); }
    /// Falls back on the first animal's.
    Color GetZombieColour(Animals animal) const;

    // Indexed by the animal's number less 1.
    std::vector<Sprite> OKCursors;
    std::vector<Sprite> BadCursors;
    std::vector<Sprite> NotebookCursors;
    std::vector<Sprite> Portraits;
    std::vector<Sprite> LiveOutlines;
    std::vector<Sprite> DeadOutlines;
    std::vector<std::shared_ptr<const AnimationSet>> CharacterSpriteOverrides;
    std::vector<std::shared_ptr<const AnimationSet>> SpectatorSpriteOverrides;
    std::vector<Color> ZombieColors;

    Sprite DefaultBlankSprite;

private:
    std::optional<std::size_t> IndexOf(Animals animal, const char* wanted) const;
    Sprite Picture(const std::vector<Sprite>& pictures, Animals animal) const;
};

}  // namespace tarnwick
