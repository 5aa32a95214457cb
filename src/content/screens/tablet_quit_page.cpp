/*
 * Builds the tablet's quit screen: a header above one centred column of keys, closed by a line
 * about challenge times. The keys are stored on the screen where it has a field for them, and each
 * is connected to one of the screen's click handlers. Those handlers do the work of leaving; here
 * the objects are only made and wired, so the screen comes first and its keys after.
 */
#include "content/screens/tablet_screens.h"

#include "engine/ui/layout.h"
#include "game/tablet/tablet_quit_screen.h"
#include "game/tablet/tablet_styled_object.h"

namespace tarnwick::tablet_screens {
namespace {

/// A column in the middle of a screen, below its title.
GameObject& Body(GameObject& screen, float width = 640) {
    GameObject& body = AddRect(screen, "Body", {{0.5f, 1}, {0.5f, 1}, align::kTop, {0, -100}, {width, 500}});
    AddColumn(body, 12, align::kTop);
    return body;
}

}  // namespace

void BuildQuitScreen(Parts& parts) {
    auto& screen = AddScreen<TabletQuitScreen>(parts, "QuitScreen");
    parts.tablet.quitScreen = screen;
    tablet_kit::Header(screen, "Tablet/QuitTitle");
    GameObject& body = Body(screen.SceneObject(), 480);
    UiRect::Of(body).SetAnchoredPosition({0, -150});
    AddColumn(body, 18, align::kTop);
    // The group sits on the column, so it takes in the keys and the warning together, while the
    // header stays outside.
    screen.buttonDisableGroup = body.AddComponent<TabletDisableGroup>();
    const auto key = [&](std::string name, const char* term, ButtonType type) -> TabletButton& {
        return Key(body, std::move(name), term, Placement::Sized(420, 66), type, "ui/tablet#door");
    };
    screen.backToTreehouseButton = key("BackToTreehouse", "Tablet/BackToTreehouse", ButtonType::Simple);
    // The handler refers to the screen itself and not to the local name, so it stays valid after
    // this function returns, as long as the screen lives.
    screen.backToTreehouseButton->onClick.Connect(screen,
                                                  [&screen](Ref<PickCursor>) { screen.OnClickReturnToTreehouse(); });
    screen.mainMenuQuitButton = key("MainMenu", "Tablet/ToMainMenu", ButtonType::Simple);
    screen.mainMenuQuitButton->onClick.Connect(screen,
                                               [&screen](Ref<PickCursor>) { screen.OnClickReturnToMainMenu(); });
    screen.quitToDesktopButton = key("QuitGame", "Tablet/QuitGame", ButtonType::Dangerous);
    screen.quitToDesktopButton->onClick.Connect(screen, [&screen](Ref<PickCursor>) { screen.OnClickQuitToDesktop(); });
    Key(body, "Cancel", "Tablet/Cancel", Placement::Sized(420, 58), ButtonType::Transparent, "ui/icons#back")
        .onClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickBurger(cursor); });
    screen.challengeTimesWarning = Label(body, "ChallengeWarning", "Tablet/TimesNotSent", tablet_kit::kSmallTextSize,
                                         Placement::Sized(420, 40), TabletTextLabel::LabelType::Subtitle)
                                       .SceneObject();
}

}  // namespace tarnwick::tablet_screens
