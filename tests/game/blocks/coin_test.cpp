/*
 * Follows a coin through pickup, carrying, drop and return, with the network's echo in between.
 * PutCoin gives the coin a surrogate spawned on the host and brings it into a running round, so
 * that a touch can grant it. CoinWatch counts the resulting events, which lets the tests check how
 * often a change was announced as well as who holds the coin. The last test hands the coin over
 * directly, without a touch.
 */
#include "game/blocks/coin.h"
#include "engine/net/net_client.h"
#include "engine/net/net_host.h"
#include "game/core/events/character_events.h"
#include "game/core/events/match_events.h"
#include "game/net/network_surrogate.h"
#include "game/rules/room_rules.h"
#include "support/character_fixture.h"

namespace tarnwick {
namespace {

/// Counts grants and drops, as the challenge's coin display does.
struct CoinWatch : Component, IGameEventListener {
    int grants = 0;
    int drops = 0;
    void Awake() override { GameEventManager::ChangeListener<CoinPickupEvent>(*this, true); }
    // The cast is dereferenced unchecked because this component listens for CoinPickupEvent alone.
    // Registering it for another event type would need a test here first.
    void HandleEvent(GameEvent& e) override { ++(e.As<CoinPickupEvent>()->pickedUp ? grants : drops); }
};

class Coins : public CharacterTest {
public:
    CoinWatch& watch = GameObject::Create("Watch").AddComponent<CoinWatch>();

    /// Placed, with the surrogate that the match would give it, in a run.
    Coin& PutCoin(Vec2 at) {
        // The static cast is valid only while the Placeable on the Coin template really is a Coin;
        // nothing checks it at run time.
        Coin& coin = static_cast<Coin&>(*Instantiate(Templates::Get("Coin"), WithZ(at)).GetComponent<Placeable>());
        coin.Place(2, false, true);
        GameObject& surrogate = Instantiate(Templates::Get("NetworkSurrogate"));
        // The surrogate is spawned on the host before it is attached to the coin, and the coin
        // refers to it before the phase starts and the coin is switched on.
        NetHost::Spawn(surrogate);
        surrogate.SetParent(coin.SceneObject());
        coin.netSurrogate = surrogate.GetComponent<NetworkSurrogate>();
        RunSteps(2);
        GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
        RunSteps(1);
        coin.SetActive(true);
        return coin;
    }
};

TEST_F(Coins, ACarrierWhoDiesDropsTheCoinOnceForAnyoneToTake) {
    AddFloor();
    Character& first = AddPlayer({0, 0});
    Character& second = AddPlayer({-6, 0});
    Coin& coin = PutCoin({2, 0.6f});
    Press(first, InputKey::Right);
    ASSERT_TRUE(RunUntil([&] { return coin.carrier == Ref<Character>(first); }, 3));
    Release(first, InputKey::Right);
    EXPECT_EQ(watch.grants, 1);
    EXPECT_EQ(first.coinsCollected, 1);
    RunSeconds(1);
    // The carried coin trails its carrier and need not sit exactly on it, hence the loose bound.
    EXPECT_LT(Distance(coin.SceneObject().Position2D(), first.SceneObject().Position2D()), 2.5f);

    // The echo of the drop is slow to come back, as it is on a client.
    NetClient::SetPaused(true);
    first.KillCharacter("World", false, 0);
    // While the client is paused, the coin still has a dead carrier for these frames, and each of
    // them is a chance to ask for the drop again.
    RunFrames(10);
    NetClient::SetPaused(false);
    RunSeconds(1);
    EXPECT_EQ(watch.drops, 1);  // not once for every frame until the echo came back
    EXPECT_FALSE(coin.carrier);
    EXPECT_EQ(first.coinsCollected, 0);
    const Vec2 droppedAt = coin.SceneObject().Position2D();
    RunSeconds(1);
    // Outside free play the dropped coin stays where it fell, so the second runner can be put
    // right at that spot to take it.
    EXPECT_EQ(coin.SceneObject().Position2D(), droppedAt);

    second.PositionCharacter(WithZ(droppedAt - Vec2(0, 0.3f)), false);
    ASSERT_TRUE(RunUntil([&] { return coin.carrier == Ref<Character>(second); }, 2));
    EXPECT_EQ(watch.grants, 2);
}

TEST_F(Coins, InFreePlayADroppedCoinFliesHomeAndAResetLandsItAtOnce) {
    RoomRules::Instance().gameMode = GameMode::FREEPLAY;
    AddFloor();
    Character& runner = AddPlayer({0, 0});
    Coin& coin = PutCoin({2, 0.6f});
    const Vec2 home = coin.SceneObject().Position2D();
    Press(runner, InputKey::Right);
    ASSERT_TRUE(RunUntil([&] { return coin.carrier == Ref<Character>(runner); }, 3));
    RunSeconds(0.5);
    runner.KillCharacter("World", false, 0);
    ASSERT_TRUE(RunUntil([&] { return coin.coinMoving; }, 1));
    ASSERT_TRUE(RunUntil([&] { return coin.atSpawnPoint; }, 2));
    EXPECT_EQ(coin.SceneObject().Position2D(), home);
    EXPECT_EQ(watch.drops, 1);

    coin.Drop(8, 3, true);
    RunFrames(2);
    // The reset has to catch the coin in flight. Without this check the test could pass with a
    // coin that never left its spawn point.
    ASSERT_TRUE(coin.coinMoving);
    GameEventManager::SendEvent(LevelResetEvent());
    // Two frames are far fewer than the flight home is allowed above, so the coin must be put
    // there directly.
    RunFrames(2);
    EXPECT_TRUE(coin.atSpawnPoint);
    EXPECT_EQ(coin.SceneObject().Position2D(), home);
}

TEST_F(Coins, ASecondGrantIsRefused) {
    AddFloor();
    Character& first = AddPlayer({0, 0});
    Character& second = AddPlayer({-4, 0});
    // The coin lies ten cells from the nearer runner, so no touch can grant it before the two
    // calls below.
    Coin& coin = PutCoin({10, 3});
    coin.SetCarrier(first);
    coin.Pickup(second);
    // The refused pickup leaves the first carrier in place and is logged once.
    EXPECT_EQ(coin.carrier, Ref<Character>(first));
    EXPECT_EQ(Logged("Attempted to pick up coin with a carrier."), 1);
}

}  // namespace
}  // namespace tarnwick
