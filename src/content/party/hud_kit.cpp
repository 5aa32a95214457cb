/*
 * Supplies the shared parts of a match's interface: canvases, ribbons, prompts, pictures and small
 * behaviours that react to other objects. The behaviours are private components which the
 * functions below attach and fill in; each then reads its source once a frame, so nobody has to
 * notify it. Pops and backings do this in LateUpdate, which lets them see what ordinary updates
 * wrote in the same frame.
 */
#include "content/party/hud_kit.h"

#include "content/input/input_content.h"
#include "content/screens/kit_effects.h"
#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/ui/localize.h"
#include "game/core/layers.h"
#include "game/input/multi_controller_button.h"
#include "game/input/prompt_glyphs.h"

namespace tarnwick::hud {
namespace {

class CuedPop final : public Component {
public:
    // Must be set before the first LateUpdate, since calling an empty function throws.
    std::function<std::string()> cue;
    std::string sound;

private:
    void LateUpdate() override {
        const std::string now = cue();
        // The exchange stores the new words even when they are empty. That re-arms the pop:
        // "shown", "", "shown" springs twice, while an unchanged "shown" springs once. Because
        // `last` begins empty, an object that has words in its first frame pops too.
        if (std::exchange(last, now) != now && !now.empty()) {
            spring = {{0.6f, 0.45f}};
            if (!sound.empty()) Audio::PostEvent(sound);
        }
        // Written in every LateUpdate, so a scale set on this object from elsewhere does not last.
        // Animate a parent or a child instead.
        SceneObject().SetLocalScale(spring.Follow({1, 1}));
    }

    std::string last;
    ScaleSpring spring;
};

class TextBacking final : public Component {
public:
    Ref<Graphic> backing;
    Ref<Text> text;

private:
    // Switches the graphic and leaves the object active. This component sits on that same object,
    // and so may the text below it, and both must keep running for the backing to come back.
    void LateUpdate() override { backing->SetEnabled(text->IsEnabled() && !text->text.empty()); }
};

class Confetti final : public Component {
public:
    Ref<UIGraphic> widget;
    std::vector<Ref<UiRect>> scraps;

private:
    void Update() override {
        // Time stands still while the widget is hidden, so the next showing goes on from where the
        // scraps were.
        if (!widget->Visible()) return;
        time += Time::UnscaledDelta();
        const Vec2 screen = UiRect::Of(SceneObject()).Size();
        for (int i = 0; i < Count(scraps); ++i) Place(*scraps[i], static_cast<float>(i), screen);
    }

    /// Multiples of odd fractions scatter the scraps without drawing on the game's stream of chance.
    void Place(UiRect& scrap, float index, Vec2 screen) const {
        const float speed = 150 + 130 * Repeat(index * 0.377f, 1);
        // Part of a screen height is held back as a delay, and the clamp keeps a waiting scrap
        // above the edge. On a screen 1000 high, scrap 1 falls at about 199 a second and has to
        // make up 754.9, so it appears after some 3.8 seconds.
        const float fallen = std::max(time * speed - Repeat(index * 0.7549f, 1) * screen.y, 0.0f);
        const float flutter = time * speed / 50 + index;
        scrap.SetAnchoredPosition(
            {Repeat(index * 0.618f, 1) * screen.x + 26 * std::sin(flutter), 20 - Repeat(fallen, screen.y + 40)});
        // The height below varies between 0.3 and 1, so a turning scrap gets thin but does not
        // vanish or flip over.
        scrap.SceneObject().SetLocalRotation(flutter * 45);
        scrap.SceneObject().SetLocalScale(Vec2(1, 0.65f + 0.35f * std::cos(flutter * 2)));
    }

    float time = 0;
};

}  // namespace

Canvas& AddCanvas(GameObject& root, int order, std::string name) {
    root.SetLayer(layers::kUI);
    Canvas& canvas = AddScreenCanvas(root.AddChild(std::move(name)), order);
    canvas.mode = Canvas::Mode::Camera;
    canvas.sortingLayer = sorting::kHaze;
    return canvas;
}

Image& Ribbon(GameObject& parent, const std::string& colour, float width, float drop) {
    return AddImage(parent, "Ribbon", "party/banners#ribbon_" + colour,
                    Placement::At(align::kTop, {0, -drop}, {width, 128}));
}

Text& RibbonText(Image& ribbon, const std::string& term) {
    Text& text = kit::Outlined(kit::Value(ribbon.SceneObject(), "Words", 62, Placement::Fill({62, 10, 62, 34})));
    text.wrap = false;
    // With an empty term the text is left out of localisation, since its words come from code.
    if (!term.empty()) Localize::Set(text.SceneObject(), term);
    return text;
}

GameObject& Prompt(GameObject& parent, InputKey action, const std::string& term, const Placement& placement) {
    GameObject& card = kit::Card(parent, "Prompt", placement).SceneObject();
    AddRow(card, 12, align::kCenter, {20, 8, 26, 12});
    AddSizeToFit(card, true, true);
    // One glyph for each family in play, of the two that a prompt has room for.
    auto& glyphs = card.AddComponent<PromptGlyphs>();
    // The slot number tells the two glyphs apart, and they enter the list in that order. They are
    // added before the words, which puts them first in the row.
    for (int slot = 0; slot < 2; ++slot) {
        MultiControllerButton& glyph =
            AddControllerGlyph(card, slot == 0 ? "Button" : "Button 2", action, Placement::Sized(52, 44));
        glyph.familySlot = slot;
        glyphs.glyphs.emplace_back(glyph.SceneObject());
    }
    Text& words = kit::Label(card, term, 27, Placement::Sized(300, 40));
    words.wrap = false;
    AddSizeToFit(words.SceneObject(), true, false);
    return card;
}

Image& Picture(GameObject& parent, std::string name, Sprite sprite, const Placement& placement) {
    Image& image = AddImage(parent, std::move(name), sprite, placement);
    image.preserveAspect = true;
    return image;
}

// Use it once per object, as two pops would both write the same scale.
void PopsOn(GameObject& object, std::function<std::string()> cue, std::string sound) {
    auto& pop = object.AddComponent<CuedPop>();
    pop.cue = std::move(cue);
    pop.sound = std::move(sound);
}

void PopsWith(GameObject& object, UIGraphic& widget, std::string sound) {
    // The cue has one fixed word, so the object springs when the widget appears and not when its
    // contents change.
    PopsOn(
        object, [shown = Ref<UIGraphic>(widget)] { return shown->Visible() ? "shown" : ""; }, std::move(sound));
}

void Backs(Graphic& backing, Text& text) {
    auto& follower = backing.SceneObject().AddComponent<TextBacking>();
    follower.backing = backing;
    follower.text = text;
}

void AddConfetti(GameObject& parent, UIGraphic& widget) {
    constexpr Color kColours[] = {kit::kTeal, kit::kYellow, kit::kPink, kit::kBlue, kit::kOrange, kit::kCream};
    GameObject& field = AddRect(parent, "Confetti");
    auto& confetti = field.AddComponent<Confetti>();
    confetti.widget = widget;
    for (int i = 0; i < 66; ++i) {
        // Place() counts x from the left edge and y down from the top, so the scraps need this
        // anchor. Starting 20 above the edge hides them until they fall.
        const Placement aboveScreen = Placement::At(align::kTopLeft, {0, 20}, {16, 10});
        confetti.scraps.emplace_back(AddImage(field, "Scrap", {}, aboveScreen, kColours[i % Count(kColours)]).Area());
    }
}

}  // namespace tarnwick::hud
