/*
 * Hands out level pictures by key, reading them from local files on the worker thread or
 * downloading them, and shares one decoded copy among those who show it. Both ways look in memory
 * first, then decode, store the picture and answer through the callback. Three containers describe
 * the kept pictures and have to change together: key to picture, keys in order of arrival, and
 * picture to its users. A slot registers itself as a user while it shows a picture, and Evict, run
 * from Update, lets go of the oldest pictures without users. Downloaded files on disk age
 * separately and are purged by Initialize.
 */
#include "game/snapshots/level_thumbnail_cache.h"

#include <chrono>
#include <filesystem>

#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/file.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/save_folders.h"
#include "game/core/worker_thread_manager.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// None for bytes that are no picture.
LevelThumbnailCache::Picture Decode(const Bytes& bytes) {
    // Empty bytes stand for a missing or unreadable file, and a picture of no width counts as none
    // too, so callers need to test only the pointer.
    if (bytes.empty()) return nullptr;
    auto picture = Texture::Decode(bytes);
    return picture && picture->Width() > 0 ? picture : nullptr;
}

}  // namespace

LevelThumbnailCache& LevelThumbnailCache::Instance() {
    static Ref<LevelThumbnailCache> instance;
    // The reference itself is tested, not just the first call, so a new instance is made whenever
    // it is empty.
    if (!instance) {
        GameObject& object = GameObject::Create("LevelThumbnailCache");
        object.MakePersistent();
        instance = &object.AddComponent<LevelThumbnailCache>();
    }
    return *instance;
}

void LevelThumbnailCache::Initialize() {
    // The exchange sets the flag and hands back its old value, so a second call returns before the
    // purge.
    if (std::exchange(initialized, true)) return;
    PurgeOldThumbnails(7);
}

LevelThumbnailCache::Picture LevelThumbnailCache::Cached(const std::string& key) const {
    const auto found = cachedTextures.find(key);
    return found == cachedTextures.end() ? nullptr : found->second;
}

void LevelThumbnailCache::LoadLocalSaveThumbnail(const std::string& snapshotName, OnLoaded onThumbnailLoaded) {
    // The file's path is also the cache key, which is why renames and deletions are reported to
    // the cache by path.
    const std::string key = QuickSaver::GetThumbnailFilenameForLocalSave(snapshotName);
    // On a hit the callback runs before this method returns, so a caller must have its own state
    // ready before it asks.
    if (const Picture picture = Cached(key)) return onThumbnailLoaded(picture);

    // Shared by both jobs: the first fills it on the worker thread, the second decodes it.
    auto content = std::make_shared<Bytes>();
    WorkerThreadManager::Instance().AddFileOpJob(
        [content, key] {
            // A failed read leaves the content empty, so the second job still answers, with no
            // picture.
            try {
                if (File::Exists(key)) *content = File::ReadBytes(key, QuickSaver::kMaxSnapshotBytes);
            } catch (const std::exception& failure) {
                Log::Error("Exception while reading thumbnail: {}", failure.what());
            }
        },
        [content, key, onThumbnailLoaded = std::move(onThumbnailLoaded), cache = Ref<LevelThumbnailCache>(this)] {
            const Picture picture = Decode(*content);
            // The picture is stored before the callback runs, because AddTextureUser ignores
            // pictures the cache does not keep. If the cache is gone, the asker still gets its
            // answer.
            if (picture && cache) cache->AddCachedTexture(key, picture);
            onThumbnailLoaded(picture);
        });
}

void LevelThumbnailCache::LoadThumbnailFromCloud(const std::string& snapshotCode, OnLoaded onThumbnailLoaded,
                                                 const std::string& coverUrl, const std::string& snapshotName) {
    // Without a code the name becomes the key, and the download is then kept in memory but not
    // written to disk.
    const std::string key = snapshotCode.empty() ? snapshotName : snapshotCode;
    StartRoutine(DownloadThumbnailFromCloud(snapshotCode, key, std::move(onThumbnailLoaded), coverUrl));
}

// Strings and callback are taken by value: the routine keeps them across its waits, when the
// caller's own may no longer exist.
Routine LevelThumbnailCache::DownloadThumbnailFromCloud(std::string snapshotCode, std::string key,
                                                        OnLoaded onThumbnailLoaded, std::string coverUrl) {
    Log::Info("{}thumbnailFilename", key);
    if (const Picture picture = Cached(key)) {
        Log::Info("有图片缓存，使用缓存图");
        onThumbnailLoaded(picture);
        co_return;
    }
    if (coverUrl.empty()) {
        Log::Info("coverUrl为空 无图片");
        onThumbnailLoaded(nullptr);
        co_return;
    }
    Log::Info("下载封面图{}", coverUrl);
    const auto call = Http::Send({.url = coverUrl});
    // Its destructor also runs when the routine is stopped during the wait: done is then false, so
    // the request is marked cancelled. After a finished request, done is true and cancelled stays
    // false.
    struct Cancel {
        std::shared_ptr<HttpCall> call;
        ~Cancel() { call->cancelled = !call->done; }
    } const cancelWhenStopped{call};
    while (!call->done) co_await NextFrame();

    if (!call->response.Ok()) {
        Log::Error("Error loading file from URL: {}", call->response.error);
        onThumbnailLoaded(nullptr);
        co_return;
    }
    const Bytes bytes(call->response.body.begin(), call->response.body.end());
    const Picture picture = Decode(bytes);
    // Only bytes that decoded are written, and they are written as they came, not encoded again.
    // The job has its own copy, so the routine need not wait for it.
    if (picture && !snapshotCode.empty()) {
        WorkerThreadManager::Instance().AddFileOpJob(
            [bytes, path = QuickSaver::GetThumbnailFilenameForCode(snapshotCode)] {
                if (!QuickSaver::SaveBytesToFile(bytes, path)) Log::Error("Could not save thumbnail to: {}", path);
            });
    }
    if (picture) AddCachedTexture(key, picture);
    onThumbnailLoaded(picture);
}

// Bookkeeping

void LevelThumbnailCache::AddCachedTexture(const std::string& key, Picture picture) {
    // The first picture under a key stays; a second one for that key is not stored, so the key
    // appears once in the list.
    if (!picture || cachedTextures.contains(key)) return;
    cachedTextures[key] = picture;
    cachedTextureList.push_back(key);
    // Makes an empty list of users. Its presence is what marks the picture as kept when
    // AddTextureUser looks it up.
    textureUsers[picture];
}

void LevelThumbnailCache::RemoveCachedTexture(const std::string& key) {
    const auto found = cachedTextures.find(key);
    if (found == cachedTextures.end()) return;
    // The users go first, since the picture that finds them is read through the map entry erased
    // next. Anyone still holding the picture keeps it alive.
    textureUsers.erase(found->second);
    cachedTextures.erase(found);
    std::erase(cachedTextureList, key);
}

void LevelThumbnailCache::OnLocalThumbnailRenamed(const std::string& oldPath, const std::string& newPath) {
    const Picture picture = Cached(oldPath);
    if (!picture) return;
    // A picture already under the new path gives way. The renamed one is moved by hand, not
    // through RemoveCachedTexture, because that would also forget its users. It joins the end of
    // the list and so counts as the newest.
    RemoveCachedTexture(newPath);
    cachedTextures.erase(oldPath);
    std::erase(cachedTextureList, oldPath);
    cachedTextures[newPath] = picture;
    cachedTextureList.push_back(newPath);
}

void LevelThumbnailCache::AddTextureUser(const Picture& picture, Ref<Object> user) {
    // A user is listed once however often it registers, so a single removal ends its claim.
    const auto found = textureUsers.find(picture);
    if (found != textureUsers.end() && !Contains(found->second, user)) found->second.push_back(user);
}

void LevelThumbnailCache::RemoveTextureUser(const Picture& picture, Ref<Object> user) {
    if (const auto found = textureUsers.find(picture); found != textureUsers.end()) std::erase(found->second, user);
}

void LevelThumbnailCache::Update() { Evict(); }

void LevelThumbnailCache::Evict() {
    if (cachedTextureList.size() <= alwaysKeepTextures) return;
    std::vector<std::string> evicted;
    for (const std::string& key : cachedTextureList) {
        // The list does not shrink during the loop, so the keys already chosen are subtracted.
        // With 23 keys and a limit of 20, the loop stops after three unused ones: 23 - 3 = 20. If
        // fewer are unused, more than 20 stay.
        if (cachedTextureList.size() - evicted.size() <= alwaysKeepTextures) break;
        const Picture picture = Cached(key);
        auto& users = textureUsers[picture];
        RemoveAbsent(users);
        if (!users.empty()) continue;
        evicted.push_back(key);
    }
    // Done after the loop because RemoveCachedTexture erases from the very list the loop walks.
    for (const std::string& key : evicted) RemoveCachedTexture(key);
}

void LevelThumbnailCache::PurgeOldThumbnails(int olderThanDays) {
    try {
        SaveFolders::CheckSaveFolders();
        const auto now = fs::file_time_type::clock::now();
        const std::string extension = QuickSaver::PreferredThumbnailFormatExtension();
        for (const auto& path : File::List(SaveFolders::RemoteThumbnailsFolder(), extension)) {
            if (!path.filename().string().starts_with("c_")) continue;
            std::error_code ignored;
            const auto age = now - fs::last_write_time(path, ignored);
            // Age counts from the file's last write, not from when it was last shown. With 7 days
            // the bound is 168 hours, and a file of exactly that age is deleted.
            if (age < std::chrono::hours(24) * olderThanDays) continue;
            Log::Info("Deleting thumbnail {} because it is over {} days old.", path.string(), olderThanDays);
            File::Delete(path);
        }
    } catch (const std::exception& failure) {
        Log::Error("Could not purge old thumbnails: {}", failure.what());
    }
}

// The slot

void ThumbnailDisplaySlot::Show(const LevelThumbnailCache::Picture& picture) {
    LevelThumbnailCache& cache = LevelThumbnailCache::Instance();
    // The old picture is given up before the new one is claimed. Showing the same picture again is
    // fine, as eviction runs from Update and not between these steps.
    if (shown) cache.RemoveTextureUser(shown, this);
    shown = picture;
    // The slot holds the picture while it shows it, so the cache keeps it.
    if (shown) cache.AddTextureUser(shown, this);
    if (thumbnailNotFoundText) thumbnailNotFoundText->SetEnabled(!picture);
    if (thumbnailImage) {
        thumbnailImage->texture = picture;
        thumbnailImage->SetEnabled(picture != nullptr);
    }
    if (thumbnailSpinner) thumbnailSpinner->SetEnabled(false);
}

void ThumbnailDisplaySlot::OnDestroy() {
    // Without this the cache would still list the slot as a user of the picture. A slot that shows
    // nothing does not touch the cache.
    if (shown) LevelThumbnailCache::Instance().RemoveTextureUser(shown, this);
}

}  // namespace tarnwick
