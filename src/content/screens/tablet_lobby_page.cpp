/*
 * Builds the tablet screen for a room's tag, privacy, code and password. The builder creates the
 * objects, stores the labels whose text changes in the TabletLobbyOptionsScreen component, and
 * connects each key to a method of that component. Presses on tag and privacy go through the
 * screen to the rule dialog, while the code and the password each have a show key and a copy key
 * of their own. The screen hangs under the tablet's bottom transition layer, so that layer has to
 * exist before the call.
 */
#include "content/screens/tablet_lobby_page.h"

#include "content/screens/kit.h"
#include "content/screens/tablet_kit.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_lobby_options_screen.h"
#include "game/tablet/tablet_modal_overlay.h"

namespace tarnwick {
namespace {

using tablet_kit::Key;
using tablet_kit::Label;
using ButtonType = TabletButton::ButtonType;

/// A secret of the room: its name, the value behind a show key, and a copy key. Returns the value's label.
TabletTextLabel& SecretLine(GameObject& parent, std::string name, const char* term, std::function<void()> show,
                            std::function<void()> copy, Component& owner) {
    // The parts share the 580 units without overlapping: the name ends at 160, the window spans
    // 166 to 342, the show key 352 to 456 and the copy key 464 to 572. Widening one means moving
    // its neighbours.
    Image& line = AddImage(parent, std::move(name), "ui/tablet#line", Placement::Sized(580, 60));
    GameObject& row = line.SceneObject();
    Label(row, "Name", term, tablet_kit::kTextSize, Placement::Fill({20, 4, 420, 6})).GetComponent<Text>()->alignment =
        align::kLeft;
    kit::Well(row, "Window", Placement::Corner(align::kLeft, {166, 0}, {176, 46}));
    TabletTextLabel& value =
        Label(row, "Value", "", tablet_kit::kTextSize, Placement::Corner(align::kLeft, {170, 0}, {168, 40}));
    value.dynamicTextSize = true;
    value.bigSizeText = static_cast<int>(tablet_kit::kTextSize);
    value.mediumSizeText = 21;
    value.smallSizeText = 17;
    // The handlers copy show and copy, because both are parameters and are gone once this function
    // returns.
    Key(row, "Show", "Tablet/Show", Placement::Corner(align::kRight, {-124, 0}, {104, 48}), ButtonType::Transparent,
        "ui/icons#search")
        .onClick.Connect(owner, [show](Ref<PickCursor>) { show(); });
    Key(row, "Copy", "Tablet/Copy", Placement::Corner(align::kRight, {-8, 0}, {108, 48}), ButtonType::Simple)
        .onClick.Connect(owner, [copy](Ref<PickCursor>) { copy(); });
    return value;
}

}  // namespace

TabletLobbyOptionsScreen& BuildLobbyOptionsScreen(Tablet& tablet, TabletModalOverlay& modal) {
    GameObject& object = AddRect(*tablet.transitionBottomLayer, "LobbyOptionsScreen");
    object.AddComponent<CanvasGroup>();
    auto& screen = object.AddComponent<TabletLobbyOptionsScreen>();
    screen.canvasGroup = object.GetComponent<CanvasGroup>();
    // The tablet finds its screens through this list, and the dialog needs its own reference to
    // this one.
    tablet.tabletScreens.push_back(screen);
    modal.lobbyOptionsScreen = screen;
    tablet_kit::Header(screen, "Tablet/LobbyTitle");

    GameObject& body = AddRect(object, "Body", {{0.5f, 1}, {0.5f, 1}, align::kTop, {0, -100}, {640, 470}});
    AddColumn(body, 10, align::kTop);
    // Only tag and privacy sit under the disable group, so switching it off leaves the code and
    // password lines working. The height of 114 fits two lines of 52 with the gap of 10.
    GameObject& editable = AddRect(body, "Editable", Placement::Sized(580, 114));
    AddColumn(editable, 10, align::kTop);
    screen.lobbyOptionsGroup = editable.AddComponent<TabletDisableGroup>();
    // SettingLine returns the value's label and hands back the key through this pointer, so the
    // key can be used only after the call.
    TabletButton* tagKey = nullptr;
    screen.lobbyTagValueText = tablet_kit::SettingLine(editable, "Tag", "Network/LobbyTag", &tagKey);
    tagKey->onClick.Connect(screen,
                            [&screen](Ref<PickCursor>) { screen.OpenModalOverlay(TabletRule::LobbyOptionsTag); });
    TabletButton* privacyKey = nullptr;
    tablet_kit::SettingLine(editable, "Privacy", "Network/Privacy", &privacyKey);
    privacyKey->onClick.Connect(
        screen, [&screen](Ref<PickCursor>) { screen.OpenModalOverlay(TabletRule::LobbyOptionsPrivacy); });

    screen.lobbyCodeText = SecretLine(
        body, "Code", "Tablet/LobbyCode", [&screen] { screen.OnClickShowToggle(); },
        [&screen] { screen.OnClickCopyLobbyCode(); }, screen);
    screen.passwordText = SecretLine(
        body, "Password", "Tablet/LobbyPassword", [&screen] { screen.OnClickPasswordShowToggle(); },
        [&screen] { screen.OnClickCopyPassword(); }, screen);
    Label(body, "Hint", "Tablet/LobbyHint", tablet_kit::kSmallTextSize, Placement::Sized(580, 70),
          TabletTextLabel::LabelType::Subtitle)
        .GetComponent<Text>()
        ->bestFit = true;
    return screen;
}

}  // namespace tarnwick
