#pragma once

#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "game/core/net_enums.h"
#include "game/core/snapshot_info.h"
#include "game/hub/level_portal.h"
#include "game/net/room_door.h"
#include "game/snapshots/level_thumbnail_cache.h"

namespace tarnwick {

class Image;
class SpriteRenderer;
class Text;
class UGCNameTag;

/// A slot of the tree house that holds a level a player built or fetched. Filled, it is voted on like any portal, and
/// the level's snapshot is played; empty, it says so to whoever stands on it.
class CustomLevelPortal : public LevelPortal, public RoomDoor {
public:
    Ref<Text> levelName, levelCode, slotLetter;
    /// Who made a shared level, in place of its code; it holds the name beside a word of the language.
    Ref<UGCNameTag> authorNameTag;
    /// The word and the tag together, shown only with a maker.
    Ref<GameObject> authorLines;
    Ref<SpriteRenderer> levelImage;
    /// The plate below the door that the code or the maker stands on, and the knob's badge that a filled door's
    /// letter moves onto.
    Ref<SpriteRenderer> plaque, letterBadge;
    /// The plate's size and place, in units, for a code and for a maker's two lines.
    Vec2 codePlaqueSize{2.7f, 0.6f}, authorPlaqueSize{2.7f, 0.6f};
    Vec2 codePlaquePlace{0, 0}, authorPlaquePlace{0, 0};
    /// What holds the letter, in the middle of the arch.
    Ref<GameObject> letterPlace;
    /// The level's own picture: the one taken when it was saved, or the cover it was shared with.
    Ref<Image> thumbnailRawImage;
    Ref<GameObject> spinnyLoadingThing;
    Color slotLetterColorEnabled{1, 1, 1, 1}, slotLetterColorDisabled{0.5f, 0.5f, 0.5f, 1};
    Synced<bool> populated{*this};
    Synced<bool> isLoading{*this};
    /// The shared level the door held could not be fetched, for now: the door says so, and the hub asks again.
    Synced<bool> serviceUnreachable{*this};
    /// The level kept for the door can no longer be read or fetched (its file gone or broken, or the shared level
    /// taken down): the door says so, where it would otherwise stand empty without a word.
    Synced<bool> unreadable{*this};
    bool empty = true;
    /// Filled here, and the host has not yet said that it is.
    bool awaitingPopulated = false;
    std::optional<SnapshotInfo> snapshotInfo;

    bool IsCustom() const override { return true; }
    int SlotIndex() const;
    void SetPortalIndex(int idx);
    void SetSnapshotInfo(LevelName targetLevel, const std::string& code, const std::string& snapshotName,
                         const std::string& xml, LevelTypes levelType) override;
    void SetAuthorInfo(const std::string& authorID, const std::string& displayName, const std::string& platformID,
                       SocialPlatform platform);
    void SetContents(LevelName targetLevel, const std::string& snapshotName, const std::string& code,
                     const std::string& xml, std::optional<AuthorInfo> authorInfo, int portalIdx,
                     const std::string& coverUrl = {});
    void TryLoadThumbnailFromCloud(const std::string& code, const std::string& snapshotName,
                                   const std::string& coverUrl);
    void TryLoadLocalSaveThumbnailFromDisk(const std::string& snapshotName);
    LevelThumbnailCache::Picture Thumbnail() const { return thumbnail; }
    void ClearContents();
    void CmdSetPopulated(bool value) override { populated = value; }
    void CmdSetAppearance(LevelName targetLevel, const std::string& snapshotName, const std::string& code,
                          const std::string& authorAccountID, const std::string& authorDisplayName,
                          SocialPlatform authorPlatform, const std::string& authorPlatformID) override;
    void SetAppearanceForClient(LevelName targetLevel, const std::string& snapshotName, const std::string& code,
                                std::optional<AuthorInfo> authorInfo);
    void UpdateAppearanceForClient(class LobbyPlayer& lobbyPlayer);
    /// Tells every client again how a filled slot looks.
    void UpdateAppearanceForClients();

    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void ShowThumbnail(const std::string& key, LevelThumbnailCache::Picture picture);
    Routine FetchCover(std::string code, std::string snapshotName, std::string key);
    void CastVoteOf(Character& character) override;
    void OnSetAppearance(LevelName targetLevel, const std::string& snapshotName, const std::string& code,
                         const std::string& authorAccountID, const std::string& authorDisplayName,
                         SocialPlatform authorPlatform, const std::string& authorPlatformID);
    std::string ShownName() const;
    std::string ShownCode() const;
    void ShowAuthor(const std::optional<AuthorInfo>& author);
    void ShowFilled(bool filled);

    /// How the host last told every machine that this door looks. A machine that comes later is told the same, and
    /// not what the host's own labels show: those lose the maker, and a host that draws nothing has none.
    struct Appearance {
        LevelName targetLevel{};
        std::string snapshotName, code;
        AuthorInfo author;
    };
    std::optional<Appearance> toldAppearance;
    Appearance AppearanceToTell() const;
    float noLevelMessageTimer = 0;
    LevelThumbnailCache::Picture thumbnail;
    /// Only the picture asked for last is shown.
    std::string waitingForThumbnail;
    /// The local label as shown, so that a door that a client only sees follows the language too.
    std::string shownLocalLabel;
    /// The notice that the service is out of reach, as shown, so that it follows the language and goes once filled.
    std::string shownNotice;

public:
    ClientCall<&CustomLevelPortal::OnSetAppearance> rpcSetAppearance{*this, "RpcSetAppearance"};
};

}  // namespace tarnwick
