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
    Sprite okCursor;
    Sprite badCursor;
    Sprite notebookCursor;
    Sprite portrait;
    Sprite liveOutline;
    Sprite deadOutline;
    std::shared_ptr<const AnimationSet> characterSpriteOverride;
    std::shared_ptr<const AnimationSet> spectatorSpriteOverride;
};

/// The pictures of every animal. NONE and HOST_USE get blank ones; a number that is no animal is logged and gets none.
class CharacterSpriteManager {
public:
    /// Null, with an error line, until the content has set one.
    static const CharacterSpriteManager* Instance();
    static void SetInstance(std::shared_ptr<const CharacterSpriteManager> manager);

    std::optional<CharacterSpriteLibrary> GetCharacterSprites(Animals animal) const;
    Sprite GetCharacterPortrait(Animals animal) const { return Picture(portraits, animal); }
    Sprite GetCharacterAliveIcon(Animals animal) const { return Picture(liveOutlines, animal); }
    Sprite GetCharacterDeadIcon(Animals animal) const { return Picture(deadOutlines, animal); }
    /// Falls back on the first animal's.
    Color GetZombieColour(Animals animal) const;

    // Indexed by the animal's number less 1.
    std::vector<Sprite> okCursors;
    std::vector<Sprite> badCursors;
    std::vector<Sprite> notebookCursors;
    std::vector<Sprite> portraits;
    std::vector<Sprite> liveOutlines;
    std::vector<Sprite> deadOutlines;
    std::vector<std::shared_ptr<const AnimationSet>> characterSpriteOverrides;
    std::vector<std::shared_ptr<const AnimationSet>> spectatorSpriteOverrides;
    std::vector<Color> zombieColors;

    Sprite defaultBlankSprite;

private:
    std::optional<std::size_t> IndexOf(Animals animal, const char* wanted) const;
    Sprite Picture(const std::vector<Sprite>& pictures, Animals animal) const;
};

}  // namespace tarnwick
