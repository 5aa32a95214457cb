/*
 * Lets two players' cursors pick from one item and reads back what the host relayed. The item lies
 * at the origin and the mouse points there, so each open cursor hovers over it and Accept picks
 * it. The event log lives in the fixture, so it has been recording since before the first cursor
 * is made.
 */
#include "cursor_fixture.h"
#include "game/core/events/menu_events.h"
#include "game/cursors/party_pick_cursor.h"

namespace tarnwick {
namespace {

class Picking : public CursorTest {
public:
    Picking() { Begin(GameMode::PARTY, 2); }

    /// At the origin, where the cursors point.
    PickableBlock& OfferCrate() {
        PickableBlock& item = ItemNamed("Crate").pickableBlock->InstantiateFromPrototype();
        // Put on the UI layer with its children before it is spawned, so the pick cursors can find
        // it.
        item.SceneObject().SetLayerRecursively(layers::kUI);
        NetHost::Spawn(item.SceneObject());
        Play(2);
        item.Enable();
        PointAt({0, 0});
        return item;
    }

    PartyPickCursor& AddPicker(int player) { return AddCursor<PartyPickCursor>(player, kPartyPickCursorTemplate); }

    /// Player and item of each pick that the host relayed.
    std::vector<std::pair<int, NetId>> Picks() const {
        std::vector<std::pair<int, NetId>> picks;
        for (const auto& received : messages.events) {
            // Other messages pass through the same log and are skipped.
            if (const auto* pick = MessageOf<MsgPiecePicked>(received)) {
                picks.push_back({pick->playerNumber, pick->pickableNetId});
            }
        }
        return picks;
    }

    EventLog<NetworkMessageReceivedEvent> messages;
};

TEST_F(Picking, OnlyAPickOrTheTimerClosesAPartyCursorAndEachSendsOnePick) {
    auto& first = AddPicker(1);
    auto& second = AddPicker(2);
    const PickableBlock& item = OfferCrate();
    EXPECT_TRUE(first.spawnedOnClient);
    EXPECT_EQ(item.hoveredCursors.size(), 2u);

    for (const InputKey key : {InputKey::Back, InputKey::Inventory, InputKey::Start}) Press(first, key);
    ASSERT_TRUE(first.Enabled());
    Press(first, InputKey::Accept);
    // The timer event comes three times, yet player 2, who never chose, may send just one pick. It
    // carries item id 0, for nothing picked, and player 1 sends no second one.
    for (int frame = 0; frame < 3; ++frame) {
        GameEventManager::SendEvent(PlacementTimerDoneEvent());
        Play();
    }
    EXPECT_EQ(Picks(), (std::vector<std::pair<int, NetId>>{{1, item.NetID()}, {2, 0}}));
    EXPECT_FALSE(first.Enabled() || second.Enabled());
    EXPECT_TRUE(item.hoveredCursors.empty());
}

TEST_F(Picking, ACursorDestroyedInTheFrameOfItsPickBlocksNobody) {
    auto& first = AddPicker(1);
    auto& second = AddPicker(2);
    OfferCrate();
    first.OnAccept();
    // Goes at once, without a frame in between, so the pick has to be complete without its cursor.
    // The second player's pick must still get through.
    DestroyImmediate(first.SceneObject());
    Press(second, InputKey::Accept);
    EXPECT_EQ(Picks().size(), 2u);
}

TEST_F(Picking, APauseStopsEveryCursorButThePausingPlayersMenuCursor) {
    auto& own = AddCursor<PickCursor>(1, kPickCursorTemplate);
    auto& other = AddCursor<PickCursor>(2, kPickCursorTemplate);
    auto& inBox = AddPicker(1);
    GameEventManager::SendEvent(PauseEvent(true, 1));
    // Player 1's menu cursor keeps running so that the pause can be operated, but the same
    // player's party cursor stops.
    EXPECT_FALSE(own.Paused());
    EXPECT_TRUE(other.Paused() && inBox.Paused());

    // One that is still open for a pick outlasts the pause.
    GameEventManager::SendEvent(PauseEvent(false, 1));
    EXPECT_TRUE(own.Enabled() && !other.Paused() && !inBox.Paused());
    // With no pick pending, the end of a pause closes the menu cursor.
    own.picking = false;
    GameEventManager::SendEvent(PauseEvent(false, 1));
    EXPECT_FALSE(own.Enabled());
}

}  // namespace
}  // namespace tarnwick
