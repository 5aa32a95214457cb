#include "content/hub/hub_scene.h"

#include <fmt/format.h>

#include "content/animals/character_template.h"
#include "content/cameras/game_camera.h"
#include "content/cameras/ui_camera.h"
#include "content/hub/hub_props.h"
#include "content/net/join_indicator.h"
#include "content/party/party_content.h"
#include "content/scenery/backdrop.h"
#include "content/scenery/ground.h"
#include "content/screens/mods_display.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/character/character.h"
#include "game/character/collision_tag.h"
#include "game/cursors/cursor_templates.h"
#include "game/frame/game_state.h"
#include "game/frame/layers.h"
#include "game/hub/custom_level_portal.h"
#include "game/hub/level_portal.h"
#include "game/hub/level_select_controller.h"
#include "game/hub/lobby_start_point.h"
#include "game/hub/party_mode_toggle.h"
#include "game/hub/treehouse_grow.h"
#include "game/input/zoom_camera.h"
#include "game/match/count_down_start.h"
#include "game/match/hot_seat.h"
#include "game/match/hotseat_message.h"
#include "game/net/player_join_indicator.h"
#include "game/save/save_game_on_disable.h"

namespace tarnwick {
namespace {

constexpr int kTreeStages = 19;
constexpr float kLeft = -25, kRight = 29;
constexpr float kAnimalPitch = 1.25f;

/// The order in which the animals stand, the four that everybody has first.
constexpr std::array kStartAnimals{Animals::RACCOON,  Animals::QUANDOR,   Animals::SHEEP, Animals::BRIMBLE,
                                   Animals::SQUIRREL, Animals::CHAMELEON, Animals::ROBOT, Animals::ELEPHANT,
                                   Animals::MONKEY,   Animals::SNAKE,     Animals::HIPPO, Animals::TURTLE};

void AddSolid(GameObject& parent, const char* name, const Rect& area) {
    GameObject& solid = parent.AddChild(name, area.Center());
    solid.SetLayer(layers::kFixed);
    SetCollisionTag(solid, Tag::Solid);
    solid.AddComponent<BoxCollider>(area.Size());
}

void AddFloor(GameObject& house, const Rect& area, const GroundPalette& palette) {
    AddSolid(house, "Floor", area);
    AddTurfGround(house, area, palette);
}

void AddDeck(GameObject& house, const char* name, Vec2 from, float width) {
    const Rect area{{from.x, from.y - 0.5f}, {from.x + width, from.y}};
    AddSolid(house, name, area);
    SpriteRenderer& planks = AddSprite(house, "hub/treehouse#deck", area.Center(), sorting::kDefault, 0);
    planks.drawMode = SpriteRenderer::DrawMode::Sliced;
    planks.size = {width + 0.3f, 0.75f};
}

void AddBackdrop() {
    GameObject& backdrop = GameObject::Create("Backdrop");
    backdrop.SetPosition(Vec2(2, 8));
    BackdropLayer sky(backdrop, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xffd9b0)}, {0.4f, Color::Hex(0xf7c6c9)}, {1, Color::Hex(0x8d8fd0)}}, -6, 14);
    sky.Sun({6, 2.5f}, 2.2f, Color::Hex(0xfff1c9));
    sky.Clouds(14, 2, 7, Color::Hex(0xfffaf0, 0.6f), 0.8f, 0.06f);
    BackdropLayer far(backdrop, "Far Woods", 0.25f);
    far.Hills({-2.5f, 1.2f, 23, 1.5f}, Color::Hex(0xb7a9cf), Color::Hex(0xcab8d2), 3);
    BackdropLayer near(backdrop, "Near Woods", 0.5f);
    const std::vector<Sprite> trees{"scenery/nature#tree", "scenery/nature#poplar"};
    const Ridge woods{-5, 0.8f, 15, 5};
    near.Plant(woods, trees, Color::Hex(0x86a88f), 1.3f, 3, {-60, 60});
    near.Hills(woods, Color::Hex(0x9dbf8e), Color::Hex(0x6e8a76), 4);
}

Ref<LobbyStartPoint> AddStartPoint(GameObject& parent, Animals animal, Vec2 position) {
    GameObject& spot = parent.AddChild(fmt::format("Start {}", EnumName(animal)), position);
    auto& point = spot.AddComponent<LobbyStartPoint>();
    point.AssociatedCharacter = animal;
    if (animal != Animals::HOST_USE) AddSprite(spot, "hub/treehouse#start_mat", {0, -0.42f}, sorting::kBackground1, 0);
    // Characters stand at the root, as in a level: their rays pass over what lies with them below one parent.
    auto& character = Instantiate<Character>(Templates::Get(kCharacterTemplate));
    character.SceneObject().SetName(EnumName(animal));
    character.SceneObject().SetPosition(WithZ(spot.Position2D()));
    point.character = character;
    character.SetSprites(animal);
    return point;
}

GameObject& AddInterface(LevelSelectController& hub) {
    Camera& camera = AddUiCamera(hub.SceneObject());
    hub.UICamera = camera;
    GameObject& ui = camera.SceneObject();
    hub.CountDownStart = Instantiate<countDownStart>(Templates::Get("countDownStart"), ui);
    hub.HotseatPlayerMessage = Instantiate<HotseatMessage>(Templates::Get("HotseatMessage"), ui);

    GameObject& prompts = ui.AddChild("Join Prompts");
    AddScreenCanvas(prompts, 5);
    for (int number = 1; number <= LevelSelectController::kSlots; ++number) {
        const float x = (static_cast<float>(number) - 3) * (kJoinIndicatorSize.x + 8);
        hub.PlayerJoinIndicators.push_back(
            AddJoinIndicator(prompts, number, Placement::Corner(align::kBottom, {x, 20}, kJoinIndicatorSize)));
    }
    hub.modsDisplayControllerTemplate = Template("Modifiers", [](GameObject& holder) { AddModsDisplay(holder); });
    return ui;
}

void BuildHub() {
    Instantiate(Templates::Get("LobbyManager"));
    AddBackdrop();

    GameObject& states = GameObject::Create("TreeHouseStates");
    states.AddComponent<SaveGameOnDisable>();
    GameObject& below = states.AddChild("Below");
    GameObject& ground = below.AddChild("Level0");

    const Rect camera{{kLeft, -3}, {kRight, 16}};
    ZoomCamera& zoom = AddGameCamera(camera);
    GameObject& control = GameObject::Create("Treehouse Controller");
    auto& hub = control.AddComponent<LevelSelectController>();
    hub.MainCamera = zoom;
    hub.CameraBounds = camera;
    hub.CameraboundsWithCredits = {{kLeft, -3}, {kRight, 22}};
    hub.CursorTemplate = Templates::Get(kLobbyCursorTemplate);
    hub.GameRuleBookTemplate = Templates::Find("RuleBook");
    AddInterface(hub);

    GroundPalette palette;
    palette.turf = Color::Hex(0x7cc26a);
    palette.turfLight = Color::Hex(0xb5e08f);
    AddFloor(ground, {{kLeft - 1, -4}, {kRight + 1, 0}}, palette);
    AddSolid(ground, "Left Wall", {{kLeft - 2, -4}, {kLeft, 24}});
    AddSolid(ground, "Right Wall", {{kRight, -4}, {kRight + 2, 24}});

    // The tree stands behind the animals, and its trunk holds the decks.
    hub.TreehouseGrower = AddTree(states, {0, 0}, kTreeStages);
    hub.levelUnlockCounter = AddLevelCounter(states, {9.4f, 5.6f});

    // The animals, in a row on the floor.
    const float first = -(static_cast<float>(kStartAnimals.size()) - 1) / 2 * kAnimalPitch;
    for (std::size_t i = 0; i < kStartAnimals.size(); ++i) {
        hub.StartingPoints.push_back(
            AddStartPoint(ground, kStartAnimals[i], {first + kAnimalPitch * static_cast<float>(i), 0.44f}));
    }
    GameObject& view = ground.AddChild("Start View", {0, 2.5f});
    view.SetLayer(layers::kIntangible);
    hub.StartViewBounds = AddBoxTrigger(view, {19, 8});

    // The dedicated host's own animal waits out of the way.
    hub.StartingPoints.push_back(AddStartPoint(ground, Animals::HOST_USE, {kLeft + 1.2f, 0.44f}));

    hub.HotSeatCouch = AddCouch(ground, {-16.5f, 0});
    AddSign(ground, "InLobby/Sign/Newcomer", {-12.6f, 3.3f}, {5.6f, 3.0f});
    AddRuleLectern(ground, {-21.5f, 0});

    PartyModeToggle& toggle = AddModeSwitch(ground, {10, 0});
    hub.PartyModeButton = toggle.PartyButton;
    TreehouseModeTheme party{{Color::Hex(0xffe3a8), Color::Hex(0xffb347)}, true, true};
    TreehouseModeTheme creative{{Color::Hex(0xc9f2e8), Color::Hex(0x49d6c2)}, false, false};
    toggle.Themes[static_cast<std::size_t>(GameMode::PARTY)] = party;
    toggle.Themes[static_cast<std::size_t>(GameMode::CREATIVE)] = creative;

    AddHandicapPads(ground, {15.5f, 0});
    AddLevelPortal(ground, "Farm", LevelName::FARM, PortalID::FARM, {21, -0.2f});
    AddLevelPortal(ground, "Rooftops", LevelName::ROOFTOPS, PortalID::ROOFTOPS, {26.2f, -0.2f});

    // The custom slots hang on a deck in the crown, reached by a step on either side.
    AddDeck(states, "Step Left", {-9.5f, 2.2f}, 2.2f);
    AddDeck(states, "Step Right", {7.3f, 2.2f}, 2.2f);
    AddDeck(states, "Deck", {-7.6f, 4.6f}, 15.2f);
    for (int slot = 0; slot < 4; ++slot) {
        hub.snapshotPortals.push_back(AddCustomPortal(states, slot, {-5.4f + 3.6f * static_cast<float>(slot), 4.4f}));
    }

    for (int i = 0; i < LevelSelectController::kSlots; ++i) {
        const float x = -4 + 2 * static_cast<float>(i);
        hub.CursorSpawnPoint.emplace_back(x, 6, 0);
        hub.UndergroundCharacterPosition.emplace_back(x, 1, 0);
    }
    hub.TreehouseGeneralArt = {};
}

}  // namespace

void RegisterHubScene() {
    Scenes::Register(GameState::kHubScene, BuildHub);
    RegisterUnlockBox();
}

}  // namespace tarnwick
