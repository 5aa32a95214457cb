/*
 * Gives cursor tests a hosted session, a plain camera and short ways to act as a player. Begin
 * must come first, or a host call followed by SetUpWorld, because cursors are spawned through the
 * host and pointing needs the camera. Input reaches a cursor in two ways: PointAt moves the real
 * mouse, while Send and Press hand key events straight to one cursor. Each helper plays the frames
 * its effect needs, except Send and Lift, which leave that to the caller.
 */
#pragma once

#include "content/items/item_table.h"
#include "engine/net/net_host.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/blocks/pickable_block.h"
#include "game/blocks/placeable.h"
#include "game/core/events/piece_events.h"
#include "game/core/layers.h"
#include "game/cursors/cursor_templates.h"
#include "game/cursors/piece_placement_cursor.h"
#include "game/input/input_event.h"
#include "game/rules/room_rules.h"
#include "support/engine_input_fixture.h"
#include "support/engine_sdl_events.h"
#include "support/hosted_fixture.h"

namespace tarnwick {

/// Cursors in a session with no match: an empty world seen 30 cells high, with the origin in the middle.
class CursorTest : public WithInput<HostedTest> {
public:
    void Begin(GameMode mode, int players = 1) {
        HostLocally(players);
        SetUpWorld(mode);
    }

    void SetUpWorld(GameMode mode) {
        RoomRules::Instance().gameMode = mode;
        GameObject& eye = GameObject::Create("Eye");
        eye.SetTag("MainCamera");
        eye.SetPosition(Vec3(0, 0, -10));
        camera = eye.AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 15;
    }

    /// Enabled, if it is this machine's.
    template <class Kind = PiecePlacementCursor>
    Kind& AddCursor(int player = 1, const char* kind = kPlacementCursorTemplate) {
        const Ref<LobbyPlayer> owner = lobby->GetLobbyPlayer(player);
        auto& cursor = Instantiate<Kind>(Templates::Get(kind));
        cursor.networkNumber = player;
        cursor.localNumber = owner->localNumber.Get();
        // Switched off before it is spawned, so that only the authority check below decides
        // whether it opens.
        cursor.Disable(false, false);
        NetHost::Spawn(cursor.SceneObject(), owner->OwnerConnection());
        Play(2);
        if (cursor.HasAuthority()) cursor.Enable();
        Play(3);
        return cursor;
    }

    void PointAt(Vec2 world) {
        const Vec3 point = camera->WorldToScreenPoint(WithZ(world));
        // Camera screen points count y from the bottom and mouse events from the top: on a screen
        // 720 high, 200 becomes 520.
        sdl_events::MoveMouse({point.x, Screen::Size().y - point.y});
        Play(5);
    }

    static void Send(Cursor& cursor, InputKey key, bool down) {
        InputEvent e(1, key, down, true);
        cursor.ReceiveEvent(e);
    }

    /// The frames are enough for whatever the press starts.
    void Press(Cursor& cursor, InputKey key, int frames = 12) {
        Send(cursor, key, true);
        Send(cursor, key, false);
        Play(frames);
    }

    Placeable& Take(PiecePlacementCursor& cursor, const char* item) {
        GameEventManager::SendEvent(PickBlockEvent(cursor.networkNumber, ItemNamed(item).pickableBlock));
        Play(4);
        // The cursor must have taken the piece within these frames, as the reference is read
        // without a check.
        return *cursor.heldPiece;
    }

    Placeable& Put(PiecePlacementCursor& cursor, const char* item, Vec2 where) {
        // Points first, so that the piece is already at the spot when Accept comes.
        PointAt(where);
        Placeable& piece = Take(cursor, item);
        Press(cursor, InputKey::Accept);
        EXPECT_TRUE(piece.placed);
        return piece;
    }

    void Lift(int player, const Placeable& piece) {
        // Only sends the request; the piece is in hand once the host has relayed it, some frames
        // later.
        SendToHost(MsgPiecePickedUp{.playerNumber = player, .pieceId = piece.id});
    }

    Ref<Camera> camera;
};

}  // namespace tarnwick
