/*
 * Builds the game's common windows and registers each builder under the resource path of its
 * window id. A builder receives an empty root, adds the window's component, lays out its parts
 * with the kit and stores those that the component has to reach. Windows that take an answer
 * finish with a KeyMenu, which needs their buttons to exist: it gets the rows of controls, the one
 * selected first and the one that Back presses, or null for none. AddWindowLayer makes the canvas
 * and the root named "Windows" that UIComponent holds.
 */
#include "content/screens/windows.h"

#include "content/screens/kit.h"
#include "engine/scene/template.h"
#include "engine/ui/toggle.h"
#include "game/core/resource_path.h"
#include "game/frame/ui_common_confirm_window.h"
#include "game/frame/ui_common_window.h"
#include "game/frame/ui_component.h"
#include "game/startup/display_name.h"
#include "game/startup/privacy_window.h"
#include "game/startup/ui_common_tip_window.h"
#include "game/startup/ui_login_window.h"
#include "game/startup/ui_name_window.h"
#include "game/startup/ui_waiting_window.h"
#include "sdk/outside_links.h"

namespace tarnwick {
namespace {

using kit::Tone;

// Title and content start empty, and the two buttons get no handler here, since the question and
// its answers differ from one use to the next. The selection starts on Yes, and Back presses No.
void BuildConfirmWindow(GameObject& root) {
    auto& window = kit::AddWindow<UICommonConfirmWindow>(root);
    const kit::DialogParts dialog = kit::Dialog(root, "");
    window.titleText = dialog.title;
    window.contentText = kit::Paragraph(kit::Value(dialog.body, "Content"));
    window.noButton = kit::TextButton(dialog.buttons, "No", "Windows/Cancel");
    window.yesButton = kit::TextButton(dialog.buttons, "Yes", "Windows/OK", Tone::Teal);
    kit::KeyMenu(root, {{window.noButton.Get(), window.yesButton.Get()}}, *window.yesButton, window.noButton.Get());
}

void BuildTipWindow(GameObject& root) {
    auto& window = kit::AddWindow<UICommonTipWindow>(root);
    // The group is looked up and not added, so the root must already have one by this point.
    window.canvasGroup = root.GetComponent<CanvasGroup>();
    // In the upper third: the middle of the view is where a level's start and its rides are.
    const kit::BannerParts banner = kit::Banner(root, "Tip", align::kCenter, {0, 190}, 28, 760);
    window.tipNode = banner.background.SceneObject();
    window.background = banner.background;
    window.tipText = banner.text;
    kit::PopsIn(*window.tipNode);

    // The second form of a tip, a sign with no text. It has the same centre as the banner, so the
    // two would overlap if both were shown.
    window.imageOnlyNode = kit::Card(root, "Sign", Placement::Centered({0, 190}, {120, 110})).SceneObject();
    kit::Icon(*window.imageOnlyNode, "warning", Placement::Fill({20, 16, 23, 22}), kit::kOrange);
}

// It has no buttons and no KeyMenu, so the player has nothing to press in it.
void BuildWaitingWindow(GameObject& root) {
    auto& window = kit::AddWindow<UIWaitingWindow>(root);
    kit::Scrim(root);
    GameObject& panel = kit::Panel(root, "Panel", Placement::Sized(230, 210)).SceneObject();
    kit::PopsIn(panel);
    window.icon = AddImage(panel, "Spinner", "ui/kit#spinner", Placement::Centered({-3, 26}, {104, 104})).SceneObject();
    kit::Label(panel, "Windows/Waiting", kit::kBodyText, Placement::Centered({-3, -52}, {180, 34}));
}

void BuildAdviceWindow(GameObject& root) {
    auto& window = kit::AddWindow<UICommonWindow>(root);
    const kit::BannerParts banner = kit::Banner(root, "Advice", align::kTop, {0, -64}, 25, 720);
    window.tipsBg = banner.background;
    window.tipsText = banner.text;
}

// The name is used twice, as the object's name and after "Login/" as the term: "Community" gives
// "Login/Community". `open` is a plain function pointer, so it takes a static method or a lambda
// without captures.
struct LinkButton {
    const char* name;
    outside_links::Link link;
    void (*open)();
};

// Returns just the buttons that were built, for use as a row of a KeyMenu. A link that is not set
// gets no button, so the result can be shorter than the input, or empty. The scene keeps the
// buttons; the pointers do not own them.
std::vector<Control*> AddLinkButtons(GameObject& parent, std::initializer_list<LinkButton> links) {
    std::vector<Control*> buttons;
    for (const auto& [name, link, open] : links) {
        if (!link.IsSet()) continue;
        Button& button =
            kit::TextButton(parent, name, std::string("Login/") + name, Tone::Blue, Placement::Sized(180, 52));
        // A static function has no object of its own to connect with, so the button stands in as
        // the receiver.
        button.onClick.Connect(button, open);
        buttons.push_back(&button);
    }
    return buttons;
}

void AddPrivacyWindow(GameObject& parent, Toggle& agreeBox) {
    GameObject& root = AddRect(parent, "Privacy");
    auto& window = root.AddComponent<PrivacyWindow>();
    // The box belongs to the login window around this one, so agreeing here also ticks the box
    // there.
    window.toggle = agreeBox;

    const kit::DialogParts dialog = kit::Dialog(root, "Login/PrivacyTitle", 720);
    kit::Paragraph(kit::Label(dialog.body, "Login/PrivacyText", 23)).alignment = align::kLeft;
    GameObject& links = AddRect(dialog.body, "Links");
    AddRow(links, 14);
    AddSizeToFit(links, false, true);
    const std::vector<Control*> linkButtons =
        AddLinkButtons(links, {{"PrivacyPolicy", outside_links::kPrivacyPolicy, PrivacyWindow::OnClickHttpPrivacy},
                               {"UserAgreement", outside_links::kUserAgreement, PrivacyWindow::OnClickHttpUser},
                               {"Registration", outside_links::kSiteRegistration, PrivacyWindow::OnClickHttpICP}});
    // With no link set, the row is switched off and does not stand empty in the dialog.
    links.SetActive(links.ChildCount() > 0);

    Button& decline = kit::TextButton(dialog.buttons, "Decline", "Login/Decline");
    decline.onClick.Connect(window, &PrivacyWindow::OnClickNoButton);
    Button& agree = kit::TextButton(dialog.buttons, "Agree", "Login/Agree", Tone::Teal);
    // The box is ticked before OnClickYesButton runs, so that whatever follows from the answer
    // already finds it on. That extra step is why this is a lambda and not a method pointer as for
    // Decline.
    agree.onClick.Connect(window, [&window] {
        window.toggle->SetOn(true);
        window.OnClickYesButton();
    });
    // Declining quits the game, which is more than a Back press should do.
    kit::KeyMenu(root, {linkButtons, {&decline, &agree}}, agree, nullptr);
}

/// Keeps to the bottom of the screen, so that the menu's title shows above it.
void BuildLoginWindow(GameObject& root) {
    auto& window = kit::AddWindow<UILoginWindow>(root);
    AddHitArea(root);
    GameObject& panel = kit::Panel(root, "Panel", Placement::At(align::kBottom, {0, 130}, {540, 196})).SceneObject();
    kit::PopsIn(panel);

    GameObject& buttons = AddRect(panel, "Buttons", Placement::Top(84, 26, 30));
    AddRow(buttons, 18);
    // Signing in shows the start beside the sign-in, where the keys' selection moves on to it.
    window.loginButton = kit::TextButton(buttons, "Login", "Login/SignIn", Tone::Teal, Placement::Sized(300, 84));
    window.startButton = kit::TextButton(buttons, "Start", "Login/Start", Tone::Teal, Placement::Sized(290, 84));
    // Not all three buttons fit at once. The row is 540 - 2 * 30 = 480 wide, which holds start and
    // sign-out, 290 + 18 + 160 = 468, but not sign-in beside start.
    window.logoutButton = kit::TextButton(buttons, "Logout", "Login/SignOut", Tone::Cream, Placement::Sized(160, 60));
    Toggle& agreeBox = kit::CheckBox(panel, "AgreeBox", "Login/AgreeBox", Placement::Bottom(44, 30, 84));

    window.versionText = kit::Outlined(
        kit::Value(root, "Version", kit::kSmallText, Placement::Corner(align::kBottomRight, {-20, 12}, {200, 28})));
    window.versionText->alignment = align::kRight;

    window.rightButtons = AddRect(root, "Links", Placement::Corner(align::kBottomRight, {-16, 52}, {180, 200}));
    // Aligned to the bottom, so that with fewer links the rest stay down in the corner.
    AddColumn(*window.rightButtons, 10, align::kBottom);
    const std::vector<Control*> links =
        AddLinkButtons(*window.rightButtons, {{"ChatGroup", outside_links::kChatGroup, UILoginWindow::OnQQClick},
                                              {"Community", outside_links::kCommunity, UILoginWindow::OnCommunityClick},
                                              {"Studio", outside_links::kStudio, UILoginWindow::OnStudioClick}});
    // The row of links may be empty. Back presses nothing here, as there is no answer that it
    // could stand for.
    kit::KeyMenu(root,
                 {{window.loginButton.Get(), window.startButton.Get(), window.logoutButton.Get()}, {&agreeBox}, links},
                 *window.loginButton, nullptr);
    // After the window's own menu, so that it hears the keys first while it asks.
    AddPrivacyWindow(root, agreeBox);
}

/// A field over the name's problem, if any, and Cancel and OK. The field is typed into as the window opens.
void BuildNameWindow(GameObject& root) {
    auto& window = kit::AddWindow<UINameWindow>(root);
    const kit::DialogParts dialog = kit::Dialog(root, "Name/Title", 640);
    kit::Paragraph(kit::Label(dialog.body, "Name/Question", 24, Placement::Sized(0, 64)));
    // The field takes its limit from DisplayName, so the longest name is set in one place.
    window.field = kit::TextField(dialog.body, "NameField", "Name/Hint", Placement::Sized(0, 60),
                                  static_cast<int>(DisplayName::kLongest));
    window.problemText = kit::Paragraph(kit::Value(dialog.body, "Problem", kit::kSmallText, Placement::Sized(0, 32)));
    window.problemText->color = kit::kOrange;
    Button& cancel = kit::TextButton(dialog.buttons, "Cancel", "Windows/Cancel");
    cancel.onClick.Connect(window, &UINameWindow::OnCancel);
    window.cancelButton = cancel;
    Button& ok = kit::TextButton(dialog.buttons, "OK", "Windows/OK", Tone::Teal);
    ok.onClick.Connect(window, &UINameWindow::OnOk);
    // Submitting from the field runs the same OnOk as the button, so a name is handled alike
    // either way.
    window.field->onSubmit.Connect(window, &UINameWindow::OnOk);
    kit::KeyMenu(root, {{window.field.Get()}, {&cancel, &ok}}, ok, &cancel);
}

}  // namespace

void RegisterWindows() {
    // A new window needs its builder listed here. The privacy window has no entry because the
    // login window builds it as a child of its own.
    const std::pair<UIWindowId, void (*)(GameObject&)> builders[] = {
        {UIWindowId::UICommonConfirmWindow, BuildConfirmWindow}, {UIWindowId::UICommonTipWindow, BuildTipWindow},
        {UIWindowId::UIWaitingWindow, BuildWaitingWindow},       {UIWindowId::UICommonWindow, BuildAdviceWindow},
        {UIWindowId::UILoginWindow, BuildLoginWindow},           {UIWindowId::UINameWindow, BuildNameWindow},
    };
    for (const auto& [id, builder] : builders) Templates::Register(ResourcePath::GetUIPrefabPath(id), builder);
}

// The canvas gets its order from the kit. The UIComponent on the layer is given a child as its
// root, not the layer itself, so the windows have an object of their own to hang from.
void AddWindowLayer(GameObject& entry) {
    GameObject& layer = entry.AddChild("UI");
    AddScreenCanvas(layer, kit::kWindowOrder);
    layer.AddComponent<CanvasGroup>();
    layer.AddComponent<UIComponent>().uiRoot = AddRect(layer, "Windows");
}

}  // namespace tarnwick
