/*
 * Fills a name tag with a user's name, icons and account, and decides whether it can be pressed.
 * Initialize stores the fields first, then UpdateIcons reads them, arms the button and restarts
 * the countdown after which LateUpdate fits the collider to the tag's rectangle. Update takes the
 * press area from the button of a tag that must not be pressed, and the next Initialize gives it
 * back. The static functions translate between platforms and record keys through one table.
 */
#include "game/net/ugc_name_tag.h"

#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/pressable_button.h"
#include "game/net/lobby_player.h"
#include "game/services/data_record.h"

namespace tarnwick {
namespace {

struct PlatformKey {
    const char* key;
    SocialPlatform platform;
    bool soughtInRecords = true;
};

/// In the order in which a record is searched. A platform is written under the first of its keys.
constexpr PlatformKey kPlatformKeys[] = {
    {"ST", SocialPlatform::Steam},    {"XB", SocialPlatform::XboxLive},   {"PSN", SocialPlatform::PSN},
    {"PSID", SocialPlatform::PSN},    {"PS", SocialPlatform::PSN, false}, {"SWITCH", SocialPlatform::Nintendo},
    {"NX", SocialPlatform::Nintendo}, {"EA", SocialPlatform::Origin},
};

const PlatformKey* FirstKeyIn(const DataRecord* data) {
    for (const PlatformKey& entry : kPlatformKeys) {
        // The first key in table order that has a value wins, so a record with both "XB" and "EA"
        // counts as Xbox Live. A null record matches nothing.
        if (data && entry.soughtInRecords && data->GetString(entry.key)) return &entry;
    }
    return nullptr;
}

void ShowIcon(Ref<Image> icon, bool shown) {
    if (!icon) return;
    icon->SceneObject().SetActive(shown);
    if (shown) icon->SetEnabled(true);
}

}  // namespace

void UGCNameTag::Initialize(std::string username, std::string userPlatformID, std::string accountID,
                            SocialPlatform userPlatform, bool anonymous, Ref<LobbyPlayer> followed) {
    playerNameUncensored = std::move(username);
    platformID = std::move(userPlatformID);
    accountId = std::move(accountID);
    accountIdOld.clear();
    platform = userPlatform;
    isAnonymous = anonymous;
    lobbyPlayer = followed;
    // Unlike the icons and the collider, the text must be set: it is used without a check.
    usernameText->text = playerNameUncensored;

    if (const auto button = GetComponent<PressableButton>()) {
        if (!withheldColliders.empty()) button->PressArea() = std::exchange(withheldColliders, {});
        button->ShowButton();
    }
    UpdateIcons();
}

void UGCNameTag::InitializeAsync(std::string username, std::string userPlatformID, std::string accountID,
                                 SocialPlatform userPlatform) {
    // Worked out before the next line moves from `accountID`.
    const bool anonymous = accountID.empty();
    Initialize(std::move(username), std::move(userPlatformID), std::move(accountID), userPlatform, anonymous);
}

void UGCNameTag::UpdateIcons() {
    const bool marksNetworks =
        LobbyPlayer::localMachinePlatform == SocialPlatform::PSN && !playerNameUncensored.empty();
    ShowIcon(twkNetIcon, marksNetworks && platform != SocialPlatform::Undefined && platform != SocialPlatform::PSN);
    // No service verifies accounts for us.
    ShowIcon(psnVerifiedIcon, false);

    refreshColliderSizeIn = kFramesUntilSized;
    SetPressable(!accountId.empty());
}

void UGCNameTag::SetPressable(bool pressable) {
    if (const auto button = GetComponent<PressableButton>()) button->ArmButton(pressable);
    // This ignores `isClickable` and `isAnonymous`; for such a tag Update switches the collider
    // off again.
    if (boxCollider) boxCollider->SetEnabled(pressable);
}

void UGCNameTag::SetColor(Color color) {
    if (twkNetIcon) twkNetIcon->color = color;
    usernameText->color = color;
}

void UGCNameTag::Update() {
    if ((!isClickable || isAnonymous) && boxCollider && boxCollider->IsEnabled()) {
        boxCollider->SetEnabled(false);
        const auto button = GetComponent<PressableButton>();
        // Only an empty store is filled. If UpdateIcons enables the collider again, a second pass
        // would otherwise replace the withheld areas with the button's empty list.
        if (button && withheldColliders.empty()) withheldColliders = std::exchange(button->PressArea(), {});
    }
    if (lobbyPlayer) usernameText->text = lobbyPlayer->playerName;
}

void UGCNameTag::LateUpdate() {
    // The count runs 3, 2, 1, 0 and the collider is sized on the call that reaches 0. Later calls
    // stop at the first test.
    if (refreshColliderSizeIn == 0 || --refreshColliderSizeIn > 0 || !boxCollider) return;
    const Rect area = UiRect::Of(SceneObject()).LocalRect();
    boxCollider->SetSize(area.Size());
    boxCollider->SetOffset(area.Center());
}

std::optional<std::string> UGCNameTag::GetPlatformIDFromBackendData(const DataRecord* data) {
    const PlatformKey* entry = FirstKeyIn(data);
    return entry ? data->GetString(entry->key) : std::nullopt;
}

SocialPlatform UGCNameTag::GetPlatformFromBackendData(const DataRecord* data) {
    const PlatformKey* entry = FirstKeyIn(data);
    return entry ? entry->platform : SocialPlatform::Undefined;
}

SocialPlatform UGCNameTag::GetPlatformFromString(std::string_view key) {
    for (const PlatformKey& entry : kPlatformKeys) {
        // `soughtInRecords` plays no part here, so "PS" is understood as PSN although records are
        // not searched for it.
        if (entry.key == key) return entry.platform;
    }
    return SocialPlatform::Undefined;
}

std::optional<std::string> UGCNameTag::GetBackendPlatformStringFromPlatform(SocialPlatform platform) {
    for (const PlatformKey& entry : kPlatformKeys) {
        if (entry.platform == platform) return entry.key;
    }
    return std::nullopt;
}

}  // namespace tarnwick
