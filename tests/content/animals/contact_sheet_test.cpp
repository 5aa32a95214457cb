#include <fstream>

#include "content/animals/animal_designs.h"
#include "content/animals/animal_figures.h"
#include "content/animals/animal_rig.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/animal_figure.h"
#include "game/character/character_sprite_manager.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

constexpr Color kSheetPaper = Color::Hex(0xb9d3cf);
constexpr Color kScarves[] = {Color::Hex(0xff8a3c), Color::Hex(0xffc93c), Color::Hex(0xf0739b), Color::Hex(0x4aa3d8)};
constexpr float kCellSide = 2.1f;

class ContactSheetTest : public EngineTest {
public:
    void SetUp() override {
        ASSERT_EQ(Display::Open({.width = 64, .height = 64, .offscreen = true}), std::nullopt);
        camera.orthographic = true;
        camera.backgroundColor = kSheetPaper;
    }
    void TearDown() override { Display::Close(); }

    /// Stands an animal in a cell of the sheet, counted from the top left.
    AnimalFigure& Place(int column, int row, Animals animal, int frame) {
        GameObject& object = GameObject::Create("Animal");
        const float floor = AnimalPoses()[frame].headOnly ? 0.55f : 0.94f;
        object.SetPosition(Vec2(static_cast<float>(column) + 0.5f, -static_cast<float>(row) - floor) * kCellSide);
        object.SetLocalScale(kAnimalArtScale);
        AnimalFigure& figure = AddAnimalFigure(object, animal);
        figure.frame = frame;
        figure.scarfColor = kScarves[(static_cast<int>(animal) - 1) % 4];
        return figure;
    }

    Bitmap Photograph(int columns, int rows, int cellPixels) {
        camera.SceneObject().SetPosition(WithZ(Vec2(columns, -rows) * kCellSide / 2.0f, -10));
        camera.orthographicSize = static_cast<float>(rows) * kCellSide / 2;
        RunFrames();
        return camera.Render(columns * cellPixels, rows * cellPixels);
    }

    Camera& camera = Spawn<Camera>();
};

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
            Place(column, row, kAnimalDesigns[row].animal, frames.first + frames.count / 4);
        }
    }

    const Bitmap sheet = Photograph(kColumns, kRows, kCell);

    if (const char* file = std::getenv("TARNWICK_CONTACT_SHEET")) {
        const std::vector<std::uint8_t> png = sheet.EncodePng();
        std::ofstream(file, std::ios::binary) << std::string(png.begin(), png.end());
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Int2 corner = Int2(column, kRows - 1 - row) * kCell;
            SCOPED_TRACE(fmt::format("{}, move {}", kAnimalDesigns[row].art, column));
            EXPECT_LT(CountPixels(sheet, corner, kCell, kSheetPaper), kCell * kCell * 94 / 100);
            if (column > static_cast<int>(AnimalMove::Dead)) continue;
            EXPECT_GT(CountPixels(sheet, corner, kCell, kScarves[row % 4]), 0);
        }
    }
}

}  // namespace
}  // namespace tarnwick
