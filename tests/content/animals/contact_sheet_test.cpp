/*
 * Draws large sheets of animals off screen and counts pixels to prove that every animal, move and
 * outfit piece shows up. Place stands one figure in each cell of a grid, Photograph frames the
 * whole grid with the camera, and the counting functions then examine the picture cell by cell.
 * World positions and pixel cells must agree for this, so both follow from the same column, row
 * and cell side. The sheets can also be saved as PNG files for a person to look at.
 */
#include <fstream>

#include "content/animals/animal_designs.h"
#include "content/animals/animal_figures.h"
#include "content/animals/animal_rig.h"
#include "content/animals/wardrobe.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/animal_figure.h"
#include "game/character/art_matcher.h"
#include "game/core/character_sprite_manager.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

constexpr Color kSheetPaper = Color::Hex(0xb9d3cf);
constexpr Color kScarves[] = {Color::Hex(0xff8a3c), Color::Hex(0xffc93c), Color::Hex(0xf0739b), Color::Hex(0x4aa3d8)};
constexpr float kCellSide = 2.1f;

class ContactSheetTest : public EngineTest {
public:
    void SetUp() override {
        // A failed assertion here keeps the test body from running without a display.
        ASSERT_EQ(Display::Open({.width = 64, .height = 64, .offscreen = true}), std::nullopt);
        camera.orthographic = true;
        camera.backgroundColor = kSheetPaper;
    }
    void TearDown() override { Display::Close(); }

    /// Stands an animal in a cell of the sheet, counted from the top left.
    AnimalFigure& Place(int column, int row, Animals animal, int frame) {
        GameObject& object = GameObject::Create("Animal");
        // A whole figure has its origin near the bottom of the cell, a lone head near the middle.
        // Column 2, row 1 puts a whole figure at (2.5, -1.94) * 2.1, or (5.25, -4.07).
        const float floor = AnimalPoses()[frame].headOnly ? 0.55f : 0.94f;
        object.SetPosition(Vec2(static_cast<float>(column) + 0.5f, -static_cast<float>(row) - floor) * kCellSide);
        object.SetLocalScale(kAnimalArtScale);
        AnimalFigure& figure = AddAnimalFigure(object, animal);
        figure.frame = frame;
        figure.scarfColor = kScarves[(static_cast<int>(animal) - 1) % 4];
        return figure;
    }

    // Centres the camera on the grid and fits its height exactly. The picture has the grid's
    // proportions, so each cell becomes a square of `cellPixels`. Frames run first to let the
    // figures take on the frame and colours they were given.
    Bitmap Photograph(int columns, int rows, int cellPixels) {
        camera.SceneObject().SetPosition(WithZ(Vec2(columns, -rows) * kCellSide / 2.0f, -10));
        camera.orthographicSize = static_cast<float>(rows) * kCellSide / 2;
        RunFrames();
        return camera.Render(columns * cellPixels, rows * cellPixels);
    }

    Camera& camera = Spawn<Camera>();
};

void WriteSheet(const char* variable, const Bitmap& sheet) {
    const char* file = std::getenv(variable);
    // Without the variable nothing is written, and the tests check the same things either way.
    if (!file) return;
    const std::vector<std::uint8_t> png = sheet.EncodePng();
    std::ofstream(file, std::ios::binary) << std::string(png.begin(), png.end());
}

// Counts pixels whose red, green and blue each lie within 0.04 of the wanted colour, about 10
// steps of 255. Alpha is left out. `corner` is the cell's corner with the lowest coordinates.
int CountPixels(const Bitmap& picture, Int2 corner, int side, Color wanted) {
    int count = 0;
    for (int i = 0; i < side * side; ++i) {
        const Color off = picture.Pixel(corner.x + i % side, corner.y + i / side) + wanted * -1;
        count += std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.04f;
    }
    return count;
}

// To look at the sheet, name a PNG file in TARNWICK_CONTACT_SHEET.
TEST_F(ContactSheetTest, EveryAnimalIsDrawnInEveryMoveWithItsScarf) {
    constexpr int kCell = 160;
    constexpr int kColumns = static_cast<int>(AnimalMove::NotebookCursor) + 1;
    constexpr int kRows = kAnimalDesigns.size();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const AnimalFrames frames = FramesOf(static_cast<AnimalMove>(column));
            // Takes a frame a quarter of the way into the move: the third of eight, or the first
            // if there are fewer than four.
            Place(column, row, kAnimalDesigns[row].animal, frames.first + frames.count / 4);
        }
    }

    const Bitmap sheet = Photograph(kColumns, kRows, kCell);

    WriteSheet("TARNWICK_CONTACT_SHEET", sheet);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Rows are placed from the top down while pixel rows count from the bottom up, so the
            // first row has the highest corner.
            const Int2 corner = Int2(column, kRows - 1 - row) * kCell;
            SCOPED_TRACE(fmt::format("{}, move {}", kAnimalDesigns[row].art, column));
            // At most 24063 of the 25600 pixels may be paper, so an animal has to cover at least
            // 1537.
            EXPECT_LT(CountPixels(sheet, corner, kCell, kSheetPaper), kCell * kCell * 94 / 100);
            // The scarf is only looked for in the moves up to Dead, which makes the order of the
            // enum matter here.
            if (column > static_cast<int>(AnimalMove::Dead)) continue;
            // Place picks the scarf by the animal's number and this line by its row. They agree as
            // long as the designs stand in the order of those numbers.
            EXPECT_GT(CountPixels(sheet, corner, kCell, kScarves[row % 4]), 0);
        }
    }
}

// Uses a wider tolerance than CountPixels, 0.08 or about 20 steps of 255, so that faint
// differences do not count as a piece being visible.
int CountChanged(const Bitmap& before, const Bitmap& after, Int2 corner, int side) {
    int count = 0;
    for (int i = 0; i < side * side; ++i) {
        const Color off = before.Pixel(corner.x + i % side, corner.y + i / side) +
                          after.Pixel(corner.x + i % side, corner.y + i / side) * -1;
        count += std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) > 0.08f;
    }
    return count;
}

// To look at it, name a PNG file in TARNWICK_OUTFIT_SHEET: a row for each piece, a column for each move.
TEST_F(ContactSheetTest, EveryAnimalHasAPieceForEachOfItsFourBitsAndWearsItInEveryMove) {
    RegisterAnimals();
    std::vector<Ref<Outfit>> pieces;
    for (const auto& [animal, drawer] : OutfitDrawers()) {
        const ArtMatcher& matcher = *drawer.Prototype().GetComponent<ArtMatcher>();
        int bits = 0;
        for (const Ref<Outfit>& outfit : matcher.outfits) {
            if (!outfit->IsSelectable()) continue;
            // A piece may not claim a bit that an earlier one in the same drawer has taken.
            // Together with the check after the loop, this makes the pieces share out the four
            // bits with no gap or overlap.
            EXPECT_EQ(bits & outfit->outfitMaskNumber, 0) << outfit->outfitString;
            EXPECT_EQ(outfit->associatedCharacter, matcher.characterSprite) << outfit->outfitString;
            EXPECT_GT(outfit->uiSprite.PixelSize().x, 0) << outfit->outfitString;
            bits |= outfit->outfitMaskNumber;
            pieces.push_back(outfit);
        }
        EXPECT_EQ(bits, 0b1111) << EnumName(matcher.characterSprite);
    }
    // Twelve drawers with four pieces each make 48. This stops the test on a mismatch, as the rows
    // of the sheet are built from this list.
    ASSERT_EQ(pieces.size(), 48u);

    constexpr int kCell = 96;
    constexpr int kColumns = static_cast<int>(AnimalMove::NotebookCursor) + 1;
    const int rows = static_cast<int>(pieces.size());
    std::vector<Ref<SpriteRenderer>> worn;
    for (int row = 0; row < rows; ++row) {
        const Outfit& piece = *pieces[row];
        for (int column = 0; column < kColumns; ++column) {
            const AnimalFrames frames = FramesOf(static_cast<AnimalMove>(column));
            const int frame = frames.first + frames.count / 4;
            AnimalFigure& figure = Place(column, row, piece.associatedCharacter, frame);
            auto& drawn = figure.SceneObject().AddChild(piece.outfitString).AddComponent<SpriteRenderer>();
            // Pieces are indexed by the same frame number as the body, and at() throws if a piece
            // has too few pictures.
            drawn.sprite = piece.outputSprites.at(frame);
            drawn.sortingLayer = figure.body->sortingLayer;
            // The place in front of or behind the body can change from frame to frame, so it is
            // asked for with the frame and not once for each piece.
            drawn.sortingOrder = figure.body->sortingOrder + piece.OrderFromBody(frame);
            drawn.flipX =
                FramesOf(AnimalMove::Sit).Contains(frame) && ArtMatcher::MirrorsWhenSitting(piece.associatedCharacter);
            drawn.greyIsNeutral = true;
            drawn.color = figure.body->color;
            worn.emplace_back(drawn);
            // Some pieces stand in for the whole body. Leaving it on would show both at once.
            figure.body->SetEnabled(!piece.hidesAnimalBody);
            figure.bodyReplaced = piece.hidesAnimalBody;
        }
    }
    camera.orthographicSize = static_cast<float>(rows) * kCellSide / 2;
    const Bitmap dressed = Photograph(kColumns, rows, kCell);
    WriteSheet("TARNWICK_OUTFIT_SHEET", dressed);
    // The second picture is taken from the same figures in the same places, with the pieces off
    // and every body on again, so that the pieces account for the change.
    for (const Ref<SpriteRenderer>& drawn : worn) drawn->SetEnabled(false);
    for (const Ref<AnimalFigure>& figure : GameObject::FindAllOfType<AnimalFigure>()) figure->body->SetEnabled(true);
    const Bitmap bare = Photograph(kColumns, rows, kCell);

    // A piece shows on the whole figure; on a head alone only hats and the like, which may be hidden elsewhere.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column <= static_cast<int>(AnimalMove::Dead); ++column) {
            const Int2 corner = Int2(column, rows - 1 - row) * kCell;
            // More than 9216 / 200 = 46 pixels of the cell must change, enough to rule out a few
            // stray ones along an edge.
            EXPECT_GT(CountChanged(bare, dressed, corner, kCell), kCell * kCell / 200)
                << pieces[row]->outfitString << ", move " << column;
        }
    }
}

}  // namespace
}  // namespace tarnwick
