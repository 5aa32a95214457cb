// Puts characters into a session's level with no match around them, and shows their state.

#include "content/animals/character_template.h"
#include "drive/drive.h"
#include "engine/animation/animator.h"
#include "engine/net/net_host.h"
#include "game/blocks/level.h"
#include "game/character/character.h"
#include "game/character/name_tag.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/input/zoom_camera.h"
#include "game/match/game_control.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/player.h"
#include "game/net/player_manager.h"
#include "game/rules/room_rules.h"

namespace tarnwick::drive {
namespace {

Character& OwnCharacter() { return *PlayerManager::Instance().GetPlayer(1)->character; }

Json DescribeCharacter(const Character& c) {
    return {{"number", c.networkNumber.Get()},
            {"corpse", c.isExtraCorpse.Get()},
            {"played", c.associatedGamePlayer && c.associatedGamePlayer->initialized},
            {"position", ToJson(XY(c.SceneObject().DrawnMatrix().origin))},
            {"clip", c.animator->StateName()},
            {"facing", c.animator->SceneObject().LocalScale().x},
            {"dying", c.dying.Get()},
            {"dead", c.dead.Get()},
            {"ghost", c.isGhost && !c.isZombie},
            {"zombie", c.isZombie},
            {"success", c.success.Get()},
            {"cause", c.lastDeath},
            {"name", c.nameTag->currentAlpha > 0.5f ? c.nameTag->Currentname() : ""}};
}

// On the host.
const Command spawnCharacters("character-spawn", [](Arguments&, Json&) {
    // Bare characters, with no match to hold them at the start or hide them while players build.
    if (const auto match = GameControl::Current()) Destroy(match->SceneObject());
    for (const auto& player : GameObject::FindAllOfType<GamePlayer>()) {
        auto& character = Instantiate<Character>(Templates::Get(kCharacterTemplate));
        character.animalType = player->pickedAnimal.Get();
        character.Disable(true);
        NetHost::Spawn(character.SceneObject(), player->OwnerConnection());
        player->cmdAssignCharacter(character.SceneObject(), player->networkNumber, player->localNumber);
    }
});

// X Y: this device's character starts a run from that point on the ground.
const Command startCharacter("character-start", [](Arguments& args, Json&) {
    const float x = args.Float();
    OwnCharacter().Enable();
    OwnCharacter().PositionCharacter({x, args.Float(), 0}, true);
    for (const auto& character : Character::allCharacters) ZoomCamera::currentZoomCamera->AddTarget(*character);
});

// POST-DEATH-MODE: a party game by that rule, with names shown and idle players left alone.
const Command characterRules("character-rules", [](Arguments& args, Json&) {
    GameTuning& tuning = GameTuning::Instance();
    RoomRules::Instance().gameMode = GameMode::PARTY;
    tuning.onlinePlayerNames = OnlinePlayerNames::AlwaysOn;
    tuning.currentLobbyAfkAutoKickTime = 0;
    Modifiers::Instance().modsApplied = true;
    Modifiers::Instance().postDeathBehaviorMode = args.Int();
});

const Command idleLimit("character-idle-limit", [](Arguments& args, Json&) {
    GameTuning::Instance().currentLobbyAfkAutoKickTime = args.Int();
});

const Command characters("characters", [](Arguments&, Json& answer) {
    answer["characters"] = Json::array();
    for (const auto& character : Character::allCharacters)
        answer["characters"].push_back(DescribeCharacter(*character));
});

}  // namespace
}  // namespace tarnwick::drive
