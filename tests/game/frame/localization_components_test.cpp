/*
 * Checks that a language change reaches the texts on screen and that sprite strings are laid out
 * and cleared. A pressed language button sets the current language and announces it, after which
 * the font size switcher applies the size stored for it. The fixture starts each test in English,
 * so the first change is known.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/text/localization.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "game/core/events/menu_events.h"
#include "game/cursors/pickable_button_languages.h"
#include "game/frame/localization_font_size_switcher.h"
#include "game/frame/sprite_font.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

struct LocalizationComponents : EngineTest {
    LocalizationComponents() { LocalizationManager::SetCurrentLanguage(LocalizationManager::kEnglish); }
};

struct LanguageRecorder : Component, IGameEventListener {
    void HandleEvent(GameEvent& e) override { heard.push_back(e.As<LanguageChangeEvent>()->languageString); }

    std::vector<std::string> heard;
};

TEST_F(LocalizationComponents, ALanguageButtonResizesTextsAndAnnouncesOnlyARealChange) {
    auto& text = Spawn<Text>();
    Localize::Set(text.SceneObject(), "Windows/OK");
    text.SceneObject().AddComponent<LocalizationFontSizeSwitcher>().SetDict(
        {{"English", 30}, {"Chinese (Simplified)", 20}});
    auto& recorder = Spawn<LanguageRecorder>();
    GameEventManager::ChangeListener<LanguageChangeEvent>(recorder, true);

    using enum PickableButtonLanguages::ButtonLanguages;
    auto& button = Spawn<PickableButtonLanguages>();
    const auto press = [&](PickableButtonLanguages::ButtonLanguages job) {
        button.job = job;
        button.OnAccept(nullptr);
        RunFrames();
    };
    // En is already current, so the first ZhCn is the one real change; its repeat, Vi and
    // UpdateLanguages announce nothing and leave the size at 20.
    for (const auto job : {En, ZhCn, ZhCn, Vi, UpdateLanguages}) press(job);
    EXPECT_THAT(recorder.heard, testing::ElementsAre("Chinese (Simplified)"));
    EXPECT_EQ(text.fontSize, 20);

    // With bestFit on, the switcher leaves fontSize alone, or English would bring back 30.
    text.bestFit = true;
    press(En);
    EXPECT_EQ(text.fontSize, 20);
}

TEST_F(LocalizationComponents, FontSizesKeepWhatDiffersAndLoadWholePairs) {
    auto& sizes = Spawn<Text>().SceneObject().AddComponent<LocalizationFontSizeSwitcher>();
    sizes.SetDict({{"English", 24}, {"German", 24}, {"Russian", 20}});
    sizes.StoreSizes();
    EXPECT_THAT(sizes.keys, testing::ElementsAre("English", "Russian"));

    // Two keys now face one value, so only English's pair loads and Russian falls back to
    // English's size instead of its old 20.
    sizes.values.pop_back();
    sizes.LoadSizes();
    sizes.SetFontSizeForLanguage("English", 30);
    EXPECT_EQ(sizes.GetFontSizeForLanguage("Russian"), 30);
}

TEST_F(LocalizationComponents, ASpriteStringLeavesGapsAndLastsOneFrame) {
    auto& font = Spawn<SpriteFont>();
    font.ascii['a'] = "ui/icons#star";
    // Undrawn characters still take a step of 2, and 汉 is one step despite its three bytes: the
    // string starts at 10 - 4 = 6 and its last letter stands at 6 + 3 * 2 = 12.
    font.DrawString("a汉?a", {10, 1, 0}, {2, 2, 1}, SpriteFont::Align::CENTER);

    const auto glyphs = GameObject::Find("Text Container")->GetComponentsInChildren<SpriteRenderer>();
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0]->SceneObject().Position2D(), Vec2(6, 1));
    EXPECT_EQ(glyphs[1]->SceneObject().Position2D(), Vec2(12, 1));
    RunFrames(2);
    EXPECT_FALSE(glyphs[0]);
}

}  // namespace
}  // namespace tarnwick
