/*
 * Checks how a name tag works out which platform and account it stands for, and whether it can be
 * pressed as a result. The first test feeds records and strings to the static lookups. The second
 * takes one tag through three uses in a row, so the state left by each use is the starting point
 * of the next, down to the button's list of click areas.
 */
#include "game/net/ugc_name_tag.h"

#include "content/screens/chat.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/browser/featured_level_data.h"
#include "game/browser/level_author_tag.h"
#include "game/cursors/pickable_button.h"
#include "game/services/data_record.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

using NameTag = EngineTest;
using enum SocialPlatform;

// Unknown keys are passed over: "XB" is skipped and "ST" answers. Keys are matched exactly, so
// neither "PS" nor the lower-case "st" counts, and the id is then nullopt and not an empty string.
TEST_F(NameTag, ARecordIsReadByItsFirstKnownKey) {
    const std::tuple<std::vector<std::string>, SocialPlatform, std::optional<std::string>> cases[] = {
        {{"XB", "ST"}, Steam, "id of ST"},
        {{"PSID"}, PSN, "id of PSID"},
        {{"NX", "EA"}, Nintendo, "id of NX"},
        {{"PS", "st"}, Undefined, std::nullopt},
    };
    for (const auto& [keys, platform, id] : cases) {
        DataRecord record;
        for (const std::string& key : keys) record.SetString(key, "id of " + key);
        EXPECT_EQ(UGCNameTag::GetPlatformFromBackendData(&record), platform);
        EXPECT_EQ(UGCNameTag::GetPlatformIDFromBackendData(&record), id);
    }
    EXPECT_EQ(UGCNameTag::GetPlatformFromBackendData(nullptr), Undefined);
    // Platform strings and record keys are separate vocabularies. "PS" is understood here although
    // it failed as a key above, and Nintendo is written "SWITCH" while its record key is "NX".
    EXPECT_EQ(UGCNameTag::GetPlatformFromString("PS"), PSN);
    EXPECT_EQ(UGCNameTag::GetBackendPlatformStringFromPlatform(Nintendo), "SWITCH");
    EXPECT_EQ(UGCNameTag::GetBackendPlatformStringFromPlatform(Android), std::nullopt);
}

TEST_F(NameTag, CanBePressedOnlyWhileItNamesAnAccount) {
    UGCNameTag& tag = AddNameTag(AddScreenCanvas(GameObject::Create("Screen")).SceneObject(), 20, 300);
    tag.boxCollider = tag.SceneObject().AddComponent<BoxCollider>();
    auto& button = tag.SceneObject().AddComponent<PickableButton>();
    button.pickColliders = {tag.boxCollider};
    RunFrames();

    tag.InitializeAsync("Nobody", "", "", Undefined);
    EXPECT_EQ(tag.usernameText->text, "Nobody");
    EXPECT_FALSE(tag.boxCollider->IsEnabled() || button.IsEnabled());

    // An id alone does not make the tag pressable. Its collider is switched off and also leaves
    // the button's list, which the next use has to put right.
    tag.Initialize("Shy", "", "7", Android, true);
    RunFrames();
    EXPECT_FALSE(tag.boxCollider->IsEnabled());
    EXPECT_TRUE(button.pickColliders.empty());

    FeaturedLevelData level;
    level.authorName = "A rather long name";
    level.authorId = "8";
    // Only "EA" is a known key here. One logged complaint for two unknown keys fits a search that
    // stops at the first match.
    level.authorPlatformIds = {{"XYZ", "1"}, {"EA", "2"}, {"ABC", "3"}};
    ShowLevelAuthor(tag, level);
    RunFrames(3);
    EXPECT_EQ(tag.platform, Origin);
    EXPECT_EQ(Logged("Unknown backend platform: "), 1);
    EXPECT_EQ(button.pickColliders.size(), 1u) << "a tag that is used again gets its click area back";
    // The click area follows the width of the drawn name, so a long name can be pressed along its
    // whole length.
    EXPECT_NEAR(tag.boxCollider->Size().x, tag.usernameText->PreferredWidth(), 0.1);
}

}  // namespace
}  // namespace tarnwick
