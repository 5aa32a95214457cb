/*
 * Follows pieces through a placement cursor: taken from an item, turned, mirrored, placed, lifted
 * again, or put back. Some tests press keys on the cursor, and others send the network messages
 * that a remote player's machine would, to fix what happens when these cross or arrive together.
 * Placing and lifting go by way of the host, so their results are read only after some frames have
 * been played.
 */
#include "cursor_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/events/character_events.h"
#include "game/core/events/menu_events.h"
#include "game/cursors/party_cursor.h"
#include "game/frame/modifiers.h"

namespace tarnwick {
namespace {

using Placing = CursorTest;

Vec2 PlaceOf(const Placeable& piece) { return piece.SceneObject().Position2D(); }

TEST_F(Placing, TurnsAtMostEveryThirdStepAndTheOtherWayUnderAMirroredCamera) {
    Begin(GameMode::CREATIVE);
    auto& cursor = AddCursor();
    const GameObject& corner = Take(cursor, "BrickCorner").SceneObject();

    // The first is served at once, and the three within its pause merge.
    for (int press = 0; press < 2; ++press) {
        Press(cursor, InputKey::RotateRight, 0);
        RunFrames(2, 0.01);
        Press(cursor, InputKey::RotateRight, 0);
        RunFrames(2, 0.005);
    }
    Play(10);
    EXPECT_EQ(corner.Rotation(), 180);

    Modifiers::Instance().modsAlwaysOnDebug = true;
    // With the picture mirrored, the same key leaves the angle at 180 and mirrors the piece in x
    // instead.
    Modifiers::Instance().cameraFlipMode = static_cast<int>(Modifiers::CameraFlipModes::FlipX);
    Press(cursor, InputKey::RotateRight);
    EXPECT_EQ(corner.Rotation(), 180);
    EXPECT_EQ(corner.LocalScale().x, -1);
}

TEST_F(Placing, MirrorsByThePiecesMode) {
    Begin(GameMode::CREATIVE);
    auto& cursor = AddCursor();
    // Each list holds the scale after each further press, ending where the piece began. Mirroring
    // in both axes takes four presses to come round, a single axis two.
    const std::pair<OrientMode, std::vector<Vec2>> cases[] = {
        {OrientMode::FLIPX, {{-1, 1}, {1, 1}}},
        {OrientMode::FLIPY, {{1, -1}, {1, 1}}},
        {OrientMode::FLIPXANDY, {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}},
    };
    for (const auto& [mode, scales] : cases) {
        Placeable& piece = Take(cursor, "BrickCorner");
        piece.orientationAlt = mode;
        for (const Vec2 scale : scales) {
            Press(cursor, InputKey::RotateLeft);
            EXPECT_EQ(XY(piece.SceneObject().LocalScale()), scale);
        }
    }
}

TEST_F(Placing, APieceKeepsItsOwnColoursUnlessItsItemWasPainted) {
    Begin(GameMode::CREATIVE);
    auto& cursor = AddCursor();
    const auto colours = [](const Placeable& piece) {
        std::vector<Color> seen;
        for (const auto& sprite : piece.artSprites) seen.push_back(sprite->color);
        return seen;
    };
    const Placeable& held = Take(cursor, "Crate");
    ASSERT_FALSE(held.artSprites.empty());
    // A clear custom colour means not painted. Copied onto the sprites as it is, it would make
    // them invisible.
    for (const Color colour : colours(held)) EXPECT_GT(colour.a, 0) << "the crate in hand is invisible";
    Press(cursor, InputKey::Back);

    PickableBlock& item = *ItemNamed("LongPlank").pickableBlock;
    item.customColor = Color::Hex(0x47a3dc);
    const Placeable& painted = Take(cursor, "LongPlank");
    // The item is shared by the whole table, so its paint is taken off at once. The piece in hand
    // keeps the colour it was given when taken.
    item.customColor = colors::kClear;
    for (const Color colour : colours(painted)) EXPECT_EQ(colour, Color::Hex(0x47a3dc));
}

TEST_F(Placing, APressDuringAPauseIsForgotten) {
    Begin(GameMode::CREATIVE);
    auto& cursor = AddCursor();
    const Placeable& crate = Take(cursor, "Crate");
    GameEventManager::SendEvent(PauseEvent(true, 2));
    Press(cursor, InputKey::Accept);
    GameEventManager::SendEvent(PauseEvent(false, 2));
    // Frames pass after the pause without a new press, which is when a remembered Accept would
    // place the crate.
    Play(12);
    EXPECT_FALSE(crate.placed);
    Press(cursor, InputKey::Accept);
    EXPECT_TRUE(crate.placed);
}

TEST_F(Placing, BackPutsALiftedPieceWhereItWasUnlessThatIsTaken) {
    Begin(GameMode::CREATIVE, 2);
    auto& first = AddCursor(1);
    auto& second = AddCursor(2);
    const Placeable& crate = Put(first, "Crate", {2, 3});

    // The lifted crate follows the pointer to (-6, 0), so the place it returns to must have been
    // kept from before the lift.
    Lift(1, crate);
    Play(2);
    PointAt({-6, 0});
    ASSERT_EQ(PlaceOf(crate), Vec2(-6, 0));
    Press(first, InputKey::Back, 20);
    EXPECT_FALSE(first.heldPiece);
    EXPECT_EQ(PlaceOf(crate), Vec2(2, 3));

    PointAt({2, 3});
    Lift(1, crate);
    // Another crate now fills the old place. Back then has nowhere to put the first one, and it
    // stays in hand at the pointer.
    Put(second, "Crate", {2, 3});
    PointAt({-6, 0});
    Press(first, InputKey::Back, 60);
    EXPECT_EQ(first.heldPiece, &crate);
    EXPECT_EQ(PlaceOf(crate), Vec2(-6, 0));
}

TEST_F(Placing, OfTwoLiftsOfOnePieceTheFirstWinsAndDropsAWaitingAccept) {
    Begin(GameMode::CREATIVE, 2);
    auto& first = AddCursor(1);
    auto& second = AddCursor(2);
    const Placeable& crate = Put(first, "Crate", {0, 0});

    // Accept is pressed but not released and no frame has run, so it is still waiting when the
    // lift arrives. If it were kept, it would place the crate again at once.
    Send(second, InputKey::Accept, true);
    Lift(2, crate);
    Lift(1, crate);
    Play(20);
    EXPECT_EQ(second.heldPiece, &crate);
    EXPECT_FALSE(first.heldPiece);
}

TEST_F(Placing, AMachineThatHearsAPlacementAndItsLiftTogetherEndsWithThePieceInHand) {
    Begin(GameMode::CREATIVE, 2);
    auto& first = AddCursor(1);
    auto& second = AddCursor(2);
    const Placeable& crate = Take(first, "Crate");

    SendToHost(MsgPiecePlaced{.playerNumber = 1, .pieceScale = {1, 1, 1}, .pieceId = crate.id});
    // Both messages go out before any frame runs, so the lift comes in while the placement is
    // still being worked off.
    Lift(2, crate);
    Play(20);
    EXPECT_EQ(second.heldPiece, &crate);
    EXPECT_TRUE(crate.pickedUp && crate.placed);
    // The placement was the first cursor's, and it has to release its lock even though the piece
    // has gone to another hand.
    EXPECT_FALSE(first.placementPhysicsLock);
}

TEST_F(Placing, APeersPiecesAreBuiltByNumberAndPlacedEvenIfItsCursorGoes) {
    HostOnline();
    // An online session needs its own host call, so the world is set up separately here and not
    // through Begin.
    SetUpWorld(GameMode::CREATIVE);
    const auto guest = JoinDevice();
    auto& cursor = AddCursor(2);

    for (const int unknown : {-1, 5000}) {
        SendMessage(*guest, MsgBookPiecePicked{.pieceNumber = unknown, .networkPlayerNumber = 2, .pieceId = 2000040});
    }
    // The refused picks made no piece, so placing that id finds nothing and is only logged.
    SendMessage(*guest, MsgPiecePlaced{.playerNumber = 2, .pieceId = 2000040});
    guest->Settle();
    EXPECT_EQ(Logged("No piece has the number"), 2);
    EXPECT_EQ(Logged("MsgPiecePlaced: Failed to find piece with ID 2000040"), 1);
    EXPECT_FALSE(cursor.heldPiece);

    SendMessage(*guest, MsgBookPiecePicked{.pieceNumber = 0, .networkPlayerNumber = 2, .pieceId = 2000060});
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(cursor.heldPiece); }));
    const Placeable& crate = *cursor.heldPiece;
    SendMessage(*guest, MsgPiecePlaced{2, {4, 5, 0}, {1, 1, 1}, {}, 2000060});
    ASSERT_TRUE(RunUntil([&] { return !cursor.heldPiece; }));
    // The cursor has let go of the piece, but the placement may still need steps to finish. It has
    // to do so without the cursor, at the position the message gave.
    Destroy(cursor.SceneObject());
    RunSteps(6);
    EXPECT_TRUE(crate.placed);
    EXPECT_EQ(PlaceOf(crate), Vec2(4, 5));
}

TEST_F(Placing, FreePlayKeepsCopiesAndSwitchesToRunning) {
    Begin(GameMode::FREEPLAY);
    auto& cursor = AddCursor();
    // After each placement the hand gets a new copy with an id of its own, turned like the piece
    // just placed.
    cursor.keepPiece = true;
    const EventLog<FreePlayPlayerSwitchEvent> switches;
    PointAt({0, 0});
    const Placeable& plank = Take(cursor, "LongPlank");
    Press(cursor, InputKey::RotateRight);
    Press(cursor, InputKey::Accept);
    ASSERT_TRUE(plank.placed && cursor.heldPiece);
    EXPECT_NE(cursor.heldPiece->id, plank.id);
    EXPECT_EQ(cursor.heldPiece->SceneObject().Rotation(), 270);

    // Back, however long it is held, only throws the copy away.
    Send(cursor, InputKey::Back, true);
    Play(12);
    Send(cursor, InputKey::Back, false);
    EXPECT_FALSE(cursor.heldPiece);
    EXPECT_TRUE(switches.events.empty());

    // The pointer is 1.4 off the plank's centre. Sprint takes up a piece of the one it points at,
    // and that piece lines up with the plank and not with the pointer.
    PointAt(PlaceOf(plank) + Vec2(0, 1.4f));
    Press(cursor, InputKey::Sprint);
    ASSERT_TRUE(cursor.heldPiece);
    EXPECT_EQ(PlaceOf(*cursor.heldPiece), PlaceOf(plank));
    Press(cursor, InputKey::Back);

    // The hand is empty now, so holding Back means leaving: one switch event, and the cursor
    // closes.
    Send(cursor, InputKey::Back, true);
    Play(6);
    EXPECT_EQ(switches.events.size(), 1u);
    EXPECT_FALSE(cursor.Enabled());
}

TEST_F(Placing, APartyPickWaitsHiddenAndTheHostsPlaceholderSkips) {
    Begin(GameMode::PARTY);
    auto& cursor = AddCursor();
    const EventLog<PlacementSkippedEvent> skips;
    const Placeable& crate = Take(cursor, "Crate");
    // In party mode a picked piece is held out of sight, and its cursor stays frozen until it is
    // enabled for placing.
    EXPECT_TRUE(cursor.Frozen() && !cursor.Enabled() && crate.disabled);

    // A player with this animal has nothing to place, so enabling the cursor reports a skip and
    // drops the piece.
    lobby->GetLobbyPlayer(1)->pickedAnimal = Animals::HostUse;
    cursor.Enable();
    Play(2);
    EXPECT_EQ(skips.events.size(), 1u);
    EXPECT_FALSE(cursor.Enabled() || cursor.heldPiece);
}

TEST_F(Placing, ThePartyCursorGrabsWhatLiesUnderIt) {
    Begin(GameMode::PARTY);
    // Stands in the level without having gone through any cursor, at the origin where the pointer
    // goes.
    Placeable& crate = ItemNamed("Crate").InstantiateFromPrototype();
    crate.Place(0);
    auto& cursor = AddCursor<PartyCursor>(1, kPartyCursorTemplate);
    PointAt({0, 0});
    Press(cursor, InputKey::Accept);
    EXPECT_EQ(cursor.heldPiece, &crate);
    // One grab is the whole turn of this cursor, so it closes with the piece in hand.
    EXPECT_FALSE(cursor.Enabled());
}

}  // namespace
}  // namespace tarnwick
