#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/browser/featured_level_data.h"
#include "game/browser/featured_quick_filter.h"
#include "game/snapshots/level_thumbnail_cache.h"

namespace tarnwick {

class CanvasGroup;
class Image;
class SpriteRenderer;
class Text;
class TipInfoLine;
class UGCNameTag;

/// One level on a page of the terminal: its name, its code or the local marker, its picture fading in, the favourite
/// star, the published and modifier marks and two lines chosen by the list's filter.
class SnapshotEntry : public Component {
public:
    static constexpr float kFadeSeconds = 0.25f;

    Ref<Text> levelNameText;
    Ref<Text> codeText;
    Ref<Image> backgroundImage;
    Ref<Image> faveStar;
    Ref<Image> thumbnailImage;
    Ref<GameObject> spinnyLoadingThing;
    Ref<Image> publicMark;
    Ref<Image> hasModsMark;
    Ref<Text> infoLine1, infoLine2;
    Ref<UGCNameTag> nameTag1, nameTag2;
    Ref<CanvasGroup> canvasGroup;
    // The tip that shows while a cursor rests on the entry: the name, who made it, and a few lines of key and value.
    Ref<Text> tipLevelNameText;
    Ref<GameObject> tipNameTagLine;
    Ref<UGCNameTag> tipNameTag;
    std::vector<Ref<TipInfoLine>> tipInfoLines;

    FeaturedLevelData featuredLevelData;
    int indexOnCurrentPage = -1;

    const std::string& SnapshotName() const { return internalName; }
    const std::string& Code() const { return code; }
    bool Local() const { return local; }
    /// A level that somebody shared, as opposed to one of this device.
    bool Shared() const { return !featuredLevelData.isLocal && !code.empty(); }
    /// The picture on show, if any.
    LevelThumbnailCache::Picture Thumbnail() const { return shownPicture; }

    void Initialize(const FeaturedLevelData& data, bool showPublishedMark);
    void SetCode(const std::string& newCode, bool isLocal);
    void SetInfoInternal(const std::string& newCode, const std::string& name, bool isLocal);
    void MarkFileMissing();
    /// Gives the picture back to the cache and hides it.
    void ReleaseThumbnail();
    void PopulateInfoLine(Text* line, UGCNameTag* tag, SortingFilter::InfoLineTypes type) const;
    /// The carrying button's tip action.
    void OnShowTip(bool show);
    void AddTipInfoLine(const std::string& key, const std::string& value);
    void ClearTip();

private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnThumbnailFound(const std::string& hash, LevelThumbnailCache::Picture picture);
    Routine FadeInImage(float time);

    bool tipInitialized = false;
    std::size_t tipLinesUsed = 0;
    std::string internalName;
    std::string code;
    bool local = false;
    std::string waitingForThumbnailHash;
    LevelThumbnailCache::Picture shownPicture;
    Color nameColor, codeColor, backgroundColor;
    bool colorsKept = false;
};

}  // namespace tarnwick
