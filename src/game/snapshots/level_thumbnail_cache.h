#pragma once

namespace tarnwick {

// TODO(snapshots): the cache, and purging old thumbnails in Initialize.
class LevelThumbnailCache {
public:
    static LevelThumbnailCache& Instance() {
        static LevelThumbnailCache instance;
        return instance;
    }

    void Initialize() {}
};

}  // namespace tarnwick
