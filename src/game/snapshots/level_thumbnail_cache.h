#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace tarnwick {

class Image;
class SpriteRenderer;
class Text;
class Texture;

/// Keeps the pictures of levels that are on show, so that each is read or downloaded once. Pictures that nobody shows
/// are let go once more than 20 are kept. One lives for the whole run.
class LevelThumbnailCache : public Component {
public:
    using Picture = std::shared_ptr<Texture>;
    using OnLoaded = std::function<void(Picture)>;

    static constexpr std::size_t alwaysKeepTextures = 20;

    static LevelThumbnailCache& Instance();

    /// Once a run: forgets downloaded pictures a week old.
    void Initialize();

    /// Answers at once when the picture is kept, else later; with none when there is no picture.
    void LoadLocalSaveThumbnail(const std::string& snapshotName, OnLoaded onThumbnailLoaded);
    /// A shared level's picture is kept under its code, so that two levels of one name show their own.
    void LoadThumbnailFromCloud(const std::string& snapshotCode, OnLoaded onThumbnailLoaded,
                                const std::string& coverUrl, const std::string& snapshotName = {});

    void AddCachedTexture(const std::string& key, Picture picture);
    void RemoveCachedTexture(const std::string& key);
    void OnLocalThumbnailRenamed(const std::string& oldPath, const std::string& newPath);
    void OnLocalThumbnailDeleted(const std::string& path) { RemoveCachedTexture(path); }
    /// Whoever shows a picture says so, and says when it stops.
    void AddTextureUser(const Picture& picture, Ref<Object> user);
    void RemoveTextureUser(const Picture& picture, Ref<Object> user);
    void PurgeOldThumbnails(int olderThanDays);

    std::size_t CachedCount() const { return cachedTextureList.size(); }
    Picture Cached(const std::string& key) const;

private:
    void Update() override;
    void Evict();
    Routine DownloadThumbnailFromCloud(std::string snapshotCode, std::string key, OnLoaded onThumbnailLoaded,
                                       std::string coverUrl);

    bool initialized = false;
    std::map<std::string, Picture> cachedTextures;
    std::map<Picture, std::vector<Ref<Object>>> textureUsers;
    /// Oldest first.
    std::vector<std::string> cachedTextureList;
};

/// Shows one level's picture, with a spinner while it comes and a note when there is none.
class ThumbnailDisplaySlot : public Component {
public:
    Ref<SpriteRenderer> thumbnailSpinner;
    Ref<Image> thumbnailImage;
    Ref<Text> thumbnailNotFoundText;

private:
    void OnDestroy() override;
    void Show(const LevelThumbnailCache::Picture& picture);

    /// Only the answer to the latest request is shown.
    std::string waitingForHash;
    LevelThumbnailCache::Picture shown;
};

}  // namespace tarnwick
