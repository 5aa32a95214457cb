#include "content/input/input_content.h"
#include "content/screens/kit.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/resource_path.h"
#include "game/input/ui_setting_panel_window.h"

namespace tarnwick {
namespace {

using kit::Tone;

constexpr const char* kButtonTemplate = "UI/TouchLayoutButton";
constexpr const char* kAreaTemplate = "UI/TouchLayoutArea";

/// A movable button as the editor shows it: its picture, which takes the drags.
void BuildDragObject(GameObject& root) {
    UiRect::Of(root).SetPlacement(Placement::At(align::kBottomRight, {0, 0}, {100, 100}));
    auto& button = root.AddComponent<UISettingDragObject>();
    Image& icon = AddImage(root, "Icon", "input/touch#jump", Placement::Fill());
    icon.takesPointer = true;
    button.icon = icon;
}

/// A part of the screen that keeps buttons out: hatched in the alert colour, so that it reads over any level.
void BuildLimitArea(GameObject& root) {
    root.AddComponent<UISettingLimitAreaObject>();
    AddImage(root, "Shade", "ui/kit#rounded", Placement::Fill({4}), kit::kOrange.WithAlpha(0.4f)).artScale = 0.5f;
    AddImage(root, "Edge", "ui/kit#frame", Placement::Fill({4}), kit::kOrange.WithAlpha(0.9f)).artScale = 0.5f;
}

/// The title, a line on what to do, the size buttons on the left and the way out on the right.
void AddToolbar(GameObject& root, UISettingPanelWindow& window) {
    GameObject& bar = kit::Panel(root, "Toolbar", Placement::At(align::kTop, {0, -106}, {860, 188})).SceneObject();
    kit::PopsIn(bar, "UI_Window_Open");
    kit::Label(bar, "Touch/LayoutTitle", kit::kTitleText, Placement::Top(40, 14, 30));
    kit::Paragraph(kit::Label(bar, "Touch/LayoutHint", kit::kSmallText, Placement::Top(58, 54, 36))).alignment =
        align::kCenter;
    const auto at = [](float x) { return Placement::At(align::kBottom, {x, 48}, {64, 62}); };
    window.btnMinus = kit::IconButton(bar, "Minus", "minus", Tone::Cream, at(-350));
    window.btnPlus = kit::IconButton(bar, "Plus", "plus", Tone::Cream, at(-276));
    const auto wide = [](float x) { return Placement::At(align::kBottom, {x, 48}, {170, 60}); };
    window.btnRevert = kit::TextButton(bar, "Revert", "Touch/Revert", Tone::Yellow, wide(-40));
    window.btnCancel = kit::TextButton(bar, "Cancel", "Windows/Cancel", Tone::Cream, wide(140));
    window.btnSave = kit::TextButton(bar, "Save", "Touch/Save", Tone::Teal, wide(318));
}

void BuildTouchLayoutEditor(GameObject& root) {
    auto& window = kit::AddWindow<UISettingPanelWindow>(root);
    // The level stays in sight, a little dimmed, so that the player sees where the buttons will sit.
    AddImage(root, "Veil", {}, Placement::Fill(), kit::kPlum.WithAlpha(0.75f)).takesPointer = true;

    GameObject& screen = AddRect(root, "Screen");
    window.limitAreaContainer = AddRect(screen, "Areas");
    window.limitAreaObjectPrefab = Templates::Get(kAreaTemplate);
    window.dragObjectContainer = AddRect(screen, "Buttons");
    window.dragObjectPrefab = Templates::Get(kButtonTemplate);
    // It takes the chosen button's rectangle, and its rim stands outside it.
    GameObject& cover = AddRect(screen, "Selection", Placement::Sized(100, 100));
    AddImage(cover, "Rim", "ui/kit#frame", Placement::Fill(-14), kit::kTeal);
    window.selectCover = UiRect::Of(cover);
    window.limitAreaBorder = AddImage(root, "Border", "ui/kit#frame", Placement::Fill({6}));

    for (const char* picture : {"stick", "jump", "dance", "sprint", "cancel"}) {
        window.btnSpriteList.emplace_back(std::string("input/touch#") + picture);
    }
    AddToolbar(root, window);
}

}  // namespace

void RegisterTouchLayoutEditor() {
    Templates::Register(kButtonTemplate, BuildDragObject);
    Templates::Register(kAreaTemplate, BuildLimitArea);
    Templates::Register(ResourcePath::GetUIPrefabPath(UIWindowId::UISettingPanelWindow), BuildTouchLayoutEditor);
}

}  // namespace tarnwick
