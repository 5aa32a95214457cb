/*
 * Puts a shared level's author on a name tag, with the platform looked up from the level's
 * platform keys. The first recognised key wins, and with none recognised the platform is
 * Undefined.
 */
#include "game/browser/level_author_tag.h"

#include "engine/core/log.h"
#include "game/browser/featured_level_data.h"
#include "game/net/ugc_name_tag.h"

namespace tarnwick {
namespace {

/// Of the first key that is known; those before it are logged.
SocialPlatform AuthorPlatform(const FeaturedLevelData& level) {
    for (const auto& [key, accountId] : level.authorPlatformIds) {
        const SocialPlatform found = UGCNameTag::GetPlatformFromString(key);
        if (found != SocialPlatform::Undefined) return found;
        Log::Error("Unknown backend platform: {}", key);
    }
    return SocialPlatform::Undefined;
}

}  // namespace

void ShowLevelAuthor(UGCNameTag& tag, const FeaturedLevelData& level, bool anonymous) {
    tag.Initialize(level.authorName, "", level.authorId, AuthorPlatform(level), anonymous);
    // Initialize has no parameter for the old id, so it goes onto the tag separately.
    tag.accountIdOld = level.authorIdOld;
}

void ShowLevelAuthor(UGCNameTag& tag, const FeaturedLevelData& level) {
    ShowLevelAuthor(tag, level, level.authorId.empty());
}

}  // namespace tarnwick
