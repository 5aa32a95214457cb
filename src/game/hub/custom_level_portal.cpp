/*
 * Fills, shows and empties a door for a player's own level. On the machine that owns the slots,
 * SetContents takes the whole level and reports it through the local player; other machines get
 * only the appearance and come through the same SetContents with no XML. The flag populated tells
 * whether the door counts as filled, and Update empties a door whose flag has fallen. Pictures can
 * arrive later than the text, so each request leaves a key, and an answer with another key is
 * dropped.
 */
#include "game/hub/custom_level_portal.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/core/enum_names.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"
#include "game/hub/level_picture.h"
#include "game/hub/level_select_controller.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/session_supervisor.h"
#include "game/net/ugc_name_tag.h"
#include "sdk/ugc_sdk.h"

namespace tarnwick {
namespace {

constexpr float kNoLevelMessageSeconds = 2.5f;

bool OwnsTheSlots() { return LobbyManager::Instance() && LobbyManager::Instance()->IsOnlineHomeOwnerOrOfflineHost(); }

}  // namespace

// Gives -1 when there is no hub or this door is not on its list; ClearContents then sends no
// command.
int CustomLevelPortal::SlotIndex() const {
    const auto hub = LevelSelectController::lastInstance;
    if (!hub) return -1;
    for (std::size_t i = 0; i < hub->snapshotPortals.size(); ++i) {
        if (hub->snapshotPortals[i] == this) return static_cast<int>(i);
    }
    return -1;
}

void CustomLevelPortal::SetPortalIndex(int idx) {
    // The door bears the letter of the terminal's slot that fills it.
    if (slotLetter && idx >= 0 && idx < 26) slotLetter->text = std::string(1, static_cast<char>('A' + idx));
}

void CustomLevelPortal::SetSnapshotInfo(LevelName targetLevel, const std::string& code, const std::string& snapshotName,
                                        const std::string& xml, LevelTypes levelType) {
    // The author is left out here, so SetAuthorInfo has to come after this call: before it, the
    // author would be overwritten, or ignored for want of a record.
    snapshotInfo = SnapshotInfo{targetLevel, code, snapshotName, xml, levelType, {}};
}

void CustomLevelPortal::SetAuthorInfo(const std::string& authorID, const std::string& displayName,
                                      const std::string& platformID, SocialPlatform platform) {
    if (!snapshotInfo) return;
    if (authorID.empty()) {
        snapshotInfo->authorInfo.reset();
    } else {
        snapshotInfo->authorInfo = AuthorInfo{authorID, displayName, platformID, platform};
    }
}

std::string CustomLevelPortal::ShownName() const { return levelName ? levelName->text : std::string(); }
std::string CustomLevelPortal::ShownCode() const { return levelCode ? levelCode->text : std::string(); }

void CustomLevelPortal::Start() {
    LevelPortal::Start();
    GameEventManager::ChangeListener<LanguageChangeEvent>(*this, true);
}

void CustomLevelPortal::OnDestroy() {
    ShowThumbnail({}, nullptr);
    LevelPortal::OnDestroy();
}

void CustomLevelPortal::HandleEvent(GameEvent& e) {
    LevelPortal::HandleEvent(e);
    // A local level's label is a word of the language, and follows it.
    if (e.As<LanguageChangeEvent>() && !empty && levelCode && snapshotInfo && snapshotInfo->code.empty() &&
        !snapshotInfo->authorInfo) {
        levelCode->text = Translate("Snapshot/localSnapshot");
    } else if (e.As<LanguageChangeEvent>() && !empty && levelCode && !snapshotInfo && ShownCode() == shownLocalLabel) {
        // No record to go by, so the text itself is the test: it changes only while it equals the
        // stored label, and a shared level's code stays.
        levelCode->text = shownLocalLabel = Translate("Snapshot/localSnapshot");
    }
}

void CustomLevelPortal::ShowThumbnail(const std::string& key, LevelThumbnailCache::Picture picture) {
    // An answer for contents that the door no longer holds is dropped: a picture for local:Tower
    // that comes after the door took local:Bridge has the wrong key.
    if (key != waitingForThumbnail) return;
    LevelThumbnailCache& cache = LevelThumbnailCache::Instance();
    // The old picture is given back and the new one claimed, so that the cache's record of users
    // matches what the door shows.
    if (thumbnail) cache.RemoveTextureUser(thumbnail, this);
    thumbnail = std::move(picture);
    if (thumbnail) cache.AddTextureUser(thumbnail, this);
    if (thumbnailRawImage) {
        thumbnailRawImage->texture = thumbnail;
        thumbnailRawImage->SetEnabled(thumbnail != nullptr);
    }
}

void CustomLevelPortal::TryLoadThumbnailFromCloud(const std::string& code, const std::string& snapshotName,
                                                  const std::string& coverUrl) {
    const std::string key = "cloud:" + code + snapshotName;
    // Set before the request, because ShowThumbnail accepts nothing under another key, even if the
    // answer comes at once.
    waitingForThumbnail = key;
    // A guest learns only the code of a shared level: the service says where its cover is.
    if (coverUrl.empty() && !code.empty() && !LevelThumbnailCache::Instance().Cached(code)) {
        StartRoutine(FetchCover(code, snapshotName, key));
        return;
    }
    LevelThumbnailCache::Instance().LoadThumbnailFromCloud(
        code,
        [self = Ref<CustomLevelPortal>(this), key](LevelThumbnailCache::Picture picture) {
            if (self) self->ShowThumbnail(key, std::move(picture));
        },
        coverUrl, snapshotName);
}

Routine CustomLevelPortal::FetchCover(std::string code, std::string snapshotName, std::string key) {
    const auto item = UgcSdk::GetPublishedItem(code);
    while (!item->Ended()) co_await NextFrame();
    if (key != waitingForThumbnail) co_return;
    // An empty cover must end here: passed back to TryLoadThumbnailFromCloud, it could start this
    // same fetch again.
    if (!item->done || item->result.cover.empty()) {
        ShowThumbnail(key, nullptr);
        co_return;
    }
    TryLoadThumbnailFromCloud(code, snapshotName, item->result.cover);
}

void CustomLevelPortal::TryLoadLocalSaveThumbnailFromDisk(const std::string& snapshotName) {
    const std::string key = "local:" + snapshotName;
    waitingForThumbnail = key;
    LevelThumbnailCache::Instance().LoadLocalSaveThumbnail(
        snapshotName, [self = Ref<CustomLevelPortal>(this), key](LevelThumbnailCache::Picture picture) {
            if (self) self->ShowThumbnail(key, std::move(picture));
        });
}

void CustomLevelPortal::SetContents(LevelName targetLevel, const std::string& snapshotName, const std::string& code,
                                    const std::string& xml, std::optional<AuthorInfo> authorInfo, int portalIdx,
                                    const std::string& coverUrl) {
    empty = false;
    destination = targetLevel;
    // Emptied first and set again only for a local level without an author, so that a language
    // change can tell the label from a code.
    shownLocalLabel.clear();
    if (levelCode) {
        levelCode->text = code;
        if (code.empty() && !authorInfo) levelCode->text = shownLocalLabel = Translate("Snapshot/localSnapshot");
    }
    ShowAuthor(authorInfo);
    if (levelImage) levelImage->sprite = LevelPicture(targetLevel);
    if (levelName) {
        levelName->text = snapshotName;
        levelName->wrap = true;
    }
    if (levelImage) levelImage->SetEnabled(true);
    if (slotLetter) slotLetter->color = slotLetterColorEnabled;
    ShowFilled(true);
    snapshotXml = xml;

    if (OwnsTheSlots()) {
        if (const auto player = SessionSupervisor::GetLocalPlayer()) {
            // A missing author travels as empty fields, and OnSetAppearance turns an empty account
            // ID back into none.
            const AuthorInfo author = authorInfo.value_or(AuthorInfo{});
            player->cmdSetCustomMap(portalIdx, targetLevel, snapshotName, code, author.accountId, author.displayName,
                                    author.platform, author.platformID);
        }
    }
    Log::Info("SetContents");
    // Without authority the flag is not written here. It may still be false for a newly filled
    // door, and Update would take that for an emptied one, hence the wait.
    if (HasAuthority()) populated = true;
    // Until the host's word comes back, an empty flag means only that it has not come yet.
    awaitingPopulated = !HasAuthority() && !populated;

    soundFxHint.clear();
    levelMusicString.clear();
    const auto hub = LevelSelectController::lastInstance;
    // The hints for sound and music are borrowed from the hub's standard door to the same level;
    // without one they stay empty and the log says so.
    const Ref<LevelPortal> standard = hub ? hub->StandardPortalTo(targetLevel) : nullptr;
    if (standard) {
        soundFxHint = standard->soundFxHint;
        levelMusicString = standard->levelMusicString;
    } else {
        Log::Error("Could not find sound info for level portal {}", EnumName(targetLevel));
    }

    // Each door shows its own level's picture. A client that is told only how a door looks finds it by the code, or
    // by the name for a level of the device that filled the door, which only that device has.
    if (!code.empty()) {
        TryLoadThumbnailFromCloud(code, snapshotName, coverUrl);
    } else if (OwnsTheSlots()) {
        TryLoadLocalSaveThumbnailFromDisk(snapshotName);
    } else {
        // Passing the door's own key gets past the check in ShowThumbnail, so the picture of the
        // level before is taken down.
        ShowThumbnail(waitingForThumbnail, nullptr);
    }
}

// Without an author the code is shown; with one, the name tag stands in its place and the plaque
// changes size and position to fit.
void CustomLevelPortal::ShowAuthor(const std::optional<AuthorInfo>& author) {
    // The code keeps its text under the tag, since clients are told the slot by what it shows.
    if (levelCode) levelCode->SetEnabled(!author);
    if (plaque) {
        plaque->size = author ? authorPlaqueSize : codePlaqueSize;
        plaque->SceneObject().SetLocalPosition(author ? authorPlaquePlace : codePlaquePlace);
    }
    if (authorLines) authorLines->SetActive(author.has_value());
    if (!authorNameTag) return;
    authorNameTag->SceneObject().SetActive(author.has_value());
    if (author)
        authorNameTag->InitializeAsync(author->displayName, author->platformID, author->accountId, author->platform);
}

void CustomLevelPortal::ShowFilled(bool filled) {
    if (plaque) plaque->SetEnabled(filled);
    if (letterBadge) letterBadge->SetEnabled(filled);
    // From the middle of the arch onto the knob's badge, at half its size.
    if (!letterPlace) return;
    letterPlace->SetLocalPosition(filled ? Vec2{0, 3.77f} : Vec2{0, 2.1f});
    letterPlace->SetLocalScale(filled ? 0.55f : 1.0f);
}

// Empties the door on whichever machine calls it: the authority lowers the flag, and the slots'
// owner also sends a command. Update calls this when the flag has fallen, and setting empty keeps
// it from doing so each frame.
void CustomLevelPortal::ClearContents() {
    snapshotXml.clear();
    ShowAuthor(std::nullopt);
    if (levelCode) levelCode->text.clear();
    if (levelName) levelName->text.clear();
    if (levelImage) levelImage->SetEnabled(false);
    if (slotLetter) slotLetter->color = slotLetterColorDisabled;
    ShowFilled(false);
    if (HasAuthority()) populated = false;
    if (OwnsTheSlots()) {
        const int index = SlotIndex();
        if (const auto player = SessionSupervisor::GetLocalPlayer(); player && index >= 0) {
            player->cmdSetPopulated(index, false);
        }
    }
    snapshotInfo.reset();
    toldAppearance.reset();
    soundFxHint.clear();
    levelMusicString.clear();
    if (spinnyLoadingThing) spinnyLoadingThing->SetActive(false);
    empty = true;
    // The key goes first: with it empty, the call below passes the check and drops the picture,
    // while a late answer under the old key is refused.
    waitingForThumbnail.clear();
    ShowThumbnail({}, nullptr);
}

void CustomLevelPortal::CmdSetAppearance(LevelName targetLevel, const std::string& snapshotName,
                                         const std::string& code, const std::string& authorAccountID,
                                         const std::string& authorDisplayName, SocialPlatform authorPlatform,
                                         const std::string& authorPlatformID) {
    populated = true;
    // Kept for AppearanceToTell, so that a player who is told later gets the same values as those
    // told now.
    toldAppearance = Appearance{targetLevel, snapshotName, code,
                                AuthorInfo{authorAccountID, authorDisplayName, authorPlatformID, authorPlatform}};
    rpcSetAppearance(targetLevel, snapshotName, code, authorAccountID, authorDisplayName, authorPlatform,
                     authorPlatformID);
}

void CustomLevelPortal::OnSetAppearance(LevelName targetLevel, const std::string& snapshotName, const std::string& code,
                                        const std::string& authorAccountID, const std::string& authorDisplayName,
                                        SocialPlatform authorPlatform, const std::string& authorPlatformID) {
    // The owner filled the door itself, with the XML; going on would fill it again with none.
    if (OwnsTheSlots()) return;
    std::optional<AuthorInfo> author;
    if (!authorAccountID.empty())
        author = AuthorInfo{authorAccountID, authorDisplayName, authorPlatformID, authorPlatform};
    SetAppearanceForClient(targetLevel, snapshotName, code, author);
}

void CustomLevelPortal::SetAppearanceForClient(LevelName targetLevel, const std::string& snapshotName,
                                               const std::string& code, std::optional<AuthorInfo> authorInfo) {
    const auto hub = LevelSelectController::lastInstance;
    if (!hub) return;
    const Ref<CustomLevelPortal> self = this;
    hub->ExecuteOnRuleBookInitialized([self, targetLevel, snapshotName, code, authorInfo] {
        // The XML stays empty, as an appearance does not carry it. The index 0 is a filler:
        // SetContents reads it only where the slots are owned.
        if (self) self->SetContents(targetLevel, snapshotName, code, {}, authorInfo, 0);
    });
}

CustomLevelPortal::Appearance CustomLevelPortal::AppearanceToTell() const {
    // What was last announced comes first; failing that, the answer is put together from the
    // record and the texts on the door.
    if (toldAppearance) return *toldAppearance;
    const AuthorInfo author = snapshotInfo && snapshotInfo->authorInfo ? *snapshotInfo->authorInfo : AuthorInfo{};
    return {destination, ShownName(), ShownCode(), author};
}

void CustomLevelPortal::UpdateAppearanceForClient(LobbyPlayer& lobbyPlayer) {
    if (!populated) return;
    const Appearance shown = AppearanceToTell();
    MsgSetCustomPortalInfo message;
    message.portalId = portalID;
    message.targetLevel = shown.targetLevel;
    message.snapshotName = shown.snapshotName;
    message.code = shown.code;
    message.authorAccountID = shown.author.accountId;
    message.authorDisplayName = shown.author.displayName;
    message.authorPlatform = shown.author.platform;
    message.authorPlatformID = shown.author.platformID;
    SendToClient(lobbyPlayer.OwnerConnection(), message);
}

void CustomLevelPortal::UpdateAppearanceForClients() {
    if (!HasAuthority() || !populated) return;
    const Appearance shown = AppearanceToTell();
    rpcSetAppearance(shown.targetLevel, shown.snapshotName, shown.code, shown.author.accountId,
                     shown.author.displayName, shown.author.platform, shown.author.platformID);
}

void CustomLevelPortal::CastVoteOf(Character& character) {
    if (populated) return LevelPortal::CastVoteOf(character);
    // A running timer bars a second notice, so choosing the door again does not restart the 2.5
    // seconds.
    if (!character.picked || noLevelMessageTimer > 0 || !levelName) return;
    levelName->text = Translate("LevelTerminal/NoLevelLoaded");
    // A short notice reads better on one line, a little smaller, than with its last word alone on a second.
    levelName->wrap = false;
    noLevelMessageTimer = kNoLevelMessageSeconds;
}

void CustomLevelPortal::Update() {
    LevelPortal::Update();
    if (spinnyLoadingThing) spinnyLoadingThing->SetActive(isLoading);
    // Order matters: once the flag has risen the wait is over, and if it falls later the next line
    // empties the door. On a guest, false while waiting keeps the contents, true ends the wait,
    // and false after that clears them.
    if (populated) awaitingPopulated = false;
    if (!populated && !empty && !awaitingPopulated) ClearContents();
    if (noLevelMessageTimer > 0) {
        noLevelMessageTimer -= Time::Delta();
        if (noLevelMessageTimer <= 0 && levelName) {
            levelName->wrap = true;
            // A level put on the door while the notice ran keeps its name.
            if (empty) levelName->text.clear();
        }
    }
    if (empty && levelName && noLevelMessageTimer <= 0) {
        // With both flags set, the unreachable service is named; with neither, the notice is empty
        // and wipes the one before.
        const std::string notice = serviceUnreachable ? Translate("Snapshot/DoorServiceUnreachable")
                                   : unreadable       ? Translate("Snapshot/DoorUnreadable")
                                                      : std::string();
        if (notice != shownNotice) {
            // The text is touched only if it is still the last notice, empty at first, so other
            // words stay.
            if (levelName->text == shownNotice) levelName->text = notice;
            shownNotice = notice;
        }
    }
}

}  // namespace tarnwick
