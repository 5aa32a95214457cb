/*
 * Checks the scenery that reacts to the phase, to time or to characters: the placing grid, sounds
 * with limits, trigger areas, the finish tape, clouds and grass. Areas are tested by putting a
 * character in and out with PositionCharacter and stepping physics, so that the triggers notice.
 * Audio.TimesPosted counts since the test began, so later expectations include the earlier sounds.
 */
#include "content/levels/graph_paper.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "game/blocks/animation_triggers_sound.h"
#include "game/blocks/area_audio_switch.h"
#include "game/blocks/cloud_scroller.h"
#include "game/blocks/graphpaper.h"
#include "game/blocks/inside_barn_trigger.h"
#include "game/blocks/reverb_audio_trigger.h"
#include "game/core/events/match_events.h"
#include "game/core/game_event_manager.h"
#include "game/frame/grass_animator.h"
#include "game/rules/room_rules.h"
#include "support/character_fixture.h"

namespace tarnwick {
namespace {

using SetPieces = CharacterTest;

TEST_F(SetPieces, TheGridShowsWhilePlacingAndIgnoresAPartyWithoutABox) {
    Graphpaper& paper = AddGraphPaper({{-5, -5}, {5, 5}});
    RunSteps(2);
    const auto alpha = [&] { return paper.canvasGroup->alpha; };
    EXPECT_EQ(alpha(), 0);

    // Asking for the grid while its object is inactive must leave isEnabled false.
    paper.SceneObject().SetActive(false);
    paper.EnableGrid();
    EXPECT_FALSE(paper.isEnabled) << "so that the next run does not fade it out";
    paper.SceneObject().SetActive(true);

    const auto phase = [&](GamePhase which) {
        GameEventManager::SendEvent(StartPhaseEvent(which));
        // Seventy frames at 1/60 s are about 1.17 s, enough for a fade to finish before alpha is
        // read.
        RunFrames(70, 1.0 / 60);
    };
    phase(GamePhase::PLACE);
    EXPECT_TRUE(paper.isEnabled);
    EXPECT_FLOAT_EQ(alpha(), paper.maxAlpha);
    phase(GamePhase::PLAY);
    EXPECT_FLOAT_EQ(alpha(), 0);

    RoomRules::Instance().partyBoxMode = PartyBoxMode::Disabled;
    phase(GamePhase::PLACE);
    EXPECT_FLOAT_EQ(alpha(), 0);
}

TEST_F(SetPieces, OfACrowdOfLimitedSoundsOnlyTheFirstIsHeard) {
    std::vector<Ref<AnimationTriggersSoundLimited>> ducks;
    for (int i = 0; i < 2; ++i) {
        auto& duck = GameObject::Create("Duck").AddComponent<AnimationTriggersSoundLimited>();
        duck.eventName = "SFX_Level_Farm_Duck";
        duck.limitRecurrence = true;
        duck.doNotPlayTime = 1;
        ducks.emplace_back(duck);
    }
    RunSteps(1);
    // The two ducks are separate components, so the second can only stay silent if the limit is
    // shared between them.
    ducks[0]->PlaySound();
    ducks[1]->PlaySound();
    EXPECT_EQ(Audio::TimesPosted("SFX_Level_Farm_Duck"), 1);
    // Fifty-five steps outlast the one second of doNotPlayTime, after which the other duck may be
    // heard.
    RunSteps(55);
    ducks[1]->PlaySound();
    EXPECT_EQ(Audio::TimesPosted("SFX_Level_Farm_Duck"), 2);
}

TEST_F(SetPieces, ARefusedRequestDoesNotUseUpAOneTimeSound) {
    auto& sign = GameObject::Create("Sign").AddComponent<AnimationTriggersSound>();
    sign.eventName = "UI_Click";
    sign.suppressSoundsAfterLoadForSeconds = 0.5f;
    sign.soundToggle = true;
    RunSteps(1);
    // This request falls within the first 0.5 s and is refused. If it used up the toggle, the sign
    // would stay silent for good.
    sign.PlaySound();
    EXPECT_EQ(Audio::TimesPosted("UI_Click"), 0);
    RunSteps(30);
    // Two requests after the quiet time give one sound, since the toggle lets a single one
    // through.
    sign.PlaySound();
    sign.PlaySound();
    EXPECT_EQ(Audio::TimesPosted("UI_Click"), 1);
}

/// A trigger on the floor from x = 8 to 12, which a character put at x = 10 stands in.
GameObject& AreaOnTheFloor(const char* name) {
    GameObject& area = GameObject::Create(name);
    area.SetPosition(Vec2(10, 1));
    AddBoxTrigger(area, {4, 2});
    return area;
}

TEST_F(SetPieces, AnAreaChangesTheSoundWhileAnyoneIsInside) {
    AddFloor();
    auto& sound = AreaOnTheFloor("Area").AddComponent<AreaAudioSwitch>();
    sound.initialAudioEvent = "AMB_Outside";
    sound.areaAudioEvent = "AMB_Inside";
    Character& c = AddPlayer({0, 0});
    // The outside sound plays at the start without anyone crossing the edge, which is why leaving
    // later brings its count to 2.
    EXPECT_EQ(Audio::TimesPosted("AMB_Outside"), 1);

    c.PositionCharacter({10, 0, 0}, false);
    RunSteps(5);
    EXPECT_TRUE(sound.AudioUnderground());
    EXPECT_EQ(Audio::TimesPosted("AMB_Inside"), 1);
    c.PositionCharacter({20, 0, 0}, false);
    RunSteps(5);
    EXPECT_FALSE(sound.AudioUnderground());
    EXPECT_EQ(Audio::TimesPosted("AMB_Outside"), 2);
}

TEST_F(SetPieces, ABarnsFrontFadesWhileAnyoneIsInside) {
    AddFloor();
    GameObject& barn = AreaOnTheFloor("Barn");
    auto& inside = barn.AddComponent<InsideBarnTrigger>();
    inside.barnfront = barn.AddChild("Front").AddComponent<SpriteRenderer>();
    inside.fadeSpeed = 5;
    Character& c = AddPlayer({0, 0});
    RunSteps(5);
    EXPECT_EQ(inside.barnfront->color.a, 1);

    c.PositionCharacter({10, 0, 0}, false);
    // Twenty steps are enough for the whole fade at this speed. The exact 0 and 1 also show that
    // alpha stops at its ends and does not overshoot.
    RunSteps(20);
    EXPECT_EQ(inside.barnfront->color.a, 0);
    c.PositionCharacter({20, 0, 0}, false);
    RunSteps(20);
    EXPECT_EQ(inside.barnfront->color.a, 1);
}

TEST_F(SetPieces, TheFinishTapeBreaksOnceForGood) {
    AddFloor();
    GameObject& posts = Instantiate(Templates::Get("FinishTape"), Vec3(10, 0, 0));
    const Ref<SpriteRenderer> tape = posts.FindChild("Tape")->GetComponent<SpriteRenderer>();
    Character& c = AddPlayer({0, 0});
    RunSteps(5);
    ASSERT_TRUE(tape->IsEnabled());
    // The second pass runs through a tape that is already torn: it must neither come back nor
    // sound again.
    for (int pass = 0; pass < 2; ++pass) {
        c.PositionCharacter({10, 0, 0}, false);
        RunSteps(5);
        c.PositionCharacter({0, 0, 0}, false);
        RunSteps(5);
        EXPECT_FALSE(tape->IsEnabled());
    }
    EXPECT_EQ(Audio::TimesPosted("SFX_Level_Tape_Tear"), 1);
}

TEST_F(SetPieces, CloudsComeRoundAgainWhicheverWayTheyDrift) {
    for (const float speed : {300.0f, -300.0f}) {
        GameObject& sky = GameObject::Create("Sky");
        auto& scroller = sky.AddComponent<CloudScroller>();
        scroller.cloudScrollSpeed = speed;
        scroller.cloudStart = sky.AddChild("Start", {-10, 0});
        scroller.cloudEnd = sky.AddChild("End", {10, 0});
        scroller.cloudHolder = sky.AddChild("Clouds");
        GameObject& cloud = scroller.cloudHolder->AddChild("Cloud", {0, 4});
        // Both begin at the cloud's own x of 0. Drifting to one end without coming round would
        // span only 10, so a span above 19 of the 20 units proves the wrap.
        float lowest = 0, highest = 0;
        for (int frame = 0; frame < 600; ++frame) {
            RunFrames(1, 1.0 / 60);
            lowest = std::min(lowest, cloud.Position().x);
            highest = std::max(highest, cloud.Position().x);
            ASSERT_EQ(cloud.Position().y, 4);
        }
        EXPECT_GE(lowest, -10.01f) << speed;
        EXPECT_LE(highest, 10.01f) << speed;
        EXPECT_GT(highest - lowest, 19) << "it went all the way round";
        // Removed at once, so that the sky of the next direction is the only one.
        DestroyImmediate(sky);
    }
}

TEST_F(SetPieces, GrassRunsBackAndForthThroughItsFramesWithoutRepeatingTheEnds) {
    GameObject& meadow = GameObject::Create("Meadow");
    auto& grass = meadow.AddComponent<GrassAnimator>();
    grass.framerate = 60;
    for (const char* frame : {"a", "b", "c", "d"}) grass.grassSpriteAnimation.emplace_back(frame);
    grass.grassSR.emplace_back(AddSprite(meadow, grass.grassSpriteAnimation[0]));
    RunFrames(2, 1.0 / 60);
    std::string shown;
    // A full round is six frames, abcdcb, so 24 frames hold the twelve expected letters wherever
    // in the round the reading starts. Showing the ends twice would give cddc instead of cdc.
    for (int frame = 0; frame < 24; ++frame) {
        RunFrames(1, 1.0 / 60);
        // Each frame is named by a single letter, so the last letter of the name records which one
        // was shown.
        shown += grass.grassSR[0]->sprite.Name().back();
    }
    EXPECT_NE(shown.find("cbabcdcbabcd"), std::string::npos) << shown;
}

TEST_F(SetPieces, ACharacterLosesTheEchoWhenItsFirstColliderLeaves) {
    AddFloor();
    GameObject& room = GameObject::Create("Room");
    room.SetPosition(Vec2(0, 1));
    AddBoxTrigger(room, {4, 2});
    room.AddComponent<ReverbAudioTrigger>();
    Character& c = AddPlayer({0, 0});
    EXPECT_TRUE(c.Reverb());
    // The box ends at x = 2. The character creeps out from 2.2 by 0.02 a step, to 2.78 at most, so
    // that its colliders leave one after another and not all together.
    for (int step = 0; step < 30 && c.Reverb(); ++step) {
        c.PositionCharacter({2.2f + 0.02f * step, 0, 0}, false);
        RunSteps(1);
    }
    EXPECT_FALSE(c.Reverb());
    EXPECT_LT(FeetOf(c).x, 2.8f) << "part of it is still inside";
}

}  // namespace
}  // namespace tarnwick
