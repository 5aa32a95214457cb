/*
 * Sets up a hosted session in which a test drives characters directly. The constructor boots an
 * empty scene and starts the host through which AddPlayer later spawns. A test then lays blocks or
 * loads a level, adds players and sends them key events. The lobby, the match control and the
 * players behind the characters are inactive objects that only hold the data set here.
 */
#include "support/character_fixture.h"

#include "content/animals/character_template.h"
#include "content/levels/playground.h"
#include "engine/net/net_host.h"
#include "engine/net/net_identity.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/blocks/level.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/input/input_event.h"
#include "game/match/create_game_control.h"
#include "game/match/game_control.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

/// A component that never wakes, and so needs nothing of the session around it.
template <class T>
T& AddStandIn() {
    GameObject& object = GameObject::Create("Stand-in");
    // Comes before the component is added, since a component added to an active object could wake
    // at once.
    object.SetActive(false);
    object.MakePersistent();
    return object.AddComponent<T>();
}

}  // namespace

CharacterTest::CharacterTest() {
    BootToEmptyScene();
    RoomRules::Instance().gameMode = GameMode::PARTY;
    NetHost::Start({});
}

Modifiers& CharacterTest::Rules() {
    Modifiers::Instance().modsApplied = true;
    return Modifiers::Instance();
}

GameObject& CharacterTest::AddBlock(const Rect& area, Tag tags) {
    GameObject& block = GameObject::Create("Block");
    block.SetPosition(area.Center());
    block.SetLayer(layers::kFixed);
    SetCollisionTag(block, tags);
    // A block with neither solid tag becomes a trigger, which reports touches but stops nothing;
    // the default Tag::Solid gives a collider that blocks.
    block.AddComponent<BoxCollider>(area.Size()).SetTrigger(!HasAny(tags, Tag::Solid | Tag::SolidNotWall));
    return block;
}

void CharacterTest::EnterPlayground(const std::string& scene) {
    // The playground is a level, whose match would start before the test has set anything up.
    GameObject& watcher = GameObject::Create("Match Stopper");
    watcher.MakePersistent();
    // Runs for each scene built while the watcher lives, which is why the watcher has to outlast
    // the scene change below.
    Scenes::sceneBuilt.Connect(watcher, [](const std::string&) {
        for (const auto& creator : GameObject::FindAllOfType<CreateGameControl>(Search::IncludeInactive)) {
            creator->SetEnabled(false);
        }
    });
    EnterScene(scene.empty() ? std::string(kPlaygroundScene) : scene);
    DestroyImmediate(watcher);
    LobbyManager::instance = AddStandIn<LobbyManager>();
    LobbyManager::Instance()->currentGameController = AddStandIn<GameControl>();
    LobbyManager::Instance()->currentGameController->levelLayout = GameObject::FindFirstOfType<Level>();
}

Character& CharacterTest::AddPlayer(Vec2 feet) {
    ++players;
    auto& player = AddStandIn<GamePlayer>();
    player.networkNumber = players;
    player.initialized = true;
    NetIdentity& identity = NetIdentity::Of(player.SceneObject());
    // Ids follow the player count, so the first player gets 1001 and the second 1002.
    identity.Bind(static_cast<NetId>(1000 + players));
    identity.isOwnPlayer = true;

    auto& character = Instantiate<Character>(Templates::Get(kCharacterTemplate));
    character.associatedGamePlayer = player;
    character.animalType = players == 1 ? Animals::RACCOON : Animals::SHEEP;
    character.networkNumber = players;
    character.localNumber = players;
    character.picked = true;
    NetHost::Spawn(character.SceneObject(), kOwnConnection);
    // Player 1 takes colour 0. The checked access ends a test that adds more players than there
    // are colours.
    character.SetPlayerColor(GameTuning::Instance().playerColors.at(players - 1));
    character.Enable();
    character.PositionCharacter(WithZ(feet), true);
    RunSteps(15);
    return character;
}

void CharacterTest::Press(Character& character, InputKey key, bool down) {
    InputEvent event(1, key, down, true);
    character.ReceiveEvent(event);
}

Vec2 CharacterTest::FeetOf(const Character& character) {
    // Takes the rest height off the origin: at scale 1 an origin at 0.44 gives feet at 0. The
    // scale is read at each call, so a modifier changed in between counts.
    return character.SceneObject().Position2D() - Vec2(0, kRestHeight * Modifiers::Instance().CharacterRelativeScale());
}

}  // namespace tarnwick
