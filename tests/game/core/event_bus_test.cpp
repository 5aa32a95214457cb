/*
 * Checks how events reach their listeners, including handlers that throw, resolve, leave or send
 * during a delivery. An Ear made by Listen adds its letter to the shared string before it runs its
 * own handler, so WhoHears can return the order of calls as text such as "ab". The last test reads
 * typed messages out of network events.
 */
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

struct Ear : Component, IGameEventListener {
    std::function<void(GameEvent&)> hear;
    void HandleEvent(GameEvent& e) override { hear(e); }
};

struct EventBusTest : EngineTest {
    std::string heard;

    Ear& Listen(
        char name, std::function<void(GameEvent&)> then = [](GameEvent&) {}) {
        Ear& ear = Spawn<Ear>();
        ear.hear = [this, name, then](GameEvent& e) {
            heard += name;
            then(e);
        };
        // The ear joins only once hear is set, because calling an empty std::function throws.
        GameEventManager::ChangeListener<LevelResetEvent, PauseEvent>(ear, true);
        return ear;
    }

    std::string WhoHears(GameEvent&& e) {
        heard.clear();
        GameEventManager::SendEvent(e);
        return heard;
    }
};

TEST_F(EventBusTest, CallsTheListenersOfTheExactClassOnceInOrder) {
    struct DerivedReset : LevelResetEvent {};
    Ear& first = Listen('a');
    Ear& second = Listen('b');
    // Joining the same class again must not make the ear hear an event twice.
    GameEventManager::ChangeListener<LevelResetEvent>(first, true);
    EXPECT_EQ(WhoHears(LevelResetEvent()), "ab");
    EXPECT_EQ(WhoHears(DerivedReset()), "");

    GameEventManager::ChangeListener<PauseEvent>(first, false);
    EXPECT_EQ(WhoHears(PauseEvent(true, 1)), "b");
    GameEventManager::RemoveListenerFromAll(second);
    EXPECT_EQ(WhoHears(LevelResetEvent()), "a");
}

TEST_F(EventBusTest, TellsAClassWithoutListenersFromOneThatNeverHadAny) {
    LevelResetEvent unheard;
    EXPECT_FALSE(GameEventManager::SendEvent(unheard));
    EXPECT_TRUE(unheard.sent);
    EXPECT_FALSE(unheard.resolved);

    // Destroying the ear takes it off the list, but the class has had a listener by now, so the
    // send succeeds and resolves the event with nobody called.
    DestroyImmediate(Listen('a').SceneObject());
    EXPECT_TRUE(GameEventManager::SendEvent(unheard));
    EXPECT_TRUE(unheard.resolved);
    EXPECT_EQ(heard, "");
}

TEST_F(EventBusTest, AnExceptionSparesLaterListenersAndResolvingDoesNot) {
    Listen('a', [](GameEvent&) { throw std::runtime_error("ouch"); });
    // The throw from the first ear does not stop this one, but resolving the event here keeps it
    // from the third.
    Listen('b', [](GameEvent& e) { e.Resolve(); });
    Listen('c');
    ExpectCaught();
    EXPECT_EQ(WhoHears(LevelResetEvent()), "ab");
    EXPECT_EQ(Logged("Exception while handling GameEvent.LevelResetEvent event on Ear: ouch"), 1);
}

TEST_F(EventBusTest, HandlersMayLeaveJoinAndSendDuringADispatch) {
    Ref<Ear> first;
    Ref<Ear> second;
    first = Listen('a', [&](GameEvent&) {
        // The first ear leaves, destroys the second before its turn, adds a fourth and sends
        // again. That inner send reaches c and d; the outer one then goes on to c alone, as d
        // joined after it had begun. Hence "acd|c".
        GameEventManager::RemoveListenerFromAll(first);
        DestroyImmediate(second->SceneObject());
        Listen('d');
        GameEventManager::SendEvent(LevelResetEvent());
        heard += '|';
    });
    second = Listen('b');
    Listen('c');

    EXPECT_EQ(WhoHears(LevelResetEvent()), "acd|c");
    EXPECT_EQ(WhoHears(LevelResetEvent()), "cd");
}

TEST_F(EventBusTest, FindsAMessageOnlyInAnEventThatCarriesThatRecord) {
    const NetworkMessageReceivedEvent received({}, 7);
    EXPECT_THAT(MessageOf<int>(received), testing::Pointee(7));
    // The type has to match exactly: a stored int is not converted to float.
    EXPECT_EQ(MessageOf<float>(received), nullptr);
    EXPECT_EQ(MessageOf<int>(LevelResetEvent()), nullptr);
}

}  // namespace
}  // namespace tarnwick
