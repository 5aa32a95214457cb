#include "game/frame/events/network_events.h"
#include "game/frame/events/piece_events.h"
#include "game/hub/pickable_customization_button.h"
#include "game/net/messages.h"
#include "support/game_fixture.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

class Customization : public GameTest {
public:
    void SetUp() override { BootToEmptyScene(); }

    PickableCustomizationButton& Button(PickableCustomizationButton::CustomizationType type) {
        auto& button = GameObject::Create("Button").AddComponent<PickableCustomizationButton>();
        button.customizationType = type;
        RunFrames(1);
        return button;
    }

    static void Receive(const auto& message) {
        NetworkMessageReceivedEvent received({std::decay_t<decltype(message)>::kId, 0}, message);
        GameEventManager::SendEvent(received);
    }
};

TEST_F(Customization, TheMusicButtonWalksThroughEveryLevelAndRoundAgain) {
    using enum LevelName;
    for (const auto& [from, to] :
         std::vector<std::pair<LevelName, LevelName>>{{FARM, ROOFTOPS}, {BLANKLEVEL, JUNGLETEMPLE}, {METRO, FARM}}) {
        EXPECT_EQ(PickableCustomizationButton::getNextLevel(from), to) << EnumName(from);
    }

    auto& music = Button(PickableCustomizationButton::CustomizationType::Music);
    EventLog<SetCustomMusicEvent> played;
    music.MusicFromLevel = METRO;
    music.OnAccept(nullptr);
    music.OnAccept(nullptr);
    ASSERT_EQ(played.events.size(), 2u);
    EXPECT_EQ(played.events[0].NewLevelMusic, FARM);
    EXPECT_EQ(played.events[1].NewLevelMusic, ROOFTOPS);
}

TEST_F(Customization, EachMachineShowsTheLevelThatThePeersChoseAndNoneThatDoesNotExist) {
    auto& music = Button(PickableCustomizationButton::CustomizationType::Music);
    auto& ambience = Button(PickableCustomizationButton::CustomizationType::Ambience);
    Receive(MsgSetCustomMusic{LevelName::PYRAMID});
    EXPECT_EQ(music.MusicFromLevel, LevelName::PYRAMID);
    EXPECT_EQ(ambience.MusicFromLevel, LevelName::BLANKLEVEL);
    Receive(MsgSetCustomAmbience{static_cast<LevelName>(999)});
    EXPECT_EQ(ambience.MusicFromLevel, LevelName::BLANKLEVEL);
}

}  // namespace
}  // namespace tarnwick
