#pragma once

namespace tarnwick {

class UGCNameTag;
struct FeaturedLevelData;

/// Shows a shared level's author on a name tag.
void ShowLevelAuthor(UGCNameTag& tag, const FeaturedLevelData& level, bool anonymous);
/// An author without an account is shown anonymous.
void ShowLevelAuthor(UGCNameTag& tag, const FeaturedLevelData& level);

}  // namespace tarnwick
