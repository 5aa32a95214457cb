// What a player's device asks the host to change in the hub and the room.

#include "engine/core/collections.h"
#include "engine/storage/lzma.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "engine/text/utf8.h"
#include "game/core/display_name.h"
#include "game/core/snapshot_info.h"
#include "game/net/all_placement_info.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/peer_limits.h"
#include "game/net/room_door.h"
#include "game/net/shared_room_info.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/services/room_manager.h"

namespace tarnwick {
namespace {

/// What of a name that a device sent a name tag can draw; a guest's name for what is left of none.
std::string DrawableName(std::string_view sent, int networkNumber) {
    // Filtering comes before the cut to kLongest, so characters that are left out use up none of
    // the length. Check then judges the finished text, and a name that the steps above emptied or
    // spoilt ends in the fallback.
    std::u32string kept;
    for (const char32_t character : Utf8::Decode(sent)) {
        if (DisplayName::IsDrawable(character)) kept += character;
    }
    std::string name = DisplayName::Tidy(Utf8::Truncate(Utf8::Encode(kept), DisplayName::kLongest));
    return DisplayName::Check(name) == DisplayName::Problem::None ? name : Translate("游客{0}", networkNumber);
}

constexpr int kMinHandicap = 10;
constexpr int kMaxHandicap = 100;

constexpr std::size_t kPortalChunkBytes = 31743;
// 20 MiB, or 20971520 bytes. CmdPortal holds the plain text to it, HostSetUpPortalTransfer the
// announced packed length, and TakePortalTransfer passes it on as the limit for unpacking.
constexpr std::size_t kMaxPortalLevelBytes = std::size_t{20} << 20;  // packed or not

/// The door of a slot is the hub's, not its terminal's: a dedicated host builds no terminal, and still passes on what
/// the owner puts on each door.
RoomDoor* PortalInSlot(int index) { return LobbyPlayer::doorInSlot ? LobbyPlayer::doorInSlot(index) : nullptr; }

// Removes every entry with this number and tells whether there was one, so that a caller can skip
// telling the room about no change.
bool DropFromRoomList(RoomData& room, int networkNumber) {
    const auto hasNumber = [&](const RoomPlayerInfo& entry) { return entry.netId == networkNumber; };
    return std::erase_if(room.allPlayerInfo.allPlayer, hasNumber) > 0;
}

}  // namespace

// The player's own affairs

int LobbyPlayer::SetPlayerHandicap(int newHandicap) {
    // The value is clamped before it is sent and the same value is returned, so the caller knows
    // what was asked for: 5 becomes 10, and 250 becomes 100.
    const int clamped = std::clamp(newHandicap, kMinHandicap, kMaxHandicap);
    cmdSetPlayerHandicap(clamped);
    return clamped;
}

void LobbyPlayer::HostSetOutfits(const std::vector<int>& outfits) {
    // A list that is too long is dropped whole, not cut, and the outfits stay as they were.
    if (outfits.size() <= peer_limits::kMaxOutfits) characterOutfitsList.Assign(outfits);
}

void LobbyPlayer::HostIShouldNotBeHere() {
    Log::Warning("Received \"I should not be here\" message from player {}", networkNumber);
    LobbyManager::Instance()->IssueKickMessage(networkNumber, KickReasons::NONE);
}

// The room's list of players

void LobbyPlayer::HostAddPlayerInfo(const std::string& json) {
    // The text is tested before it is parsed. Failing the test and failing to parse both end as
    // nullopt and share one warning.
    auto entry = peer_limits::IsLabel(json) ? RoomPlayerInfo::FromJson(json) : std::nullopt;
    if (!entry) return Log::Warning("[Net] Dropped unreadable information about player {}.", networkNumber);
    auto& room = RoomManager::Instance().curRoomData;
    if (!room) return;

    // Every player's room list shows this entry, and the room service takes neither a name with control or
    // direction characters nor a device's word for its account.
    entry->netId = networkNumber;
    entry->nickname = DrawableName(entry->nickname, networkNumber);
    if (LobbyManager::Instance() && LobbyManager::Instance()->accountOf) {
        if (auto account = LobbyManager::Instance()->accountOf(OwnerConnection()))
            entry->qUibUuid = std::move(*account);
    }
    // A player who sends the information again replaces the old entry and moves to the end of the
    // list. This relies on netId having been set to networkNumber above, whatever number the
    // device wrote.
    DropFromRoomList(*room, networkNumber);
    room->allPlayerInfo.allPlayer.push_back(*entry);
    listedNickname = entry->nickname;
    playerName = entry->nickname;
    ShareRoomInfo();
}

void LobbyPlayer::ServerSendRemovePlayerInfo(int departedNetworkNumber) {
    auto& room = RoomManager::Instance().curRoomData;
    // The room is tested first because ShareRoomInfo needs one. A player who was not listed causes
    // no message.
    if (room && DropFromRoomList(*room, departedNetworkNumber)) ShareRoomInfo();
}

// Dereferences curRoomData, so a room must be present; HostAddPlayerInfo and
// ServerSendRemovePlayerInfo check that before they call.
void LobbyPlayer::ShareRoomInfo() { rpcUpdateRoomInfo(SharedRoomInfo::Write(*RoomManager::Instance().curRoomData)); }

void LobbyPlayer::OnUpdateRoomInfo(const std::string& json) {
    // The host's own record may be newer than this call.
    if (IsServer()) return;
    auto& current = RoomManager::Instance().curRoomData;
    // Reading goes into a copy, which replaces the record only on success, so a text that fails
    // halfway leaves the current room untouched.
    RoomData room = current.value_or(RoomData{});
    if (!SharedRoomInfo::ReadInto(room, json))
        return Log::Warning("[Net] Dropped unreadable information about the room.");
    current = std::move(room);
}

// The owner's commands

bool LobbyPlayer::SenderOwnsTheRoom(const char* command) {
    // Without a LobbyManager nobody counts as the owner and the command is refused. The command's
    // name serves only the log.
    if (LobbyManager::Instance() && LobbyManager::Instance()->IsRoomOwnerOrHost(CommandSender())) return true;
    Log::Warning("[Net] Dropped {} from connection {}, which does not own the room.", command, CommandSender());
    return false;
}

void LobbyPlayer::HostSetHostIndex(int index) {
    // Stricter than SenderOwnsTheRoom: a room owner on another connection is refused too.
    if (CommandSender() != kOwnConnection) {
        return Log::Warning("[Net] Dropped CmdHostIndex from connection {}, which is not the host.", CommandSender());
    }
    for (const auto& player : LobbyManager::Instance()->GetLobbyPlayers()) player->hostIndex = index;
}

void LobbyPlayer::HostSetGameModel(bool locked) {
    // The relay takes MsgSetGameModeLock from the host alone, so an owner on another device
    // reaches all machines through this command.
    if (SenderOwnsTheRoom("CmdSetGameModel")) SendToAll(MsgSetGameModeLock{locked});
}

void LobbyPlayer::HostSetCustomMap(int index, LevelName targetLevel, const std::string& snapshotName,
                                   const std::string& code, const std::string& authorAccountID,
                                   const std::string& authorDisplayName, SocialPlatform authorPlatform,
                                   const std::string& authorPlatformID) {
    const auto portal = PortalInSlot(index);
    if (!SenderOwnsTheRoom("CmdSetCustomMap") || !portal) return;
    portal->CmdSetAppearance(targetLevel, snapshotName, code, authorAccountID, authorDisplayName, authorPlatform,
                             authorPlatformID);
}

void LobbyPlayer::HostSetPopulated(int index, bool populated) {
    const auto portal = PortalInSlot(index);
    if (SenderOwnsTheRoom("CmdSetPopulated") && portal) portal->CmdSetPopulated(populated);
}

// A level too long for one string goes ahead of the command, compressed and in chunks.
void LobbyPlayer::CmdPortal(int portalIdx, LevelName targetLevel, const std::string& code,
                            const std::string& snapshotName, const std::string& xml, LevelTypes levelType) {
    if (IsServer() || xml.size() <= NetWriter::kMaxStringBytes) {
        return cmdPortalOnTheWire(portalIdx, targetLevel, code, snapshotName, xml, levelType);
    }
    // Checked before packing, because the host unpacks with the same limit.
    if (xml.size() > kMaxPortalLevelBytes)
        return Log::Error("[Net] The level \"{}\" is too large to send.", snapshotName);

    const Bytes packed = Lzma::Compress(AsBytes(xml));
    // The length must go first: HostTakePortalChunk takes no more bytes than were announced.
    cmdSetUpPortalTransfer(Count(packed));
    // The last chunk holds the rest. 70000 packed bytes go as 31743, 31743 and 6514.
    for (std::size_t sent = 0; sent < packed.size(); sent += kPortalChunkBytes) {
        const ByteView chunk = ByteView(packed).subspan(sent, std::min(kPortalChunkBytes, packed.size() - sent));
        cmdSendPortalChunk(Bytes(chunk.begin(), chunk.end()));
    }
    // Must follow the last chunk, since HostPortal uses up the transfer. The text is left empty
    // because the host takes the level from the chunks.
    cmdPortalOnTheWire(portalIdx, targetLevel, code, snapshotName, "", levelType);
}

void LobbyPlayer::HostSetUpPortalTransfer(int length) {
    // A new announcement discards whatever an unfinished transfer had gathered.
    portalTransfer = {};
    // Set even if the announcement is refused below. HostPortal then looks for the transfer, finds
    // nothing and reports damage, instead of taking the command's empty text for the level.
    portalLevelWentAhead = true;
    const bool fits = length > 0 && static_cast<std::size_t>(length) <= kMaxPortalLevelBytes;
    portalTransferLength = fits && SenderOwnsTheRoom("CmdSetUpPortalTransfer") ? length : 0;
}

void LobbyPlayer::HostTakePortalChunk(const Bytes& chunk) {
    // A chunk that would pass the announced length is dropped whole. After a refused announcement
    // the length is 0, so no bytes are kept.
    if (portalTransfer.size() + chunk.size() > portalTransferLength) return;
    portalTransfer.insert(portalTransfer.end(), chunk.begin(), chunk.end());
}

/// Empty unless a whole, sound level has arrived.
std::string LobbyPlayer::TakePortalTransfer() {
    // Buffer and length are both cleared before anything is checked, so a transfer can be used
    // once at most, whether or not it proves sound.
    const Bytes packed = std::exchange(portalTransfer, {});
    // The test for emptiness is needed as well, because a refused transfer has 0 bytes of 0 and
    // would pass as complete.
    if (std::exchange(portalTransferLength, 0) != packed.size() || packed.empty()) return "";
    try {
        return std::string(AsText(Lzma::Decompress(packed, kMaxPortalLevelBytes)));
    } catch (const LzmaError&) {
        return "";
    }
}

void LobbyPlayer::HostPortal(int portalIdx, LevelName targetLevel, const std::string& code,
                             const std::string& snapshotName, const std::string& xml, LevelTypes levelType) {
    // The flag and the transfer are used up before the sender is checked, so a refused command
    // leaves nothing behind for the next one.
    const bool wentAhead = std::exchange(portalLevelWentAhead, false);
    const SnapshotInfo level{targetLevel, code, snapshotName, wentAhead ? TakePortalTransfer() : xml, levelType, {}};
    const auto portal = PortalInSlot(portalIdx);
    if (!SenderOwnsTheRoom("CmdPortal") || !portal) return;
    // Empty text counts as damage only after a transfer. A command that carried its own text goes
    // through even if that text is empty.
    if (wentAhead && level.xml.empty())
        return Log::Warning("[Net] The level for portal {} arrived damaged.", portalIdx);

    portal->SetSnapshotInfo(targetLevel, code, snapshotName, level.xml, levelType);
    // The host also stores the level in its main user's save, under the same slot number as the
    // door.
    StatTracker::Instance().GetSaveFileDataForMainUser().SetPortalInfo(portalIdx, level);
}

// The list of pieces

void LobbyPlayer::HostGetPlaceables() {
    // Without listPieces the answer is an empty list, so the request still gets a reply.
    const std::string json = (listPieces ? listPieces() : AllPlacementInfo{}).ToJson();
    if (json.size() > NetWriter::kMaxStringBytes) return Log::Warning("[Net] The level has too many pieces to list.");
    rpcPlaceables(json);
}

void LobbyPlayer::OnPlaceables(const std::string& json) {
    // The flag is cleared by the first answer, so one request takes one list, and a machine that
    // did not ask ignores it.
    if (!std::exchange(isSendClient, false)) return;
    // An unreadable list is handed on as an empty one.
    if (placePieces) placePieces(AllPlacementInfo::FromJson(json).value_or(AllPlacementInfo{}));
}

}  // namespace tarnwick
