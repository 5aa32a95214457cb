#include "content/book/settings_sheets.h"

#include "content/book/book_parts.h"
#include "content/screens/kit.h"
#include "engine/core/collections.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/core/game_state.h"
#include "game/core/layers.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"
#include "game/cursors/pickable_button_languages.h"
#include "game/input/input_key.h"
#include "game/input/key_table.h"
#include "game/tablet/pickable_keyboard_binding.h"
#include "game/tablet/pickable_option_button.h"
#include "game/tablet/pickable_stat_buttons.h"

namespace tarnwick::book {
namespace {

using book::AddPlate;
using OptionJob = PickableOptionButton::OptionButtonJobs;
using StatJob = PickableStatButton::StatButtonJobs;
using CharacterJob = PickableCharacterStatButton::CharacterStatButtonJobs;
using LevelJob = PickableLevelStatButton::LevelStatButtonJobs;

constexpr float kSettingsPixelsPerUnit = 48;  // of the sheets' canvases
constexpr float kLineText = 19;
/// A line's label covers the left half of the sheet; its value or control the right.
constexpr float kLabelX = -2.35f;
constexpr float kLabelWidth = 4.6f;
constexpr float kControlX = 2.45f;
// From a stepper's figure to the middle of its arrows: far enough that "1280 x 720" keeps clear of them.
constexpr float kStepperReach = 1.3f;
const Vec2 kToggleSize{2.9f, 0.7f};

Placement SheetPlace(Vec2 middle, Vec2 size) {
    return Placement::At(align::kTop, middle * Vec2(1, -1) * kSettingsPixelsPerUnit, size * kSettingsPixelsPerUnit);
}

/// A text on the sheet; `middle` and `size` in units from the top middle.
Text& SheetText(GameObject& face, const std::string& term, Vec2 middle, Vec2 size, Vec2 alignment = align::kLeft,
                float fontSize = kLineText, Color ink = kit::kPlum) {
    Text& text = kit::Label(face, term, fontSize, SheetPlace(middle, size));
    text.alignment = alignment;
    text.color = ink;
    return text;
}

/// A text that code fills.
Text& SheetValue(GameObject& face, std::string name, Vec2 middle, Vec2 size, Vec2 alignment = align::kRight) {
    Text& text = kit::Value(face, std::move(name), kLineText, SheetPlace(middle, size));
    text.alignment = alignment;
    text.color = kit::kPlum;
    return text;
}

/// A figure that no press acts on: a pickable only in that it shows and hides with its sheet.
template <class Kind>
Kind& AddFigure(GameObject& face, const std::string& name, Vec2 middle, Vec2 size, Vec2 alignment = align::kRight) {
    GameObject& figure = AddRect(face, name, SheetPlace(middle, size));
    auto& button = figure.AddComponent<Kind>();
    button.buttonText = kit::Value(figure, "Value", kLineText, Placement::Fill());
    button.buttonText->alignment = alignment;
    button.buttonText->color = kit::kPlum;
    button.hoveredScaleModifier = 0;
    return button;
}

InventoryPage& AddSettingsSheet(InventoryBook& book, const std::string& name, PageTypes type,
                                const std::string& title) {
    InventoryPage& sheet = AddSheet(book, name, type);
    AddHeading(sheet, title);
    // These sheets are opened from a plate, not counted through.
    sheet.pageNumberText->color = colors::kClear;
    // A tap on the sheet is for what lies on it, never a tap beside the menu that leaves it.
    AddHitArea(SheetCanvas(sheet));
    return sheet;
}

/// A plate's label fills it, so that a low plate still reads.
template <class Kind>
Kind& LowPlate(GameObject& face, const std::string& name, const std::string& term, Vec2 middle, Vec2 size) {
    auto& button = AddPlate<Kind>(face, name, term, middle, size);
    UiRect::Of(button.buttonText->SceneObject()).SetPlacement(Placement::Fill({8, 2, 10, 7}));
    button.buttonText->fontSize = kLineText;
    return button;
}

PickableOptionButton& AddOption(GameObject& face, const std::string& name, OptionJob job, Vec2 middle,
                                Vec2 size = kToggleSize, const std::string& term = "") {
    auto& button = LowPlate<PickableOptionButton>(face, name, term, middle, size);
    button.job = job;
    return button;
}

/// A labelled line whose right half is a plate that steps the option.
void AddOptionLine(GameObject& face, const std::string& name, const std::string& term, OptionJob job, float y) {
    SheetText(face, term, {kLabelX, y}, {kLabelWidth, 0.6f});
    AddOption(face, name, job, {kControlX, y});
}

/// The knob on a track between its silent end and its loud one.
void AddVolumeLine(GameObject& face, const std::string& name, const std::string& term,
                   PickableOptionSlider::OptionSliderJobs job, float y) {
    SheetText(face, term, {kLabelX, y}, {kLabelWidth, 0.6f});
    GameObject& track = AddRect(face, name, SheetPlace({kControlX, y}, {3.2f, 0.6f}));
    auto& slider = track.AddComponent<PickableOptionSlider>();
    slider.job = job;
    Image& groove = kit::Well(track, "Groove", Placement::Fill({10, 9, 10, 9}));
    slider.image = groove;
    slider.bottom = AddRect(track, "Silent", Placement::At(align::kLeft, {16, 0}, {1, 1}));
    slider.top = AddRect(track, "Loud", Placement::At(align::kRight, {-16, 0}, {1, 1}));
    Image& knob = AddImage(track, "Knob", "ui/kit#knob", Placement::At(align::kLeft, {16, 0}, {30, 30}));
    slider.slider = knob.SceneObject();
    slider.outlines.emplace_back(knob);
    slider.pickColliders.emplace_back(AddBoxTrigger(track, Vec2{3.2f, 0.7f} * kSettingsPixelsPerUnit));
    slider.clickSoundEvent = "UI_Notebook_DefaultClickButton";
}

/// Volumes, the window and the picture, what the book shows, and the way to the keys.
void AddOptionsSheet(InventoryBook& book) {
    InventoryPage& sheet = AddSettingsSheet(book, "Options", PageTypes::OptionsPage, "Tablet/OptionsTitle");
    GameObject& face = SheetCanvas(sheet);
    AddVolumeLine(face, "Music", "Tablet/MusicVolume", PickableOptionSlider::OptionSliderJobs::Music, 1.7f);
    AddVolumeLine(face, "Sound", "Tablet/SoundVolume", PickableOptionSlider::OptionSliderJobs::SFX, 2.5f);
    AddOptionLine(face, "Windowed", "Options/Options/windowed", OptionJob::WindowedToggle, 3.3f);

    SheetText(face, "Options/Options/Resolution", {kLabelX, 4.1f}, {kLabelWidth, 0.6f});
    AddOption(face, "ResolutionDown", OptionJob::ResolutionDown, {kControlX - kStepperReach, 4.1f}, {0.6f, 0.6f},
              "Book/StepDown");
    AddFigure<PickableOptionButton>(face, "ResolutionText", {kControlX, 4.1f}, {1.8f, 0.6f}, align::kCenter).job =
        OptionJob::ResolutionText;
    AddOption(face, "ResolutionUp", OptionJob::ResolutionUp, {kControlX + kStepperReach, 4.1f}, {0.6f, 0.6f},
              "Book/StepUp");
    // Between the line's name and its stepper, where it shows only while another size is chosen: a row of its own
    // would stand empty the rest of the time.
    AddOption(face, "ResolutionApply", OptionJob::ResolutionApply, {-0.7f, 4.1f}, {1.7f, 0.6f}, "Book/Apply");

    AddOptionLine(face, "VSync", "Options/Options/vsync", OptionJob::VSyncToggle, 4.9f);
    SheetText(face, "Options/Options/Quality", {kLabelX, 5.7f}, {kLabelWidth, 0.6f});
    AddOption(face, "QualityDown", OptionJob::QualityDown, {kControlX - kStepperReach, 5.7f}, {0.6f, 0.6f},
              "Book/StepDown");
    AddFigure<PickableOptionButton>(face, "QualityLabel", {kControlX, 5.7f}, {1.8f, 0.6f}, align::kCenter).job =
        OptionJob::QualityLabelCurrent;
    AddOption(face, "QualityUp", OptionJob::QualityUp, {kControlX + kStepperReach, 5.7f}, {0.6f, 0.6f}, "Book/StepUp");
    AddOptionLine(face, "ShowVersion", "Options/Options/ShowVersion", OptionJob::ShowVersionToggle, 6.5f);
    AddOptionLine(face, "BackgroundAudio", "Options/Options/BackgroundAudio", OptionJob::BackgroundAudio, 7.3f);

    AddOption(face, "Keys", OptionJob::GoToControlPage, {-3.05f, 8.45f}, {2.7f, 0.9f}, "Tablet/Keys");
    AddOption(face, "Languages", OptionJob::GoToLanguages, {0, 8.45f}, {2.7f, 0.9f}, "Tablet/Language");
    AddOption(face, "Back", OptionJob::Back, {3.05f, 8.45f}, {2.7f, 0.9f}, "Book/Back");
}

/// Each language under its own name, so that a player who cannot read the current one still finds theirs.
void AddLanguagesSheet(InventoryBook& book) {
    InventoryPage& sheet = AddSettingsSheet(book, "Languages", PageTypes::LanguagesPage, "Tablet/Language");
    GameObject& face = SheetCanvas(sheet);
    using Language = PickableButtonLanguages::ButtonLanguages;
    float y = 2.4f;
    for (const auto& [language, ownName] : {std::pair{Language::En, "English"}, {Language::ZhCn, "简体中文"}}) {
        auto& button = AddPlate<PickableButtonLanguages>(face, ownName, "", {0, y}, {5.2f, 1.1f});
        button.job = language;
        button.buttonText->text = ownName;
        y += 1.5f;
    }
    AddOption(face, "Back", OptionJob::Back, {0, y + 0.4f}, {3.1f, 0.9f}, "Book/Back");
}

/// The keyboard's binding of each action that a player steers with.
void AddKeysSheet(InventoryBook& book) {
    InventoryPage& sheet = AddSettingsSheet(book, "Keys", PageTypes::ControlsPage, "Tablet/Keys");
    GameObject& face = SheetCanvas(sheet);
    constexpr float kPitch = 0.62f, kAlsoX = 0.4f;
    float y = 1.45f;
    for (const BindableKey& line : kBindableKeys) {
        SheetText(face, line.term, {kLabelX, y}, {kLabelWidth - 1.4f, 0.56f});
        // The key that works beside the bound one for good, as the arrows beside the letters.
        if (const auto also = KeyTable::FixedAlternate(line.action)) {
            Text& alternate = SheetText(face, fmt::format("Keys/{}", KeyName(*also)), {kAlsoX, y}, {1.1f, 0.5f},
                                        align::kCenter, 16, kit::kMuted);
            alternate.bestFit = true;
            alternate.minFontSize = 11;
        }
        const std::string_view term = line.term;
        auto& key = LowPlate<PickableKeyboardBinding>(face, std::string(term.substr(term.rfind('/') + 1)) + "Key", "",
                                                      {kControlX, y}, {2.6f, 0.56f});
        key.keyEvent = line.action;
        key.clickSoundEvent = "UI_Tablet_Options_Control_Enter";
        y += kPitch;
    }
    // The camera's zoom is on N and M for good: its line names them, on no plate.
    SheetText(face, "Tablet/Key/Zoom", {kLabelX, y}, {kLabelWidth - 1.4f, 0.56f});
    Text& zoom = kit::Value(face, "ZoomKeys", kLineText, SheetPlace({kControlX, y}, {2.6f, 0.56f}));
    zoom.text = "N   M";
    zoom.color = kit::kPlum;
    AddOption(face, "Reset", OptionJob::ResetKeyboard, {-1.65f, 10.25f}, {3.1f, 0.8f}, "Tablet/ResetKeys");
    AddOption(face, "Back", OptionJob::Back, {1.65f, 10.25f}, {3.1f, 0.8f}, "Book/Back");
    SheetText(face, "Book/KeysHint", {0, 10.95f}, {9.2f, 0.5f}, align::kCenter, 16, kit::kMuted);
}

/// Three figures to the right of a name, under the heads of their columns.
constexpr float kFigureColumns[] = {1.0f, 2.5f, 4.0f};

void AddColumnHeads(GameObject& face, std::initializer_list<const char*> terms, float y) {
    int column = 0;
    for (const char* term : terms) {
        SheetText(face, term, {kFigureColumns[column++], y}, {1.5f, 0.5f}, align::kCenter, 16, kit::kMuted);
    }
}

std::array<Ref<Text>, 3> AddFigureTexts(GameObject& line) {
    std::array<Ref<Text>, 3> texts;
    const float middle = UiRect::Of(line).Height() / kSettingsPixelsPerUnit / 2;
    for (int column = 0; column < 3; ++column) {
        texts[column] = SheetValue(line, "Figure" + std::to_string(column + 1), {kFigureColumns[column], middle},
                                   {1.4f, 0.5f}, align::kCenter);
    }
    return texts;
}

/// Lines one under the other from `top`, closing up over those that hide.
GameObject& AddLineColumn(GameObject& face, const std::string& name, float top, float height) {
    GameObject& column = AddRect(face, name, SheetPlace({0, top + height / 2}, {9.4f, height}));
    AddColumn(column, 0, align::kTop);
    return column;
}

/// A line with a name on the left and three figures; the line is the button, whose text is the name.
template <class Kind>
Kind& AddFigureLine(GameObject& column, const std::string& name, const std::string& term, float height = 0.52f) {
    GameObject& line =
        AddRect(column, name, Placement::Sized(9.4f * kSettingsPixelsPerUnit, height * kSettingsPixelsPerUnit));
    auto& button = line.AddComponent<Kind>();
    button.buttonText = SheetText(line, term, {-2.55f, height / 2}, {4.0f, 0.5f});
    button.hoveredScaleModifier = 0;
    return button;
}

/// A total with its label, in one of two columns.
template <class Kind>
Kind& AddTotal(GameObject& face, const std::string& term, int column, float y) {
    const float x = column == 0 ? -2.4f : 2.4f;
    SheetText(face, term, {x - 0.55f, y}, {3.4f, 0.5f}, align::kLeft, 17);
    return AddFigure<Kind>(face, term, {x + 1.65f, y}, {1.1f, 0.5f});
}

/// The totals of play, then a line for each animal that players pick.
void AddAnimalSheet(InventoryBook& book) {
    InventoryPage& sheet = AddSettingsSheet(book, "AnimalStats", PageTypes::AnimalStats, "Tablet/StatsTitle");
    GameObject& face = SheetCanvas(sheet);
    const std::tuple<const char*, CharacterJob> totals[] = {
        {"Tablet/Stat/Jumps", CharacterJob::Jumps},        {"Tablet/Stat/Distance", CharacterJob::DistanceRun},
        {"Tablet/Stat/Wins", CharacterJob::TotalWins},     {"Tablet/Stat/Goals", CharacterJob::TotalSuccess},
        {"Tablet/Stat/Deaths", CharacterJob::TotalDeaths}, {"Tablet/Stat/Postmortem", CharacterJob::PostMortemWins},
        {"Tablet/Stat/Solo", CharacterJob::SoloPoints},    {"Tablet/Stat/Comebacks", CharacterJob::Comebackpoints},
    };
    int place = 0;
    for (const auto& [term, job] : totals) {
        AddTotal<PickableCharacterStatButton>(face, term, place % 2, 1.5f + 0.55f * static_cast<float>(place / 2)).job =
            job;
        ++place;
    }
    SheetText(face, "Tablet/Stat/Animals", {-2.55f, 4.0f}, {4.0f, 0.55f}, align::kLeft, 21);
    AddColumnHeads(face, {"Tablet/Stat/Wins", "Tablet/Stat/Goals", "Tablet/Stat/Deaths"}, 4.0f);
    GameObject& animals = AddLineColumn(face, "Animals", 4.3f, 6.4f);
    for (int animal = static_cast<int>(Animals::BRIMBLE); animal < static_cast<int>(Animals::HostUse); ++animal) {
        const auto which = static_cast<Animals>(animal);
        auto& line = AddFigureLine<PickableCharacterStatButton>(animals, "Animal" + std::to_string(animal),
                                                                Character::GetLocalizedTermInSheet(which));
        line.animalName = which;
        const auto figures = AddFigureTexts(line.SceneObject());
        line.winsText = figures[0];
        line.goalsText = figures[1];
        line.deathsText = figures[2];
    }
    AddArrowTo(sheet, true, PageTypes::LevelStats);
}

/// The open levels, those of the first day first; then the totals of every game and the way to start again.
void AddLevelSheet(InventoryBook& book) {
    InventoryPage& sheet = AddSettingsSheet(book, "LevelStats", PageTypes::LevelStats, "Tablet/Stat/Levels");
    GameObject& face = SheetCanvas(sheet);
    AddColumnHeads(face, {"Tablet/Stat/Games", "Tablet/Stat/LevelTime", "Tablet/Stat/Rounds"}, 1.35f);
    using enum LevelName;
    GameObject& levels = AddLineColumn(face, "Levels", 1.65f, 5.2f);
    for (const LevelName level :
         {FARM, ROOFTOPS, CRUMBLINGBRIDGE, ROLLERCOASTER, OLDMANSION, WATERFALL, PYRAMID, WINDMILL, BLANKLEVEL}) {
        auto& line = AddFigureLine<PickableLevelStatButton>(levels, "Level" + std::to_string(static_cast<int>(level)),
                                                            GameState::GetLevelLocalizationTerm(level), 0.56f);
        line.levelName = level;
        const auto figures = AddFigureTexts(line.SceneObject());
        line.gamesPlayText = figures[0];
        line.timePlayedText = figures[1];
        line.numRoundPlayedText = figures[2];
    }
    auto& total = AddFigureLine<PickableLevelStatButton>(AddLineColumn(face, "Totals", 6.95f, 0.56f), "Total",
                                                         "Book/AllGames", 0.56f);
    total.job = LevelJob::TotalStat;
    const auto figures = AddFigureTexts(total.SceneObject());
    total.gamesPlayText = figures[0];
    total.timePlayedText = figures[1];
    total.numRoundPlayedText = figures[2];
    AddTotal<PickableLevelStatButton>(face, "Tablet/Stat/PartyShare", 0, 7.75f).job = LevelJob::PartyPercentage;
    AddTotal<PickableLevelStatButton>(face, "Tablet/Stat/CreativeShare", 1, 7.75f).job = LevelJob::CreativePercentage;

    // Asked, and asked again; the first question stays up beside the second.
    const auto part = [&](const std::string& name, const std::string& term, StatJob job, Vec2 middle, Vec2 size) {
        LowPlate<PickableStatButton>(face, name, term, middle, size).job = job;
    };
    const auto question = [&](const std::string& name, const std::string& term, StatJob job, float y) {
        GameObject& line = AddRect(face, name, SheetPlace({-1.5f, y}, {6.0f, 0.6f}));
        auto& words = line.AddComponent<PickableStatButton>();
        words.job = job;
        words.buttonText = kit::Label(line, term, 17);
        words.buttonText->alignment = align::kLeft;
        words.hoveredScaleModifier = 0;
    };
    part("Reset", "Tablet/ResetStats", StatJob::ResetAllStats, {0, 8.45f}, {4.4f, 0.75f});
    question("Question", "Book/ResetQuestion", StatJob::ResetAllStatsConfirmMessage, 9.3f);
    part("Yes", "Book/Yes", StatJob::ResetAllStatsConfirmMessageYes, {2.35f, 9.3f}, {1.3f, 0.6f});
    part("No", "Book/No", StatJob::ResetAllStatsConfirmMessageNo, {3.8f, 9.3f}, {1.3f, 0.6f});
    question("QuestionAgain", "Book/ResetAgain", StatJob::ResetAllStatsConfirmMessageConfirmAgain, 10.05f);
    part("YesAgain", "Book/Yes", StatJob::ResetAllStatsConfirmMessageConfirmAgainYes, {2.35f, 10.05f}, {1.3f, 0.6f});
    part("NoAgain", "Book/No", StatJob::ResetAllStatsConfirmMessageConfirmAgainNo, {3.8f, 10.05f}, {1.3f, 0.6f});
    AddArrowTo(sheet, false, PageTypes::AnimalStats);
    AddArrowTo(sheet, true, PageTypes::ItemStats);
}

/// What the items did, and what they did to the animals, each with its label.
void AddItemSheet(InventoryBook& book) {
    InventoryPage& sheet = AddSettingsSheet(book, "ItemStats", PageTypes::ItemStats, "Tablet/Stat/Items");
    GameObject& face = SheetCanvas(sheet);
    const auto lines = PickableItemStatButton::Lines();
    // The lines without a term of their own keep the label that they are built with, in turn.
    constexpr const char* kOwnLabels[] = {"Book/Stat/TriggerSpikes", "Book/Stat/WreckingBall"};
    int own = 0;
    for (int index = 0; index < Count(lines); ++index) {
        const int column = index < 12 ? 0 : 1;
        const float y = 1.5f + 0.72f * static_cast<float>(index % 12);
        const float x = column == 0 ? -2.4f : 2.4f;
        Text& label =
            !lines[index].term
                ? SheetText(face, kOwnLabels[own++], {x - 0.5f, y}, {3.5f, 0.55f}, align::kLeft, 17)
                : SheetValue(face, "Label" + std::to_string(index), {x - 0.5f, y}, {3.5f, 0.55f}, align::kLeft);
        auto& figure =
            AddFigure<PickableItemStatButton>(face, "Item" + std::to_string(index), {x + 1.7f, y}, {1.0f, 0.55f});
        figure.line = index;
        figure.labelText = label;
    }
    AddArrowTo(sheet, false, PageTypes::LevelStats);
}

}  // namespace

void AddSettingsSheets(InventoryBook& book) {
    AddOptionsSheet(book);
    AddKeysSheet(book);
    AddLanguagesSheet(book);
}

void AddStatisticsSheets(InventoryBook& book) {
    AddAnimalSheet(book);
    AddLevelSheet(book);
    AddItemSheet(book);
}

}  // namespace tarnwick::book
