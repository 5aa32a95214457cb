#include "game/cursors/lobby_cursor.h"

#include "content/animals/character_template.h"
#include "cursor_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/character.h"
#include "game/core/events/menu_events.h"
#include "game/match/game_control.h"

namespace tarnwick {
namespace {

class HubCursor : public CursorTest {
public:
    LobbyCursor& AddChooser(int player) {
        auto& cursor = AddCursor<LobbyCursor>(player, kLobbyCursorTemplate);
        cursor.associatedLobbyPlayer = lobby->GetLobbyPlayer(player);
        cursor.associatedLobbyPlayer->playerStatus = LobbyPlayer::Status::CURSOR;
        return cursor;
    }
};

TEST_F(HubCursor, OnlyAFreshAndLongEnoughBackLeaves) {
    Begin(GameMode::PARTY, 2);
    const Ref<LobbyCursor> cursor = AddChooser(2);
    Send(*cursor, InputKey::Back, true);
    Play(3);
    Send(*cursor, InputKey::Back, false);
    Play(2);

    // The press that closes the rule book is still down when the cursor comes back.
    GameEventManager::SendEvent(PlayerInGameRuleEvent(true, 2, false));
    Send(*cursor, InputKey::Back, true);
    GameEventManager::SendEvent(PlayerInGameRuleEvent(false, 2, false));
    Play(20);
    ASSERT_TRUE(cursor && cursor->Enabled());

    Send(*cursor, InputKey::Back, false);
    Send(*cursor, InputKey::Back, true);
    Play(20);
    EXPECT_FALSE(cursor);
    EXPECT_FALSE(lobby->GetLobbyPlayer(2));
    EXPECT_TRUE(lobby->GetLobbyPlayer(1));
}

// In a level (a player who had not chosen when a room's vote was forced brings it along) the cursor points at
// nothing and is not drawn, holding Back still takes its player out, and it shows again once the level is gone.
TEST_F(HubCursor, InALevelItIsNotDrawnAndHoldingBackStillLeaves) {
    Begin(GameMode::PARTY, 2);
    const Ref<LobbyCursor> cursor = AddChooser(2);
    // A level's match, which is all the cursor asks about; its own start-up is not wanted here.
    GameObject& level = GameObject::Create("Match");
    level.AddComponent<GameControl>();
    level.SetActive(false);
    Play(3);
    ASSERT_TRUE(cursor->Enabled());
    EXPECT_FALSE(cursor->cursorSpriteRenderer->IsEnabled());
    Destroy(level);
    Play(2);
    EXPECT_TRUE(cursor->cursorSpriteRenderer->IsEnabled()) << "back where it chooses";
    GameObject& next = GameObject::Create("Match");
    next.AddComponent<GameControl>();
    next.SetActive(false);
    Play(2);
    Send(*cursor, InputKey::Back, true);
    Play(20);
    EXPECT_FALSE(cursor);
    EXPECT_FALSE(lobby->GetLobbyPlayer(2));
}

TEST_F(HubCursor, OnlineOnlyTheRoomsOwnerMayEndTheMatch) {
    HostOnline();
    SetUpWorld(GameMode::PARTY);
    const auto owner = JoinDevice();
    const auto guest = JoinDevice();

    owner->Call("LobbyCursor:Cmd:CmdReturnToLobby", AddChooser(2).NetID());
    owner->Settle();
    EXPECT_EQ(Logged("Only the room's owner"), 0);
    guest->Call("LobbyCursor:Cmd:CmdReturnToLobby", AddChooser(3).NetID());
    guest->Settle();
    EXPECT_EQ(Logged("Only the room's owner"), 1);
}

TEST_F(HubCursor, WearsItsCharactersHatFromTheNextEnable) {
    Begin(GameMode::PARTY);
    auto& character = Instantiate<Character>(Templates::Get(kCharacterTemplate));
    character.networkNumber = 1;
    character.SetSprites(Animals::SHEEP);
    auto& cursor = AddChooser(1);
    cursor.SetSprites(Animals::SHEEP);
    const auto worn = [&] {
        cursor.Enable();
        Play(2);
        const auto sprites = cursor.cursorSpriteRenderer->GetComponentsInChildren<SpriteRenderer>();
        return std::count_if(sprites.begin(), sprites.end(), [](const auto& sprite) { return sprite->IsEnabled(); }) -
               1;
    };

    EXPECT_EQ(worn(), 0);
    character.SetOutfitsFromArray({-1, -1, 1, -1, -1, -1});
    EXPECT_EQ(worn(), 1);
    character.SetOutfitsFromArray({-1, -1, -1, -1, -1, -1});
    EXPECT_EQ(worn(), 0);
}

}  // namespace
}  // namespace tarnwick
