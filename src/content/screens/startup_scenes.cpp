/*
 * Builds the two scenes that a run starts with and the objects that stay for the whole of it.
 * RegisterStartupScenes hands a builder for each scene to Scenes. Both builders draw the same
 * splash with AddSplash, then pass its text objects to the component that drives the scene:
 * LoadScene in the first, StartGameState in the second. The second builder calls AddRunLongObjects
 * before it draws anything, so the entry object and its services exist by the time StartGameState
 * is added.
 */
#include "content/screens/startup_scenes.h"

#include "content/content.h"
#include "content/effects/smoke.h"
#include "content/items/item_table.h"
#include "content/levels/blank_level.h"
#include "content/party/twitch_voting.h"
#include "content/save/unlock_library.h"
#include "content/screens/kit.h"
#include "content/screens/windows.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "game/blocks/register_listeners.h"
#include "game/core/game_state.h"
#include "game/debug/test_component.h"
#include "game/frame/coroutine_component.h"
#include "game/frame/fsm_component.h"
#include "game/frame/game_entry.h"
#include "game/frame/resource_component.h"
#include "game/frame/version.h"
#include "game/input/joystick_component.h"
#include "game/party/challenge_time_cache.h"
#include "game/services/billboard_manager.h"
#include "game/services/cloud_room_component.h"
#include "game/services/manager_center_component.h"
#include "game/services/web_request_component.h"
#include "game/startup/cloud_host_heart_beat_component.h"
#include "game/startup/cloud_server_component.h"
#include "game/startup/common_ui.h"
#include "game/startup/load_scene.h"
#include "game/startup/network_listener.h"
#include "game/startup/procedure_component.h"
#include "game/startup/procedure_host_pre_ready.h"
#include "game/startup/start_game_state.h"
#include "game/tablet/rules_without_tablet.h"
#include "sdk/launch.h"

namespace tarnwick {

namespace {

constexpr int kSplashOrder = 300;
constexpr Color kSplashMist = Color::Hex(0xcbb8d4);

/// Draws a sprite of the splash at its own size, with its pivot at `position` from the parent's.
GameObject& AddSplashArt(GameObject& parent, const std::string& name, Vec2 position) {
    const Sprite art("screens/splash#" + name);
    // The art's own pivot goes into the placement, so an animated part turns or grows about the
    // point set in its drawing, not about the middle of its rectangle.
    const Placement placement{.pivot = art.Pivot(), .position = position, .size = art.PixelSize()};
    return AddImage(parent, name, art, placement).SceneObject();
}

/// A paper boat with a candle, on a mountain lake at night. Both scenes show it, and its loops fit the three seconds of
/// the first, so that nothing jumps between them.
GameObject& AddSplash(bool lightCandle) {
    GameObject& splash = GameObject::Create("Splash");
    AddScreenCanvas(splash, kSplashOrder);
    AddImage(splash, "Night", "screens/splash#night");

    // A point without size that the parts are placed from, so the whole picture moves with this
    // one position. The boat at -84 ends up at 76 - 84 = -8 from the centre of the screen.
    GameObject& emblem = AddRect(splash, "Emblem", Placement::Centered({0, 76}, {0, 0}));
    AddSplashArt(emblem, "stars", {0, 0});
    AddSplashArt(emblem, "lake", {0, 0});
    GameObject& boat = AddSplashArt(emblem, "boat", {0, -84});
    // The wick is a child of the boat and so rocks with it. It is a separate object from the flame
    // because both are scaled: "Catch" scales the wick and "Flicker" the flame, and the two
    // multiply instead of overwriting each other.
    GameObject& wick = AddRect(boat, "Wick", Placement::At(UiRect::Of(boat).Pivot(), {0, 116}, {0, 0}));
    GameObject& flame = AddSplashArt(wick, "flame", {0, 0});
    AddSplashArt(emblem, "wave", {0, -84});

    // Pairs of time and scale. The first and last scale are both 1, so the loop closes without a
    // jump, and its 1.5 seconds run exactly twice in one "Rock" of 3.
    const AnimationClip::Keys flicker{{0, 1}, {0.3f, 1.08f}, {0.7f, 0.95f}, {1.1f, 1.05f}, {1.5f, 1}};
    AddAnimator(boat).Clip("Rock", 3).Loop().Rotation({{0, 0}, {0.75f, 4}, {2.25f, -4}, {3, 0}}, Ease::InOut);
    AddAnimator(flame).Clip("Flicker", 1.5f).Loop().Scale(flicker, Ease::InOut);
    if (lightCandle) {
        // Plays once, as it has no Loop. The scale stays at 0 until 0.3 s and reaches 1 at 0.7 s;
        // the event at 0.3 s starts the sound just as the flame begins to grow. Without
        // lightCandle the wick gets no animator and the flame is there from the first frame.
        AddAnimator(wick).Clip("Catch", 0.7f).Scale({{0, 0}, {0.3f, 0}, {0.7f, 1}}, Ease::Back).Event(0.3f, [] {
            Audio::PostEvent("UI_Splash_Candle");
        });
    }
    return splash;
}

// The slogan and the notice both use this position, so in a scene that has both just one may be
// active at a time.
GameObject& AddSplashLine(GameObject& splash, const std::string& term, float fontSize) {
    Text& line = kit::Label(splash, term, fontSize, Placement::Centered({0, -206}, {900, 70}));
    line.color = kit::kCream;
    return line.SceneObject();
}

// Replaces whatever placement the text was made with, so the caller need not give one.
GameObject& AsFootnote(Text& text) {
    text.color = kSplashMist;
    UiRect::Of(text.SceneObject()).SetPlacement(Placement::Bottom(36, 28, 40));
    return text.SceneObject();
}

GameObject& AddVersionLine(GameObject& splash) {
    Text& version = kit::Value(splash, "Version", kit::kSmallText);
    // Translated once, while the scene is being built, with the version number as the argument of
    // the translated line.
    version.text = Translate("Splash/Version", VersionNumberToShow());
    return AsFootnote(version);
}

GameObject& AddNoticeLine(GameObject& splash) { return AddSplashLine(splash, "Splash/Notice", 34); }

void BuildFirstScene() {
    Instantiate(Templates::Get("TouchPanel"));

    GameObject& splash = AddSplash(true);
    AddVersionLine(splash);

    auto& loader = splash.AddComponent<LoadScene>();
    // LoadScene gets both lines and can swap them; the notice starts inactive because it lies on
    // the slogan's place.
    loader.slogan = AddSplashLine(splash, "Splash/Slogan", 44);
    loader.notice = AddNoticeLine(splash);
    loader.notice->SetActive(false);
}

void BuildInitScene() {
    AddRunLongObjects();

    // No "Catch" here: the candle was lit in the first scene and has to go on burning across the
    // change.
    GameObject& splash = AddSplash(false);
    AddNoticeLine(splash);

    auto& start = GameObject::Create("StartGameState").AddComponent<StartGameState>();
    // The version line is the object that StartGameState works with as its announcement.
    start.gameAnnouncement = AddVersionLine(splash);
    Text& loading = kit::Label(splash, "Splash/Loading", kit::kBodyText, Placement::Centered({0, -262}, {600, 40}));
    loading.color = kit::kYellow;
    start.loadText = loading.SceneObject();
    start.loadText->SetActive(false);
}

// CloseTips comes last because the banner's background, text and node have to be set on the
// component before it is asked to close them.
void AddCommonTips() {
    GameObject& root = GameObject::Create("CommonUI");
    AddScreenCanvas(root, kit::kNoticeOrder);
    auto& tips = root.AddComponent<CommonUI>();
    const kit::BannerParts banner = kit::Banner(root, "Tips", align::kTop, {0, -64}, kit::kBodyText, 720);
    tips.background = banner.background;
    tips.tipsText = banner.text;
    tips.tipsNode = banner.background.SceneObject();
    tips.CloseTips();
}

/// The components are started and updated in this order.
void AddEntryObject() {
    GameObject& entry = GameObject::Create("GameEntry");
    entry.AddComponent<GameEntry>();
    entry.AddComponent<ResourceComponent>();
    // Whatever the window layer adds to the entry object takes this place in the order, after the
    // resources and before the web requests.
    AddWindowLayer(entry);
    entry.AddComponent<WebRequestComponent>();
    entry.AddComponent<CloudServerComponent>();
    entry.AddComponent<CloudRoomComponent>();
    entry.AddComponent<CloudHostHeartBeatComponent>();
    entry.AddComponent<JoystickComponent>();
    entry.AddComponent<FsmComponent>();
    auto& procedures = entry.AddComponent<ProcedureComponent>();
    // A process launched as host begins with its own procedure; otherwise ProcedureComponent keeps
    // its default. The choice is made here, while the entry object is still being put together.
    if (LaunchOptions::Get().host) procedures.startProcedure = ProcedureHostPreReady::kName;
    entry.AddComponent<ManagerCenterComponent>();
    entry.AddComponent<CoroutineComponent>();
    entry.AddComponent<TestComponent>();
}

}  // namespace

// The block table, the smoke pool and the libraries are added before the entry object, so they are
// there when its components are created. Each call adds a complete new set and looks for no
// earlier one, so call it once in a run.
void AddRunLongObjects() {
    AddBlockTable();
    AddSmokePool();
    GameObject::Create("Sound Listener").AddComponent<RegisterListeners>();
    AddUnlockLibrary();
    AddBackgroundLibrary();
    Instantiate(Templates::Get("UserMessageManager"));
    AddEntryObject();
    GameObject::Create("NetworkListener").AddComponent<NetworkListener>();
    // Elsewhere the tablet keeps the room's rules; where nobody looks there is none.
    if (!Ui::IsWatched()) GameObject::Create("Rules Without Tablet").AddComponent<RulesWithoutTablet>();
    GameObject::Create("BillboardManager").AddComponent<BillboardManager>();
    // Times kept from an earlier run go out as soon as the boards can be reached.
    GameObject::Create("Challenge Time Cache").AddComponent<ChallengeTimeCache>();
    AddTwitchChatController();
    AddCommonTips();
}

// Passes the builders without calling them; this function creates no object itself.
void RegisterStartupScenes() {
    Scenes::Register(kFirstScene, BuildFirstScene);
    Scenes::Register(GameState::kInitScene, BuildInitScene);
}

}  // namespace tarnwick
