/*
 * Tests the blank level's own pieces, the components that hide things by game mode, and the
 * background library. The first test moves walls and the start plank and reads the level's bounds
 * and spawn point again. The others build small scenes by hand, change the shared game mode or the
 * scene, and check what follows the change and what stays.
 */
#include "content/levels/blank_level.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/blocks/background_library.h"
#include "game/blocks/blank_level_text_hider.h"
#include "game/blocks/goal_block.h"
#include "game/blocks/hide_outside_freeplay.h"
#include "game/blocks/level.h"
#include "game/core/enum_names.h"
#include "game/rules/room_rules.h"
#include "support/character_fixture.h"

namespace tarnwick {
namespace {

class BlankPage : public CharacterTest {
public:
    // The rules are one instance shared by all tests, so the mode is put back here; otherwise the
    // next test would start in whatever mode this one left.
    void TearDown() override {
        RoomRules::Instance().gameMode = GameMode::FREEPLAY;
        CharacterTest::TearDown();
    }

    // Finds the first piece whose object has this name. It returns a reference, so a missing piece
    // is reported by throwing the name, which fails the test.
    static Placeable& Piece(const char* name) {
        for (const auto& piece : Placeable::allPlaceables) {
            if (piece && piece->SceneObject().Name() == name) return *piece;
        }
        throw std::runtime_error(name);
    }
};

TEST_F(BlankPage, ItsMarkersAndStartRideOnItsOwnPiecesWhichOnlyFreePlayMoves) {
    EnterPlayground("BlankLevel");
    const Ref<Level> level = GameObject::FindFirstOfType<Level>();
    ASSERT_TRUE(level && level->BlankLevelBoundsAllowed());
    EXPECT_EQ(level->thisLevelis, LevelName::BLANKLEVEL);
    EXPECT_EQ(level->GetBlankLevelBounds(), (Rect{{4.5f, 2.5f}, {37.5f, 17.5f}}));
    // The bounds are two corners, not a corner and a size: 37.5 - 4.5 is 33 and 17.5 - 2.5 is 15.
    EXPECT_FLOAT_EQ(level->ComputedTotalArea(), 33 * 15);

    // Each has the identifier of its map object, the same on every machine and in every saved level.
    int id = 100;
    // The order matters, because the expected identifier grows by 100 with each name: LeftWall has
    // 100 and GoalBlock 600.
    for (const char* name : {"LeftWall", "RightWall", "Ceiling", "DeathPit", "StartPlank", "GoalBlock"}) {
        const Placeable& piece = Piece(name);
        EXPECT_EQ(piece.id, id) << name;
        EXPECT_TRUE(piece.isSetPiece && !piece.isSaveable && piece.inDestructible && !piece.duplicable) << name;
        RoomRules::Instance().gameMode = GameMode::PARTY;
        EXPECT_FALSE(piece.InteractableInCurrentMode()) << name;
        RoomRules::Instance().gameMode = GameMode::FREEPLAY;
        EXPECT_TRUE(piece.InteractableInCurrentMode()) << name;
        id += 100;
    }
    EXPECT_TRUE(Piece("GoalBlock").SceneObject().GetComponent<GoalBlock>());

    // Moving a wall moves the page's edge; moving the plank moves where runners appear.
    Piece("RightWall").SceneObject().SetPosition(Vec2(41, 10));
    Piece("Ceiling").SceneObject().SetPosition(Vec2(21, 20));
    // Each edge lies half a unit inside its piece: the wall at x 41 gives 40.5 and the ceiling at
    // y 20 gives 19.5. The lower left corner stays, as its pieces did not move.
    EXPECT_EQ(level->GetBlankLevelBounds(), (Rect{{4.5f, 2.5f}, {40.5f, 19.5f}}));
    const Vec3 spawn = level->GetSpawnPosition(0);
    Piece("StartPlank").SceneObject().SetPosition(Vec2(15, 12));
    // Comparing the difference leaves out the fixed offset between plank and spawn point. A shift
    // of (6, 5) that ends at (15, 12) means the plank began at (9, 7).
    const Vec3 moved = level->GetSpawnPosition(0) - spawn;
    EXPECT_NEAR(moved.x, 6, 1e-4);
    EXPECT_NEAR(moved.y, 5, 1e-4);
}

TEST_F(BlankPage, HidersLookAtTheModeAsEachShould) {
    BootToEmptyScene();
    for (const GameMode mode : {GameMode::FREEPLAY, GameMode::CREATIVE, GameMode::PARTY, GameMode::CHALLENGE}) {
        RoomRules::Instance().gameMode = mode;
        GameObject& hint = GameObject::Create("Hint");
        // As a scene's builder makes it: whole, and then woken.
        GameObject& page = GameObject::Create("Page");
        // While the page is inactive, its component can be given the list of objects before it
        // wakes. Added to an active page, it could wake with an empty list.
        page.SetActive(false);
        page.AddComponent<HideOutsideFreeplay>().objectsToHide = {hint};
        page.SetActive(true);
        Text& caption = GameObject::Create("Caption").AddComponent<Text>();
        GameObject::Create("Captioner").AddComponent<BlankLevelTextHider>().textElement = caption;
        RunFrames(1);
        EXPECT_EQ(hint.ActiveSelf(), mode == GameMode::FREEPLAY) << EnumName(mode);
        EXPECT_EQ(caption.IsEnabled(), mode != GameMode::FREEPLAY) << EnumName(mode);

        // The hint looks once, when it is made; the caption follows the mode every frame.
        RoomRules::Instance().gameMode = mode == GameMode::FREEPLAY ? GameMode::PARTY : GameMode::FREEPLAY;
        RunFrames(1);
        // The hint is still judged by the mode it was made in, the caption by the new one. Made in
        // PARTY and switched to FREEPLAY, the hint stays hidden and the caption goes off.
        EXPECT_EQ(hint.ActiveSelf(), mode == GameMode::FREEPLAY) << EnumName(mode);
        EXPECT_EQ(caption.IsEnabled(), mode == GameMode::FREEPLAY) << EnumName(mode);
    }
}

TEST_F(BlankPage, EveryBackgroundHasItsRecipeAndTheLibraryOutlivesTheSceneThatMadeIt) {
    BootToEmptyScene();
    AddBackgroundLibrary();
    RunFrames(1);
    BackgroundLibrary& library = BackgroundLibrary::Instance();
    ASSERT_EQ(library.backgrounds.size(), 16u);
    for (int type = 1; type <= 16; ++type) {
        const Template found = library.GetBackground(static_cast<BackgroundType>(type));
        ASSERT_TRUE(found) << type;
        // The recipe must carry the same number it was asked for by, so two swapped entries would
        // be noticed.
        EXPECT_EQ(static_cast<int>(found.Prototype().GetComponent<CustomBackground>()->background), type);
    }
    EXPECT_FALSE(library.GetBackground(BackgroundType::None));

    // This scene adds a library of its own. After entering it, the first one must still be the
    // instance, at the same address, and the only one found.
    Scenes::Register("Elsewhere", [] { AddBackgroundLibrary(); });
    EnterScene("Elsewhere");
    RunFrames(1);
    EXPECT_EQ(&BackgroundLibrary::Instance(), &library);
    EXPECT_EQ(GameObject::FindAllOfType<BackgroundLibrary>().size(), 1u);
}

}  // namespace
}  // namespace tarnwick
