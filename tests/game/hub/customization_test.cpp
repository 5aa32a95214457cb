/*
 * Tests the hub buttons that choose the music and ambience of a level. A press moves a button on
 * to the next level and sends an event, while a choice made by a peer arrives as a network message
 * that the button takes over. The last test goes through the names of the tunes in two languages
 * and compares them with the names of the levels.
 */
#include <set>

#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/game_state.h"
#include "game/hub/level_select_controller.h"
#include "game/hub/pickable_customization_button.h"
#include "game/net/messages.h"
#include "support/game_fixture.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

class Customization : public GameTest {
public:
    void SetUp() override { BootToEmptyScene(); }

    // The type is set before the first frame runs, so the button already knows its kind when it
    // starts up.
    PickableCustomizationButton& Button(PickableCustomizationButton::CustomizationType type) {
        auto& button = GameObject::Create("Button").AddComponent<PickableCustomizationButton>();
        button.customizationType = type;
        RunFrames(1);
        return button;
    }

    // Stands in for the network by sending the event that announces a received message. The
    // parameter's type is a const reference, so it is decayed before its kId can be read.
    static void Receive(const auto& message) {
        NetworkMessageReceivedEvent received({std::decay_t<decltype(message)>::kId, 0}, message);
        GameEventManager::SendEvent(received);
    }
};

TEST_F(Customization, TheMusicButtonWalksThroughEveryLevelAndRoundAgain) {
    using enum LevelName;
    // The last pair is the wrap: after METRO the walk begins again at FARM.
    for (const auto& [from, to] :
         std::vector<std::pair<LevelName, LevelName>>{{FARM, ROOFTOPS}, {BLANKLEVEL, JUNGLETEMPLE}, {METRO, FARM}}) {
        EXPECT_EQ(PickableCustomizationButton::GetNextLevel(from), to) << EnumName(from);
    }

    auto& music = Button(PickableCustomizationButton::CustomizationType::Music);
    // The log has to exist before the presses to record their events. The second press goes on
    // from FARM, where the first one left the button, not from METRO.
    EventLog<SetCustomMusicEvent> played;
    music.musicFromLevel = METRO;
    music.OnAccept(nullptr);
    music.OnAccept(nullptr);
    ASSERT_EQ(played.events.size(), 2u);
    EXPECT_EQ(played.events[0].newLevelMusic, FARM);
    EXPECT_EQ(played.events[1].newLevelMusic, ROOFTOPS);
}

TEST_F(Customization, EachMachineShowsTheLevelThatThePeersChoseAndNoneThatDoesNotExist) {
    auto& music = Button(PickableCustomizationButton::CustomizationType::Music);
    auto& ambience = Button(PickableCustomizationButton::CustomizationType::Ambience);
    Receive(MsgSetCustomMusic{LevelName::PYRAMID});
    EXPECT_EQ(music.musicFromLevel, LevelName::PYRAMID);
    // Each kind listens to its own message, so the music's choice leaves the ambience at its
    // starting value.
    EXPECT_EQ(ambience.musicFromLevel, LevelName::BLANKLEVEL);
    // The value 999 names no level; a peer could send it all the same, and the button keeps what
    // it had.
    Receive(MsgSetCustomAmbience{static_cast<LevelName>(999)});
    EXPECT_EQ(ambience.musicFromLevel, LevelName::BLANKLEVEL);
}

// A tune is named after a level of the game only where that level is in the game; the others are named after what
// they sound like, never after a level that a player cannot find.
TEST_F(Customization, MusicAndAmbienceAreNamedAfterOurLevelsOrAMoodInBothLanguages) {
    using Kind = PickableCustomizationButton::CustomizationType;
    // Filled completely before any tune is checked, because a tune must not carry the name of
    // another level either. Both languages share one set.
    std::set<std::string> levelNames;
    for (int i = 0; i < levelCount; ++i) {
        for (const auto& language : {LocalizationManager::kEnglish, LocalizationManager::kSimplifiedChinese}) {
            levelNames.insert(LocalizationManager::GetTranslationIn(
                language, GameState::GetLevelLocalizationTerm(static_cast<LevelName>(i))));
        }
    }
    int ours = 0;
    for (int i = 0; i < levelCount; ++i) {
        const auto level = static_cast<LevelName>(i);
        const bool built = Scenes::Exists(GameState::GetLevelSceneName(level));
        ours += built;
        for (const Kind kind : {Kind::Music, Kind::Ambience}) {
            const std::string term = PickableCustomizationButton::TuneTerm(level, kind);
            for (const auto& language : {LocalizationManager::kEnglish, LocalizationManager::kSimplifiedChinese}) {
                const std::string name = LocalizationManager::GetTranslationIn(language, term);
                EXPECT_FALSE(name.empty()) << term << " in " << language;
                // Works in both directions: a built level's tune must bear a level's name, and the
                // tune of a level without a scene must not.
                EXPECT_EQ(levelNames.contains(name), built) << name << " for " << EnumName(level);
            }
        }
    }
    // Without this count the loop would also pass if no scene were found and the tunes all had
    // mood names.
    EXPECT_EQ(ours, 9) << "the nine levels of the game";
}

}  // namespace
}  // namespace tarnwick
