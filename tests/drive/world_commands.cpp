
#include "drive/drive.h"
#include "engine/audio/audio.h"
#include "engine/input/desktop.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"

namespace tarnwick::drive {
namespace {

bool Matches(const GameObject& object, const std::string& word) {
    if (object.Name() == word || (word.ends_with(object.Name()) && object.Path() == word)) return true;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (!component.IsDestroyed() && TypeName(typeid(component)) == word) return true;
    }
    return false;
}

/// The main camera if it draws the object, else the topmost that does.
Ref<Camera> ViewerOf(const GameObject& object) {
    const auto draws = [&](Ref<Camera> camera) { return camera && (camera->cullingMask >> object.Layer() & 1); };
    if (draws(Camera::Main())) return Camera::Main();
    Ref<Camera> viewer = Camera::Main();
    for (const Ref<Camera>& camera : Camera::All()) {
        if (draws(camera)) viewer = camera;
    }
    return viewer;
}

Json ScreenPoint(const GameObject& object) {
    Vec2 point;
    if (const Ref<UiRect> rect = object.GetComponent<UiRect>(); rect && Canvas::RootOf(object)) {
        point = rect->ScreenRect().Center();
    } else if (const Ref<Camera> camera = ViewerOf(object)) {
        point = XY(camera->WorldToScreenPoint(object.Position()));
    } else {
        return nullptr;
    }
    return ToJson({point.x, Screen::Size().y - point.y});
}

/// The box it is drawn in on the screen, as left, top, right and bottom from the top left corner: an interface
/// rectangle's, or that of the sprites that draw it and its children.
Json ScreenBox(const GameObject& object) {
    Rect box;
    if (const Ref<UiRect> rect = object.GetComponent<UiRect>(); rect && Canvas::RootOf(object)) {
        box = rect->ScreenRect();
    } else {
        const Ref<Camera> camera = ViewerOf(object);
        std::optional<Rect> world;
        for (const Ref<SpriteRenderer>& sprite : object.GetComponentsInChildren<SpriteRenderer>()) {
            if (!sprite->IsEnabled()) continue;
            if (!world) world = sprite->WorldBounds();
            world->Encapsulate(sprite->WorldBounds());
        }
        if (!camera || !world) return nullptr;
        box = {XY(camera->WorldToScreenPoint({world->min.x, world->min.y, 0})),
               XY(camera->WorldToScreenPoint({world->max.x, world->max.y, 0}))};
    }
    const float height = static_cast<float>(Screen::Size().y);
    return Json::array({box.min.x, height - box.max.y, box.max.x, height - box.min.y});
}

/// Active, and not hidden by a canvas or group above it or by its own graphic being off.
bool IsShown(const GameObject& object) {
    const auto isOff = [](const auto& component) { return !component->IsEnabled(); };
    const auto isClear = [](const Ref<CanvasGroup>& group) { return group->IsEnabled() && group->alpha <= 0; };
    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    return object.ActiveInHierarchy() && !(graphic && isOff(graphic)) &&
           std::ranges::none_of(object.GetComponentsInParent<Canvas>(), isOff) &&
           std::ranges::none_of(object.GetComponentsInParent<CanvasGroup>(), isClear);
}

/// Shown, and its own sprite, if it has one, drawn: a sprite that is switched off leaves its object active.
bool IsDrawn(const GameObject& object) {
    const Ref<SpriteRenderer> sprite = object.GetComponent<SpriteRenderer>();
    return IsShown(object) && !(sprite && !sprite->IsEnabled());
}

void Collect(const GameObject& object, const std::string& word, Json& found) {
    if (object.IsDestroyed()) return;
    if (Matches(object, word)) {
        const Ref<Text> label = object.GetComponentInChildren<Text>();
        found.push_back({{"path", object.Path()},
                         {"active", object.ActiveInHierarchy()},
                         {"shown", IsShown(object)},
                         {"drawn", IsDrawn(object)},
                         {"world", ToJson(object.Position2D())},
                         {"screen", ScreenPoint(object)},
                         {"box", ScreenBox(object)},
                         {"text", label ? label->text : ""}});
        // What a reader sees of it: the size it is drawn at, and the characters left where it is cut.
        if (label) found.back().update({{"font", label->DrawnFontSize()}, {"drawn_text", label->DrawnText()}});
        // And on the screen: the height of its letters in pixels, and whether a line that does not wrap runs over
        // its rectangle's ends.
        const Ref<UiRect> box = label ? label->GetComponent<UiRect>() : nullptr;
        if (box && Canvas::RootOf(label->SceneObject()) && box->Height() > 0) {
            found.back().update({{"screen_font", label->DrawnFontSize() * box->ScreenRect().Height() / box->Height()},
                                 {"runs_over", !label->wrap && label->fontSize > 0 &&
                                                   label->PreferredWidth() * label->DrawnFontSize() / label->fontSize >
                                                       box->Width() + 0.5f}});
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), word, found);
}

const Command find("find", [](Arguments& args, Json& answer) {
    const std::string word = args.Rest();
    Json& found = answer["objects"] = Json::array();
    for (const auto& root : World::Roots()) Collect(*root, word, found);
});

const Command step("step", [](Arguments& args, Json& answer) {
    const int count = args.Int();
    if (count < 0) throw std::invalid_argument("cannot step backwards");
    RunFrames(count);
    answer["scene"] = Scenes::ActiveName();
});

const Command load("load", [](Arguments& args, Json&) {
    const std::string scene = args.Rest();
    if (!Scenes::Exists(scene)) throw std::invalid_argument("unknown scene: " + scene);
    Scenes::Load(scene);
});

const Command shot("shot", [](Arguments& args, Json& answer) {
    const std::string file = args.Rest();
    const Bitmap picture = Display::Screenshot();
    if (picture.Empty()) throw std::runtime_error("there is no window to draw");
    if (!picture.SavePng(file)) throw std::runtime_error("cannot write " + file);
    answer["draw_calls"] = Display::DrawCalls();
});

const Command resize("resize", [](Arguments& args, Json&) {
    const Int2 size{args.Int(), args.Int()};
    Screen::SetResolution(size.x, size.y, false);
});

// Where the main camera stands and how wide it sees, to tell when it has caught up after a change of the screen.
const Command view("view", [](Arguments&, Json& answer) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 position = camera->SceneObject().Position();
    answer["position"] = {position.x, position.y, position.z};
    answer["height"] = camera->orthographic ? 2 * camera->orthographicSize : camera->fieldOfView;
});

const Command language("language", [](Arguments& args, Json& answer) {
    if (!args.Empty()) {
        const std::string before = LocalizationManager::CurrentLanguage();
        LocalizationManager::SetCurrentLanguage(args.Rest());
        // As the options screen does: every shown text hears of it, and the save keeps it.
        if (const std::string after = LocalizationManager::CurrentLanguage(); after != before) {
            GameEventManager::SendEvent(LanguageChangeEvent(after));
        }
    }
    answer["language"] = LocalizationManager::CurrentLanguage();
    answer["missing"] = LocalizationManager::MissingTerms();
});

const Command sounds("sounds", [](Arguments&, Json& answer) {
    answer["posted"] = Audio::PostedEvents();
    answer["loops"] = Audio::PlayingLoops();
    answer["silent"] = Audio::EventsWithoutSound();
});

std::vector<std::string> openedLinks;

const Setup keepLinks([] {
    Desktop::SetUrlOpener([](const std::string& url) {
        openedLinks.push_back(url);
        return true;
    });
});

const Command desktop("desktop", [](Arguments&, Json& answer) {
    answer["clipboard"] = Desktop::ClipboardText();
    answer["links"] = openedLinks;
});

}  // namespace
}  // namespace tarnwick::drive
