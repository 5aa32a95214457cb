#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/core/net_enums.h"

namespace tarnwick {

class BoxCollider;
class DataRecord;
class Image;
class LobbyPlayer;
class Text;

/// Shows who made a level or who a player is. With a PressableButton and a collider on its object, a cursor can press
/// it to learn more, if the user has an account.
class UGCNameTag : public Component {
public:
    Ref<Text> usernameText;
    // These three are optional.
    Ref<Image> twkNetIcon;
    Ref<Image> psnVerifiedIcon;
    Ref<BoxCollider> boxCollider;
    bool isClickable = true;

    std::string playerNameUncensored;
    SocialPlatform platform = SocialPlatform::Undefined;
    std::string platformID;
    std::string accountId;
    std::string accountIdOld;
    bool isAnonymous = false;

    /// With a lobby player, the tag follows that player's name.
    void Initialize(std::string username, std::string userPlatformID, std::string accountID,
                    SocialPlatform userPlatform, bool anonymous, Ref<LobbyPlayer> followed = nullptr);
    /// Takes a user without an account for anonymous.
    void InitializeAsync(std::string username, std::string userPlatformID, std::string accountID,
                         SocialPlatform userPlatform);
    void Clear() { Initialize("", "", "", SocialPlatform::Undefined, false); }

    void UpdateIcons();
    void SetColor(Color color);

    // The back end keeps a user's platform accounts under short keys.

    static std::optional<std::string> GetPlatformIDFromBackendData(const DataRecord* data);
    static SocialPlatform GetPlatformFromBackendData(const DataRecord* data);
    static SocialPlatform GetPlatformFromString(std::string_view key);
    static std::optional<std::string> GetBackendPlatformStringFromPlatform(SocialPlatform platform);

private:
    /// The layout has settled by then.
    static constexpr int kFramesUntilSized = 3;

    void Update() override;
    void LateUpdate() override;
    void SetPressable(bool pressable);

    Ref<LobbyPlayer> lobbyPlayer;
    int refreshColliderSizeIn = kFramesUntilSized;
    /// Taken from the button while the tag must not be pressed.
    std::vector<Ref<Collider>> withheldColliders;
};

}  // namespace tarnwick
