/*
 * Builds the main menu's scene and the loading screen, and registers both builders by name. The
 * menu's builder makes the backdrop's camera and the interface camera first, because the book
 * hangs below the second and the title needs both. One MainMenuControl then ties the rest
 * together: it holds the book, the play prompt and the splashes, while the prompt's key and the
 * player's card call back to it. The loading screen is a template of its own, which the menu
 * instantiates when there is none yet. What covers what follows from the order number given to
 * each screen canvas.
 */
#include "content/screens/main_menu_scene.h"

#include "content/cameras/ui_camera.h"
#include "content/screens/chat.h"
#include "content/screens/kit.h"
#include "content/screens/main_menu_announcement.h"
#include "content/screens/main_menu_backdrop.h"
#include "content/screens/player_icon.h"
#include "content/screens/tablet_kit.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "game/cursors/cursor_templates.h"
#include "game/cursors/inventory_book.h"
#include "game/hub/main_menu_control.h"
#include "game/hub/quickstarttreehouse.h"
#include "game/hub/title_beside_book.h"
#include "game/net/ugc_name_tag.h"
#include "game/tablet/canvas_splash.h"
#include "game/tablet/loading_interstitial_splash.h"

namespace tarnwick {
namespace {

/// Above the windows, which must not show through while a scene loads, and below the notices.
constexpr int kLoadingOrder = 1500;

void BuildLoadingScreen(GameObject& root) {
    AddScreenCanvas(root, kLoadingOrder);
    auto& splash = root.AddComponent<LoadingInterstitialSplash>();
    splash.canvasGroup = root.AddComponent<CanvasGroup>();
    splash.fadeInTime = 0.25f;
    splash.fadeOutTime = 0.35f;
    splash.showTime = 0.2f;
    splash.fadeOutAutomatically = false;

    Image& cover = AddImage(root, "Cover", {}, Placement::Fill(), kit::kPlum);
    // The cover fills the screen and takes the pointer, so a click during a load does not fall
    // through to the canvases of lower order.
    cover.takesPointer = true;
    tablet_kit::TitleLetters(root, Placement::Centered({0, 90}, {520, 130}), 120);
    Image& spinner = AddImage(root, "Spinner", "ui/kit#spinner", Placement::Centered({0, -40}, {84, 84}));
    // It turns while a scene loads, when the game's clock may stand still.
    AddAnimator(spinner.SceneObject(), Animator::Timing::Unscaled)
        .Clip("Spin", 1.2f)
        .Loop()
        .Rotation({{0, 0}, {1.2f, -360}});
    // This assignment replaces the whole list, so it has to stay ahead of the loop and the text
    // lines below, which append to it.
    splash.graphics = {cover, spinner};
    // TitleLetters must have left a child named "Title" on this root, since the result is used
    // without a test. Each letter is an image of its own and is listed singly.
    for (const auto& letter : root.FindChild("Title")->GetComponentsInChildren<Image>())
        splash.graphics.push_back(letter);

    const auto line = [&](std::string name, float y, float size) -> Text& {
        Text& text =
            kit::Outlined(kit::Value(root, std::move(name), size, Placement::Centered({0, y}, {900, size + 12})));
        splash.graphics.push_back(text);
        return text;
    };
    splash.levelName = line("LevelName", -130, 34);
    splash.currentGameMode = line("Mode", -175, 24);
    splash.levelCode = line("Code", -212, 22);
    GameObject& author = AddRect(root, "Author", Placement::Centered({0, -250}, {500, 40}));
    UGCNameTag& tag = AddNameTag(author, 22, 500);
    UiRect::Of(tag.SceneObject()).SetPlacement(Placement::Centered({0, 0}, {500, 22}));
    splash.graphics.push_back(kit::Outlined(*tag.usernameText));
    splash.authorNameTag = tag;
    tag.SceneObject().SetActive(false);
}

/// Over the menu and under the windows, which must stay within reach: the consent window comes up at once.
constexpr int kMenuSplashOrder = kit::kWindowOrder - 10;
constexpr Color kNight = Color::Hex(0x241a30);

CanvasSplash& AddMenuSplash(GameObject& parent, const char* name, int order) {
    GameObject& root = AddRect(parent, name, Placement::Fill());
    AddScreenCanvas(root, order);
    auto& splash = root.AddComponent<CanvasSplash>();
    splash.canvasGroup = root.AddComponent<CanvasGroup>();
    return splash;
}

/// The night of the first scene, lifted off the menu once the title and the sound card have had their turn; a press
/// skips all three.
void AddMenuSplashes(MainMenuControl& menu) {
    GameObject& holder = GameObject::Create("Splashes");
    CanvasSplash& blackFade = AddMenuSplash(holder, "BlackFade", kMenuSplashOrder);
    blackFade.startShowing = true;
    // The times are fitted to each other: the title's 1.0 + 0.3 and the sound card's 0.25 + 0.75 +
    // 0.25 make 2.55 seconds, just within the 2.2 + 0.5 = 2.7 that the night takes. A longer title
    // or card needs a longer time here too.
    blackFade.showTime = 2.2f;
    blackFade.fadeOutTime = 0.5f;
    blackFade.graphics = {AddImage(blackFade.SceneObject(), "Night", {}, Placement::Fill(), kNight)};

    CanvasSplash& title = AddMenuSplash(holder, "Splash", kMenuSplashOrder + 1);
    title.startShowing = true;
    title.showTime = 1.0f;
    title.fadeOutTime = 0.3f;
    tablet_kit::TitleLetters(title.SceneObject(), Placement::Centered({0, 40}, {620, 150}), 140);
    for (const auto& letter : title.SceneObject().GetComponentsInChildren<Image>()) title.graphics.push_back(letter);
    Text& tagline = kit::Label(title.SceneObject(), "Credits/Tagline", 34, Placement::Centered({0, -90}, {900, 50}));
    tagline.color = kit::kCream;
    title.graphics.push_back(tagline);

    CanvasSplash& sound = AddMenuSplash(holder, "AudioSplash", kMenuSplashOrder + 1);
    sound.fadeInTime = 0.25f;
    sound.showTime = 0.75f;
    sound.fadeOutTime = 0.25f;
    sound.fadeInSoundEvent = "UI_Splash_Sound";
    Image& phones = AddImage(sound.SceneObject(), "Headphones", "screens/menu_splash#headphones",
                             Placement::Centered({0, 50}, {220, 200}));
    Text& line = kit::Label(sound.SceneObject(), "Splash/SoundOn", 34, Placement::Centered({0, -100}, {900, 50}));
    line.color = kit::kCream;
    sound.graphics = {phones, line};

    // The sound card is not given startShowing; this link brings it up after the title, which is
    // why the two can share one canvas order. The night is outside the chain and keeps its own
    // times.
    title.nextScreen = sound;
    menu.splashes = {blackFade, title, sound};
}

/// The key that opens the tablet, for whoever has not pressed anything yet.
void AddPlayPrompt(MainMenuControl& control) {
    GameObject& prompt = GameObject::Create("PlayPrompt");
    AddScreenCanvas(prompt, 10);
    GameObject& button = AddRect(prompt, "Holder", Placement::At(align::kBottom, {0, 120}, {340, 104}));
    Button& play = kit::TextButton(button, "Play", "Tablet/PlayButton", kit::Tone::Teal, Placement::Fill());
    play.onClick.Connect(control, [&control] { control.OnTabletButtonClick(true); });
    kit::PopsIn(play.SceneObject());
    kit::Outlined(kit::Label(button, "Tablet/PressToPlay", kit::kBodyText, Placement::Bottom(34, -42)));
    // The holder rather than the key inside it, so that the caption under the key is shown and
    // hidden along with it.
    control.tabletButton = button;
}

void BuildMainMenu() {
    Camera& eye = AddMainMenuBackdrop();
    // An instance that is still there from an earlier scene is kept, so a return to the menu does
    // not stack a second loading screen.
    if (!LoadingInterstitialSplash::Instance()) Instantiate(Templates::Get("LoadingInterstitialSplash"));

    Camera& interfaceCamera = AddUiCamera();
    // The menu's player works the tablet as the hub's players work the rules, and leaves the menu by Back.
    GameObject& bookObject =
        Instantiate(Templates::Get("MainMenuBook"), interfaceCamera.SceneObject(), [](GameObject& root) {
            // The template must carry an InventoryBook on its root: both this callback and the
            // fetch of the book below use the result without a test.
            root.GetComponent<InventoryBook>()->pickCursorPrefab = Templates::Get(kRulePickCursorTemplate);
        });
    InventoryBook& book = *bookObject.GetComponent<InventoryBook>();
    // The title is found by name below the backdrop's camera, so AddMainMenuBackdrop must have put
    // it there. It gets both cameras because the book hangs below one and the title below the
    // other.
    auto& title = eye.SceneObject().FindChild("Title")->AddComponent<TitleBesideBook>();
    title.book = book;
    title.bookCamera = interfaceCamera;
    title.titleCamera = eye;
    GameObject& control = GameObject::Create("MainMenuControl");
    auto& menu = control.AddComponent<MainMenuControl>();
    menu.inventoryBook = book;
    AddPlayPrompt(menu);
    book.announcement = AddMainMenuAnnouncement();
    GameObject& card = GameObject::Create("PlayerCard");
    AddScreenCanvas(card, 10);
    AddPlayerIconPanel(card, menu);
    AddMenuSplashes(menu);
    // For development only: it does nothing until it is ticked.
    control.AddComponent<QuickStartTreeHouse>();
}

}  // namespace

void RegisterMainMenuScene() {
    // BuildMainMenu asks for this very name, so the template has to be registered before the
    // menu's scene is built.
    Templates::Register("LoadingInterstitialSplash", BuildLoadingScreen);
    Scenes::Register("MainMenu", BuildMainMenu);
}

}  // namespace tarnwick
