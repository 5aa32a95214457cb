// Pictures of the running level: thumbnails for the hub and the browser, and larger ones for sharing.

#include <chrono>
#include <ctime>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/storage/file.h"
#include "engine/ui/canvas_group.h"
#include "game/blocks/graphpaper.h"
#include "game/blocks/level.h"
#include "game/core/events/piece_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/layers.h"
#include "game/core/match_in_play.h"
#include "game/core/save_folders.h"
#include "game/core/worker_thread_manager.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {
namespace {

// Every level's thumbnail has this size and format.
constexpr int kThumbnailWidth = 512;
// With the width this makes an aspect of 512 / 366, about 1.4, from which
// GetCurrentSceneScreenshot derives its view.
constexpr int kThumbnailHeight = 366;
constexpr int kJpegQuality = 50;
constexpr Color kLevelBackdrop{1, 1, 1, 1};
constexpr Color kScoreboardBackdrop{0, 0, 1, 1};

// Ends the life of the camera's object, so the caller must not touch the camera afterwards. The
// picture is drawn first, since it needs the camera.
Bitmap RenderWith(Camera& camera, int width, int height) {
    Bitmap picture = camera.Render(width, height);
    DestroyImmediate(Ref<GameObject>(&camera.SceneObject()));
    return picture;
}

// The camera stays in the scene until RenderWith destroys it, so each one made here must be handed
// on. Half the visible height is given in world units; the visible width follows from the aspect
// of the picture.
Camera& MakeCamera(Vec3 position, float halfHeight, std::uint32_t cullingMask, Color backdrop) {
    GameObject& object = GameObject::Create("Screenshot Camera");
    object.SetPosition(position);
    Camera& camera = object.AddComponent<Camera>();
    camera.SetEnabled(false);  // drawn once, by hand
    camera.orthographic = true;
    camera.orthographicSize = halfHeight;
    camera.cullingMask = cullingMask;
    camera.clearsBackground = true;
    camera.backgroundColor = backdrop;
    return camera;
}

/// Hides the interface, and shows or hides the grid, while it lives.
class PictureTaking {
public:
    // The paper may be null; then the grid is left alone and only the event goes out.
    explicit PictureTaking(Ref<Graphpaper> paper, bool showGraphPaper) : paper(std::move(paper)) {
        if (this->paper && this->paper->canvasGroup) {
            oldAlpha = this->paper->canvasGroup->alpha;
            this->paper->canvasGroup->alpha = showGraphPaper ? this->paper->maxAlpha : 0;
        }
        GameEventManager::SendEvent(PrepareBlankLevelForScreenShot(true));
    }
    // Undoes both changes on each way out of the scope, an exception included, so the player does
    // not stay without an interface.
    ~PictureTaking() {
        if (paper && paper->canvasGroup) paper->canvasGroup->alpha = oldAlpha;
        GameEventManager::SendEvent(PrepareBlankLevelForScreenShot(false));
    }
    // A copy would restore the grid and send the closing event a second time.
    PictureTaking(const PictureTaking&) = delete;
    PictureTaking& operator=(const PictureTaking&) = delete;

private:
    Ref<Graphpaper> paper;
    float oldAlpha = 1;
};

int RoundUp(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

std::string QuickSaver::PreferredThumbnailFormatExtension() { return ".jpg"; }

Bytes QuickSaver::EncodeTextureToPreferredFormat(const Bitmap& picture) {
    // Empty bytes are also how SaveLocalThumbnail recognises that there is no picture to write.
    if (picture.Empty()) return {};
    const auto jpeg = picture.EncodeJpeg(kJpegQuality);
    return Bytes(jpeg.begin(), jpeg.end());
}

// The prefix is l_ for local saves and c_ for codes, each in its own folder. A snapshot named
// "tower" gives l_tower.jpg.
std::string QuickSaver::GetThumbnailFilenameForLocalSave(std::string_view snapshotName) {
    return fmt::format("{}/l_{}{}", SaveFolders::LocalThumbnailsFolder(), SanitizePath(snapshotName),
                       PreferredThumbnailFormatExtension());
}

std::string QuickSaver::GetThumbnailFilenameForCode(std::string_view code) {
    return fmt::format("{}/c_{}{}", SaveFolders::RemoteThumbnailsFolder(), SanitizePath(code),
                       PreferredThumbnailFormatExtension());
}

std::uint32_t QuickSaver::GetScreenshotCullingMask(bool withPlayer) {
    std::uint32_t hidden = MaskOf(layers::kUI, layers::kSplashScreens);
    if (!withPlayer)
        hidden |= MaskOf(layers::kPlayer, layers::kPlayerNoTrigger, layers::kNonLocalPlayer, layers::kParticles);
    // The mask is built from what to hide and then inverted, so a layer that is not named here
    // gets drawn.
    return ~hidden;
}

Rect QuickSaver::GetScreenshotCameraThumbnailBounds() const {
    const Ref<Level> level = CurrentLevel();
    if (level && level->thumbnailBounds) return level->GetThumbnailBounds();
    // Without a level or its bounds, pictures show a fixed area around the origin.
    return Rect::FromCenter({0, 0}, {10, 10});
}

Bitmap QuickSaver::GetScreenshotTexture(const Rect& bounds, int width, int height, float halfHeight,
                                        bool showGraphPaper, bool withPlayer) const {
    // A saver that stands alone has no controller and falls back on the current match. Both may be
    // null, and then no grid is touched.
    const Ref<MatchInPlay> match = Controller() ? Controller() : MatchInPlay::Current();
    // Has to outlive the drawing: the interface and the grid come back when this goes out of
    // scope, after RenderWith has made the picture.
    const PictureTaking taking(match ? match->Paper() : nullptr, showGraphPaper);
    Camera& camera =
        MakeCamera(Vec3(bounds.Center(), -250), halfHeight, GetScreenshotCullingMask(withPlayer), kLevelBackdrop);
    return RenderWith(camera, width, height);
}

Bitmap QuickSaver::GetCurrentSceneScreenshot(int width, int height, bool showGraphPaper) const {
    const Rect bounds = GetScreenshotCameraThumbnailBounds();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // Bounds wider than tall are fitted by their width. Bounds of 40 by 20 at 512 by 366 give 40 /
    // 2.8, about 14.3 units of half height, so the full width shows with room above and below.
    const float halfHeight = bounds.Height() < bounds.Width() ? bounds.Width() / (2 * aspect) : bounds.Height() / 2;
    return GetScreenshotTexture(bounds, width, height, halfHeight, showGraphPaper, false);
}

Bitmap QuickSaver::GetCurrentSceneThumbnailTexture() const {
    return GetCurrentSceneScreenshot(kThumbnailWidth, kThumbnailHeight, false);
}

Bytes QuickSaver::GetCurrentSceneThumbnailBytes() const {
    return EncodeTextureToPreferredFormat(GetCurrentSceneThumbnailTexture());
}

Bitmap QuickSaver::GetCurrentSceneScreenshotWidthPriority(int width, bool showGraphPaper) const {
    const Rect bounds = GetScreenshotCameraThumbnailBounds();
    // Keeps the proportions of the bounds: 40 by 20 at a width of 1000 gives a height of 500.
    const int height = static_cast<int>(bounds.Height() * static_cast<float>(width) / bounds.Width());
    // Heights from 500 to 2000 are drawn as they come. Others get a fixed height and go without
    // graph paper whatever the caller asked, and the view is worked out anew for the changed
    // aspect. At a width of 800 the same bounds give 400, which is drawn at 300.
    if (height >= 2001) return GetCurrentSceneScreenshot(width, 2000, false);
    if (height <= 499) return GetCurrentSceneScreenshot(width, 300, false);
    return GetScreenshotTexture(bounds, width, height, bounds.Height() / 2, showGraphPaper, false);
}

Bitmap QuickSaver::GetCurrentSceneScreenshotHighRes(float pixelsPerUnit, bool showGraphPaper, bool withPlayer,
                                                    int maxWidth, int maxHeight) const {
    const Rect bounds = GetScreenshotCameraThumbnailBounds();
    int width = RoundUp(bounds.Width() * pixelsPerUnit);
    int height = RoundUp(bounds.Height() * pixelsPerUnit);
    // Scales both sides and the resolution by one factor, so the picture still covers the same
    // part of the level. Bounds of 40 by 20 at 100 pixels per unit are 4000 by 2000; a maxWidth of
    // 2000 makes that 2000 by 1000 at 50.
    const auto shrink = [&](float factor) {
        width = RoundUp(factor * static_cast<float>(width));
        height = RoundUp(factor * static_cast<float>(height));
        pixelsPerUnit *= factor;
    };
    if (maxWidth > 0 && width > maxWidth) shrink(static_cast<float>(maxWidth) / static_cast<float>(width));
    // Works on the sizes left by the width limit. The factor is below 1, so the width cannot grow
    // past its limit again.
    if (maxHeight > 0 && height > maxHeight) shrink(static_cast<float>(maxHeight) / static_cast<float>(height));
    // Even sides let height / 2 below divide without a remainder: 1001 becomes 1002, and its half
    // 501.
    width += width % 2;
    height += height % 2;
    // Turns pixels back into units: 1000 pixels at 50 per unit give 500 / 50, a half height of 10
    // for bounds 20 units tall.
    return GetScreenshotTexture(bounds, width, height, static_cast<float>(height / 2) / pixelsPerUnit, showGraphPaper,
                                withPlayer);
}

Bitmap QuickSaver::GetScreenshotChallengeScoreboardTexture(int width, int height) const {
    const Ref<MatchInPlay> match = MatchInPlay::Current();
    // No paper is passed, so the grid keeps its state and only the event is sent.
    const PictureTaking taking(nullptr, false);
    const Ref<Camera> interface = match ? match->InterfaceCamera() : nullptr;
    Camera& camera =
        MakeCamera({1000.1f, 998.35f, 0}, 4.2f, interface ? interface->cullingMask : ~0u, kScoreboardBackdrop);
    // Takes over the rotation and clip planes of the interface camera, so the scoreboard is drawn
    // as that camera would see it. Without one the mask lets each layer through and the new camera
    // keeps its own settings.
    if (interface) {
        camera.SceneObject().SetRotation(interface->SceneObject().Rotation());
        camera.nearClipPlane = interface->nearClipPlane;
        camera.farClipPlane = interface->farClipPlane;
    }
    return RenderWith(camera, width, height);
}

void QuickSaver::SaveLocalThumbnail(std::string_view snapshotName) const {
    // Drawn and encoded here, because this needs the running scene; only the writing goes to the
    // worker thread.
    Bytes picture = GetCurrentSceneThumbnailBytes();
    if (picture.empty()) return Log::Error("Could not save level thumbnail - image encoding failed!");
    // The job owns the bytes and the finished path and does not hold this component, so it can
    // still run after the component is gone.
    WorkerThreadManager::Instance().AddFileOpJob(
        [picture = std::move(picture), path = GetThumbnailFilenameForLocalSave(snapshotName)] {
            SaveBytesToFile(picture, path);
        });
}

}  // namespace tarnwick
