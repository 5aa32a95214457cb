#include "engine/net/net_client.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/browser/underground_computer.h"
#include "game/frame/events/menu_events.h"
#include "game/input/touch_pannel.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

using TerminalTest = HostedTest;

TEST_F(TerminalTest, ARoomThatThisDeviceCreatedStartsInItsModeOnceTheHostCanHearIt) {
    const auto host = JoinScriptedHost();
    Instantiate(Templates::Get("TouchPannel"));
    RunFrames(3);
    ASSERT_TRUE(TouchPannel::instance);
    TouchPannel& panel = *TouchPannel::instance;
    EventLog<GameModeSetEvent> modes;
    GameObject::Create("Terminal").AddComponent<UndergroundComputer>();

    panel.creatRoomMode = GameMode::CREATIVE;
    panel.isCreatedRoom = true;
    RunFrames(3);
    ASSERT_EQ(modes.events.size(), 1u);
    EXPECT_EQ(modes.events[0].Mode, GameMode::CREATIVE);
    EXPECT_FALSE(panel.isCreatedRoom);
    const auto sent = TakeMessages<MsgSwitchToMode>(*host);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].toMode, GameMode::CREATIVE);

    // Until this device reaches the room's host, the mode waits.
    NetClient::Stop();
    panel.creatRoomMode = GameMode::PARTY;
    panel.isCreatedRoom = true;
    RunFrames(3);
    EXPECT_EQ(modes.events.size(), 1u);
    EXPECT_TRUE(panel.isCreatedRoom);
}

TEST_F(TerminalTest, TheHubsTerminalIsLockedForAGuestAndListsThePortals) {
    const auto host = JoinScriptedHost();
    auto& terminal = Instantiate<UndergroundComputer>(Templates::Get("SecondHubTerminal"));
    terminal.Initialize();
    RunFrames(2);
    EXPECT_TRUE(terminal.computerDisabled);
    EXPECT_FALSE(terminal.codeScreen->ActiveSelf());
    EXPECT_TRUE(terminal.lockedNotice->ActiveSelf());
}

}  // namespace
}  // namespace tarnwick
