/*
 * Builds the sheet for decorating a blank level: a row of colour swatches, a grid of backgrounds,
 * and one plate each for music and ambience. All of these are PickableCustomizationButtons made by
 * AddChoice; the kind tells them apart, and the caller then fills in the field that this kind
 * needs. Positions are in units from the top middle of the sheet with y down, and the rows are
 * spaced by hand, so a longer table needs the rows below it moved. Labels that should match in
 * size are collected in a LabelSizeGroup.
 */
#include "content/book/customization_sheet.h"

#include <array>
#include <tuple>

#include "content/book/book_parts.h"
#include "content/screens/kit.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label_size_group.h"
#include "game/core/layers.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"
#include "game/hub/pickable_customization_button.h"

namespace tarnwick::book {
namespace {

using Kind = PickableCustomizationButton::CustomizationType;

// The sheet's canvas, like every sheet's.
constexpr float kCustomizationPixelsPerUnit = 48;

/// The first is the pieces' own colour, which the book starts with.
constexpr std::array kSwatches{Color::Hex(0x808080), Color::Hex(0xe9b45a), Color::Hex(0x6fc2a8),
                               Color::Hex(0x6fa4dc), Color::Hex(0xc48fd6), Color::Hex(0xf29b7a)};

// One plate of the grid: the background it sets and the term it shows.
struct BackgroundChoice {
    BackgroundType type;
    const char* term;
};

// The order here is the order on the sheet, row by row, and gives the plates their numbered names.
// The 16 entries fill four rows of four; a 17th would open a row at 5.1 + 4 * 1.05 = 9.3, on top
// of the captions at 9.25.
constexpr std::array kBackgrounds{
    BackgroundChoice{BackgroundType::BlueSky, "BlankLevel/Background/BlueSky"},
    BackgroundChoice{BackgroundType::BlueSkyWithClouds, "BlankLevel/Background/Clouds"},
    BackgroundChoice{BackgroundType::Sunset, "BlankLevel/Background/Sunset"},
    BackgroundChoice{BackgroundType::Forest, "BlankLevel/Background/Forest"},
    BackgroundChoice{BackgroundType::NightSky, "BlankLevel/Background/Night"},
    BackgroundChoice{BackgroundType::CityScape, "BlankLevel/Background/Town"},
    BackgroundChoice{BackgroundType::Farm, "BlankLevel/Background/Farm"},
    BackgroundChoice{BackgroundType::Windmill, "BlankLevel/Background/Windmill"},
    BackgroundChoice{BackgroundType::Paper, "BlankLevel/Background/Paper"},
    BackgroundChoice{BackgroundType::PaperPink, "BlankLevel/Background/Pink"},
    BackgroundChoice{BackgroundType::PaperOrange, "BlankLevel/Background/Orange"},
    BackgroundChoice{BackgroundType::PaperGreen, "BlankLevel/Background/Green"},
    BackgroundChoice{BackgroundType::PaperBlue, "BlankLevel/Background/Blue"},
    BackgroundChoice{BackgroundType::BlackWhite, "BlankLevel/Background/Grey"},
    BackgroundChoice{BackgroundType::MountainCastle, "BlankLevel/Background/Castle"},
    BackgroundChoice{BackgroundType::FinalExplosion, "BlankLevel/Background/Bang"},
};

// Sets what all kinds have in common and returns the button, so that the caller can add the colour
// or the background. An empty term makes a plate without words of its own.
PickableCustomizationButton& AddChoice(GameObject& face, const std::string& name, const std::string& term, Kind kind,
                                       Vec2 position, Vec2 size) {
    auto& button = AddPlate<PickableCustomizationButton>(face, name, term, position, size);
    button.customizationType = kind;
    button.hoverSoundEvent = "UI_Notebook_DefaultHoverButton";
    button.clickSoundEvent = "UI_Notebook_DefaultClickButton";
    return button;
}

void AddCaption(GameObject& face, const std::string& term, Vec2 position) {
    // AddPlate takes units, but a label takes canvas pixels with y up: {0, 1.55} becomes (0,
    // -74.4).
    Text& caption =
        kit::Label(face, term, kit::kSmallText,
                   Placement::At(align::kTop, position * Vec2(1, -1) * kCustomizationPixelsPerUnit, {440, 30}));
    caption.color = kit::kMuted;
    // Names the object after the part behind the first slash: "BlankLevel/Colours" gives "Caption
    // Colours". Without a slash, find returns npos, adding 1 wraps to 0, and the whole term is
    // used.
    caption.SceneObject().SetName("Caption " + term.substr(term.find('/') + 1));
}

void AddSwatches(GameObject& face) {
    constexpr float kPitch = 1.1f;
    for (std::size_t i = 0; i < kSwatches.size(); ++i) {
        // Subtracting 2.5, half of 6 - 1, centres the six swatches: their middles run from -2.75
        // to 2.75. The number has to change with the length of kSwatches.
        const Vec2 at{kPitch * (static_cast<float>(i) - 2.5f), 2.9f};
        auto& swatch = AddChoice(face, "Colour " + std::to_string(i + 1), "", Kind::BlockColors, at, {0.95f, 0.95f});
        // The face shows the colour; the sprite carries it, as the button reads it there.
        SpriteRenderer& paint = AddSprite(swatch.SceneObject(), "effects/particles#dot", {}, sorting::kUI1, 20);
        paint.color = kSwatches[i];
        swatch.sprite = paint;
        swatch.image->color = kSwatches[i];
        // True for the first swatch alone, in keeping with the order of kSwatches.
        swatch.defaultcolor = i == 0;
    }
}

/// The labels of one kind of button share one size, the largest at which the longest of them fits.
LabelSizeGroup& AddSizeGroup(GameObject& face, const std::string& name, float fontSize) {
    // The group sits on a child of its own and starts empty; callers add the labels whose sizes it
    // should keep equal.
    auto& group = face.AddChild(name).AddComponent<LabelSizeGroup>();
    group.fontSize = fontSize;
    return group;
}

void AddBackgroundGrid(GameObject& face) {
    constexpr int kColumns = 4;
    // Narrow enough that the last column lies where a cursor in the book reaches.
    const Vec2 pitch{1.9f, 1.05f};
    LabelSizeGroup& sizes = AddSizeGroup(face, "Background Labels", kit::kSmallText);
    for (std::size_t i = 0; i < kBackgrounds.size(); ++i) {
        // Remainder and quotient give the cell: entry 6 falls in column 2 of row 1, so its middle
        // is at x = 1.9 * 0.5 = 0.95 and y = 5.1 + 1.05 = 6.15.
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        const Vec2 at{pitch.x * (static_cast<float>(column) - 1.5f), 5.1f + pitch.y * static_cast<float>(row)};
        auto& choice = AddChoice(face, "Background " + std::to_string(i + 1), kBackgrounds[i].term, Kind::Background,
                                 at, {1.8f, 0.9f});
        choice.customBackgroundToSet = kBackgrounds[i].type;
        // A plate this small leaves its words little room inside the usual margins, which are for wide buttons.
        UiRect::Of(choice.buttonText->SceneObject()).SetPlacement(Placement::Fill({7, 5, 10, 13}));
        // A label left out of the group would not follow the common size.
        sizes.labels.emplace_back(choice.buttonText);
    }
}

}  // namespace

void AddCustomizationSheet(InventoryBook& book) {
    InventoryPage& sheet = AddSheet(book, "Decorate", PageTypes::NonePage);
    // Like the play sheet it lies among the items and is kept to the building modes;
    // blankLevelOnly is the extra condition.
    sheet.amongItems = sheet.buildingModesOnly = sheet.blankLevelOnly = true;
    AddHeading(sheet, "BlankLevel/Decorate");
    AddTurnArrow(sheet, false);
    AddTurnArrow(sheet, true);
    GameObject& face = SheetCanvas(sheet);
    AddCaption(face, "BlankLevel/Colours", {0, 1.55f});
    AddSwatches(face);
    AddCaption(face, "BlankLevel/Backgrounds", {0, 4.0f});
    AddBackgroundGrid(face);
    AddCaption(face, "BlankLevel/Music", {-1.9f, 9.25f});
    AddCaption(face, "BlankLevel/Ambience", {1.9f, 9.25f});
    LabelSizeGroup& tunes = AddSizeGroup(face, "Tune Labels", kit::kBodyText);
    for (const auto& [name, kind, x] : {std::tuple{"Music", Kind::Music, -1.9f}, {"Ambience", Kind::Ambience, 1.9f}}) {
        // The plates start without words, but their labels already share a group, so both keep one
        // size whatever is shown later. With a width of 3.6 around -1.9 and 1.9 they leave a gap
        // of 0.2 between them.
        tunes.labels.emplace_back(AddChoice(face, name, "", kind, {x, 10.35f}, {3.6f, 1.1f}).buttonText);
    }
}

}  // namespace tarnwick::book
