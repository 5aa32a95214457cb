/*
 * Plays jetpacks, a jetpack dispenser and a stopwatch through a run, and checks what taking one
 * changes on the runner, the piece and the time scale. Put() gives the tests their common start: a
 * placed piece with a surrogate, made active only once PLAY has begun. Runners mostly reach the
 * pieces by held keys, while some steps set the carrier or the surrogate's value directly to get
 * the same outcome without a touch. The game mode decides whether a taken piece is marked for
 * destruction.
 */
#include "engine/audio/audio.h"
#include "engine/net/net_host.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/jetpack.h"
#include "game/blocks/jetpack_dispenser.h"
#include "game/blocks/stopwatch.h"
#include "game/core/events/match_events.h"
#include "game/frame/modifiers.h"
#include "game/net/network_surrogate.h"
#include "game/rules/room_rules.h"
#include "support/character_fixture.h"
#include "support/idle_session.h"

namespace tarnwick {
namespace {

class Pickups : public CharacterTest {
public:
    /// Gives it the surrogate that the match would.
    static void GiveSurrogate(Placeable& piece) {
        // Two links are made: the surrogate hangs below the piece in the scene, and netSurrogate
        // refers to it. The stopwatch tests read and write the shared value through the second.
        GameObject& surrogate = Instantiate(Templates::Get("NetworkSurrogate"));
        NetHost::Spawn(surrogate);
        surrogate.SetParent(piece.SceneObject());
        piece.netSurrogate = surrogate.GetComponent<NetworkSurrogate>();
    }

    /// Placed, with a surrogate, in a run.
    template <class Item>
    Item& Put(const char* name, Vec2 at) {
        // The named template must carry an Item component, since the result is dereferenced at
        // once.
        Item& item = *Instantiate(Templates::Get(name), WithZ(at)).GetComponent<Item>();
        item.Place(2, false, true);
        GiveSurrogate(item);
        RunSteps(2);
        GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
        RunSteps(1);
        item.SetActive(true);
        return item;
    }
};

TEST_F(Pickups, ARunnerWhoTouchesAJetpackFliesAndItIsUsedUp) {
    AddFloor();
    Character& runner = AddPlayer({0, 0});
    Jetpack& jetpack = Put<Jetpack>("Jetpack", {2, 0.6f});
    EXPECT_FALSE(runner.HasJetpack());
    Press(runner, InputKey::Right);
    ASSERT_TRUE(RunUntil([&] { return jetpack.carrier == Ref<Character>(runner); }, 3));
    Release(runner, InputKey::Right);
    EXPECT_TRUE(runner.HasJetpack());
    EXPECT_TRUE(jetpack.markedForDestruction);
    EXPECT_EQ(Audio::TimesPosted("SFX_Char_Jetpack_PickUp"), 1);
    for (const auto& sprite : jetpack.artSprites) EXPECT_FALSE(sprite->IsEnabled());

    // A held jump keeps it rising well beyond a jump's height.
    const float ground = runner.SceneObject().Position().y;
    Press(runner, InputKey::Jump);
    RunSeconds(1.5);
    EXPECT_GT(runner.SceneObject().Position().y - ground, 5);
    Release(runner, InputKey::Jump);

    // With a carrier already set, a second pickup changes nothing and is logged once.
    jetpack.Pickup(runner);
    EXPECT_EQ(jetpack.carrier, Ref<Character>(runner));
    EXPECT_EQ(Logged("Attempted to pick up jetpack with a carrier."), 1);
}

TEST_F(Pickups, ATakenJetpackComesBackOnlyWherePickupsAlwaysDo) {
    Character& runner = AddPlayer({0, 0});
    for (const auto& [mode, usedUp] : {std::pair{GameMode::PARTY, true},
                                       {GameMode::CREATIVE, true},
                                       {GameMode::FREEPLAY, false},
                                       {GameMode::CHALLENGE, false}}) {
        RoomRules::Instance().gameMode = mode;
        Jetpack& jetpack = Put<Jetpack>("Jetpack", {8, 4});
        // The carrier is set directly, so the runner need not reach (8, 4). The same runner serves
        // all four modes, which is why its jetpack is taken away again at the end of each pass.
        jetpack.SetCarrier(runner);
        EXPECT_EQ(jetpack.markedForDestruction, usedUp) << EnumName(mode);
        runner.SetJetpackPickedUp(false);
    }
}

TEST_F(Pickups, ADispenserSetToTwoARunHandsOutOneAtTheStartASecondAfterItsCooldownAndThenNone) {
    AddFloor();
    Character& first = AddPlayer({-3, 0});
    Character& second = AddPlayer({-6, 0});
    auto& dispenser = Put<JetpackDispenser>("JetpackDispenser", {0, 1});
    ASSERT_EQ(dispenser.jetpacksPerRound, 2);
    const float cooldown = dispenser.jetpackCooldown;

    // Runs one step so that the dispenser can act, then returns its current jetpack, which may be
    // null. A dispensed jetpack does not go through Put(), so it gets its surrogate here, and only
    // if it has none yet.
    const auto handedOut = [&] {
        RunSteps(1);
        const Ref<Jetpack> jetpack = dispenser.currentJetpack;
        if (jetpack && !jetpack->netSurrogate) GiveSurrogate(*jetpack);
        return jetpack;
    };
    const Ref<Jetpack> one = handedOut();
    ASSERT_TRUE(one);
    EXPECT_TRUE(one->Active());
    EXPECT_FALSE(dispenser.fakeJetpack->IsEnabled());

    Press(first, InputKey::Right);
    ASSERT_TRUE(RunUntil([&] { return one->carrier == Ref<Character>(first); }, 3));
    Release(first, InputKey::Right);
    EXPECT_TRUE(first.HasJetpack());
    EXPECT_EQ(dispenser.currentJetpack, one) << "nothing new before the cooldown";
    // Together the two waits make the cooldown plus 0.1: the old jetpack must still be the current
    // one 0.2 before the cooldown ends, and a new one must be there just after.
    RunSeconds(cooldown - 0.2);
    EXPECT_EQ(dispenser.currentJetpack, one);
    RunSeconds(0.3);
    const Ref<Jetpack> two = handedOut();
    ASSERT_TRUE(two);
    ASSERT_NE(two, one);
    // It comes out through the dispenser's door.
    ASSERT_TRUE(RunUntil([&] { return two->Active(); }, 1));

    Press(second, InputKey::Right);
    ASSERT_TRUE(RunUntil([&] { return two->carrier == Ref<Character>(second); }, 4));
    Release(second, InputKey::Right);
    // Both jetpacks of the run are spent, 2 - 2 = 0, so even two further cooldowns bring no third.
    RunSeconds(cooldown * 2);
    EXPECT_EQ(dispenser.currentJetpack, two);
    EXPECT_EQ(dispenser.jetpacksLeft, 0);
}

TEST_F(Pickups, AStopwatchSlowsTheGameForItsDurationAtTheGameSpeedAndIsUsedUp) {
    PretendMatch(GamePhase::PLAY);
    Rules().gameSpeedMode = 3;  // 1.5
    AddFloor();
    Character& runner = AddPlayer({0, 0});
    Stopwatch& watch = Put<Stopwatch>("Stopwatch", {1.5f, 0.6f});
    Press(runner, InputKey::Right);
    ASSERT_TRUE(RunUntil([&] { return watch.triggered; }, 3));
    Release(runner, InputKey::Right);
    EXPECT_TRUE(watch.netSurrogate->BoolVal()) << "the others are told";
    EXPECT_EQ(Audio::TimesPosted("SFX_Pieces_Stop_Watch_Picked_Up"), 1);
    RunSeconds(watch.slowRampTime + 0.1);
    // The slowdown multiplies the game speed instead of replacing it: 1.5 halved is 0.75.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.75f);

    // A pause keeps what is left of it.
    watch.Pause();
    RunSeconds(10);
    watch.Unpause();
    // With the ramp and 0.1 run before the pause, this comes to slowDuration - 0.4, so the
    // slowdown must still hold. It would have ended sooner if the paused seconds counted.
    RunSeconds(watch.slowDuration - watch.slowRampTime - 0.5);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.75f);
    RunSeconds(watch.slowRampTime + 1);
    EXPECT_FLOAT_EQ(Time::Scale(), 1.5f);
    EXPECT_TRUE(watch.markedForDestruction);
    EXPECT_EQ(Audio::TimesPosted("SFX_Pieces_Stop_Watch_Picked_Up"), 1);
}

TEST_F(Pickups, AStopwatchTakenOnAnotherMachineSlowsThisOneAndComesBackAfterAResetInChallenges) {
    PretendMatch(GamePhase::PLAY);
    RoomRules::Instance().gameMode = GameMode::CHALLENGE;
    Stopwatch& watch = Put<Stopwatch>("Stopwatch", {10, 5});
    // Stands in for the other machine's message: no runner exists here, so the surrogate's value
    // alone must trigger the watch.
    watch.netSurrogate->SetBoolVal(true);
    RunFrames(2);
    EXPECT_TRUE(watch.triggered);
    EXPECT_FALSE(watch.markedForDestruction);
    RunSeconds(1);
    EXPECT_LT(Time::Scale(), 1);

    // The reset has to clear the surrogate's value along with the watch's own flag, because a
    // value left true is enough to trigger the watch again.
    watch.Reset();
    EXPECT_FALSE(watch.triggered);
    EXPECT_FALSE(watch.netSurrogate->BoolVal());
    RunSeconds(watch.slowRampTime + 0.1);
    EXPECT_EQ(Time::Scale(), 1);
    for (const auto& sprite : watch.artSprites) EXPECT_TRUE(sprite->IsEnabled());
}

}  // namespace
}  // namespace tarnwick
