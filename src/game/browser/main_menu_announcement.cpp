/*
 * Keeps a news picture in step with an address that may change while the menu is open, and slides
 * the card in and out. Once a frame, after the startup wait, Update hands over to UpdatePicture,
 * which takes the picture from the cache folder or starts a download. Both ways end in
 * ReplaceLoadedTexture, and the texture held there decides whether the card can be shown. While a
 * download runs, updatingImage keeps new addresses from being looked at.
 */
#include "game/browser/main_menu_announcement.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/storage/file.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/open_url_wrapper.h"
#include "game/core/worker_thread_manager.h"
#include "game/input/controller_monitor.h"
#include "game/net/player_manager.h"
#include "game/snapshots/quick_saver.h"
#include "sdk/launch.h"

namespace tarnwick {
namespace {

// Caps the download and the read from the cache folder alike, at 8 MiB.
constexpr std::size_t kMaxPictureBytes = std::size_t{8} << 20;

/// A setting names the news for this installation; otherwise the language's term does.
std::string SettingOrTerm(std::string_view setting, std::string_view term) {
    std::string text = SettingsFile::Text(setting);
    if (!text.empty()) return text;
    text = Translate(term);
    // A term without a text reads as its own name, which is no address.
    return text == term ? std::string() : text;
}

}  // namespace

// Awake creates this folder; the cache lookup and the saving of a download both build their paths
// from it.
std::filesystem::path MainMenuAnnouncement::MainMenuImageFolder() { return Paths::Data() / "mainmenu"; }

std::string MainMenuAnnouncement::LatestImageURL() {
    return SettingOrTerm("announcement.imageUrl", "MainMenuUpdate/ImageURL");
}

std::string MainMenuAnnouncement::Title() { return SettingOrTerm("announcement.title", "MainMenuUpdate/Title"); }

std::string MainMenuAnnouncement::LinkURL() { return SettingOrTerm("announcement.linkUrl", "MainMenuUpdate/LinkURL"); }

std::optional<std::string> MainMenuAnnouncement::GetLatestImageFilenameFromURL(const std::string& address) {
    if (address.empty()) return std::nullopt;
    std::string path = address.substr(0, address.find_first_of("?#"));
    if (const auto scheme = path.find("://"); scheme != std::string::npos) {
        const auto slash = path.find('/', scheme + 3);
        path = slash == std::string::npos ? std::string() : path.substr(slash);
    }
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is the
    // name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    // The name becomes a file of the cache folder: nothing that climbs out of it.
    if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos) return std::nullopt;
    return name;
}

float MainMenuAnnouncement::ScaleFor(Vec2 screen, float minimumScale) {
    if (screen.y <= 0) return 1;
    constexpr float kNarrow = 4.0f / 3, kWide = 16.0f / 9;
    // A 16:10 screen has the ratio 1.6, which gives t = 0.6; with a minimum of 0.75 the scale is
    // 0.75 + 0.25 * 0.6 = 0.9. The clamp holds narrower and wider screens at the two ends.
    const float t = std::clamp((screen.x / screen.y - kNarrow) / (kWide - kNarrow), 0.0f, 1.0f);
    return minimumScale + (1 - minimumScale) * t;
}

void MainMenuAnnouncement::Awake() {
    // With an error code the check does not throw; a failed check counts as a missing folder.
    std::error_code ignored;
    if (!std::filesystem::exists(MainMenuImageFolder(), ignored)) {
        Log::Info("Creating main menu image folder at {}", MainMenuImageFolder().string());
        File::CreateFolder(MainMenuImageFolder());
    }
    // Read before the first Place, which overwrites the local scale. Place multiplies from this
    // value each time, so repeated calls do not compound.
    initialScale = SceneObject().LocalScale();
    if (updatePic) updatePic->SetEnabled(false);
    Place();
}

// A press while the card is sliding out does nothing, since currentlyShown drops before the slide
// begins.
void MainMenuAnnouncement::OnClick() const {
    if (currentlyShown) OpenURLWrapper::Open(LinkURL());
}

void MainMenuAnnouncement::Update() {
    if (timeWaited < kStartupWait) {
        timeWaited += Time::UnscaledDelta();
        return;
    }
    if (Screen::Size() != lastScreenSize) Place();
    if (!updatingImage) UpdatePicture();
    if (updatePic) updatePic->SetEnabled(CanShow());

    // Read anew each frame, so a change of language or setting shows without reopening the menu.
    if (titleText) titleText->text = Title();
    if (descriptionText)
        descriptionText->text = SettingOrTerm("announcement.description", "MainMenuUpdate/Description");
    // A picture without a word says nothing.
    currentlyShown = shouldShow && CanShow() && !Title().empty();
    // A full slide takes kSlideTime whatever the frame rate; a change of mind halfway turns back
    // from where the card is.
    const float step = Time::UnscaledDelta() / kSlideTime;
    const float before = slide;
    slide = std::clamp(slide + (currentlyShown ? step : -step), 0.0f, 1.0f);
    if (slide != before) Place();
}

void MainMenuAnnouncement::Place() {
    lastScreenSize = Screen::Size();
    SceneObject().SetLocalScale(initialScale * ScaleFor(lastScreenSize, minimumScale));
    if (const auto rect = SceneObject().GetComponent<UiRect>()) {
        Placement placement = rect->GetPlacement();
        // Eased, so that the card settles into place.
        const float eased = 1 - (1 - slide) * (1 - slide) * (1 - slide);
        // Halfway through, slide = 0.5 gives eased = 0.875, so with the default offset of 640 only
        // 80 units are left to go.
        placement.position = shownPosition + Vec2{hiddenOffset * (1 - eased), 0};
        rect->SetPlacement(placement);
    }
}

void MainMenuAnnouncement::UpdatePicture() {
    const std::string latest = LatestImageURL();
    // Each change of address is handled once; later frames stop here, even if the picture could
    // not be had.
    if (latest == url) return;
    url = latest;
    imageFilename = GetLatestImageFilenameFromURL(url);
    // Pictures are told apart by file name alone: a new address that ends in the name already
    // loaded keeps the present texture. New art needs a new file name to be seen.
    if (!imageFilename || *imageFilename == lastImageFilename) {
        if (!imageFilename) ReplaceLoadedTexture(nullptr);
        return;
    }
    if (lastAttemptedDownloadURL == url) return;
    lastAttemptedDownloadURL = url;
    const std::filesystem::path path = MainMenuImageFolder() / *imageFilename;
    if (!File::Exists(path)) {
        updatingImage = true;
        // The old picture goes at once, so the card does not show it beside the new texts during
        // the download.
        ReplaceLoadedTexture(nullptr);
        StartRoutine(DownloadUpdatePic(url, *imageFilename));
        return;
    }
    // Shared by both steps of the job: the first fills it, the second decodes it. Empty bytes tell
    // the second step that the read failed.
    auto bytes = std::make_shared<Bytes>();
    WorkerThreadManager::Instance().AddFileOpJob(
        [bytes, path] {
            try {
                *bytes = File::ReadBytes(path, kMaxPictureBytes);
            } catch (const std::exception& failure) {
                Log::Error("Exception while reading main menu image: {}", failure.what());
                bytes->clear();
            }
        },
        [bytes, name = *imageFilename, self = Ref<MainMenuAnnouncement>(this)] {
            // The component may be gone by the time the read is done.
            if (!self || bytes->empty()) return;
            auto texture = Texture::Decode(*bytes);
            if (!texture) return Log::Error("Could not load texture from file.");
            self->ReplaceLoadedTexture(std::move(texture));
            self->lastImageFilename = name;
        });
}

// Takes its strings by value, because the routine goes on across frames after the caller's
// references may have ended.
Routine MainMenuAnnouncement::DownloadUpdatePic(std::string address, std::string filename) {
    // Nothing is fetched for a device whose player has not come in yet.
    while (!PlayerManager::Instance().firstUserLoggedIn || !ControllerMonitor::Instance().IsMainControllerSet()) {
        co_await NextFrame();
    }
    HttpRequest request;
    request.url = address;
    request.timeout = kDownloadTimeLimit;
    request.maxAnswerBytes = kMaxPictureBytes;
    const std::shared_ptr<HttpCall> call = Http::Send(request);
    // Time is counted here as well as in the request, so the wait ends even if the call does not
    // report itself done.
    for (float elapsed = 0; !call->done; elapsed += Time::UnscaledDelta()) {
        if (elapsed > kDownloadTimeLimit) {
            call->cancelled = true;
            Log::Error("Downloading update pic took more than {} seconds...", kDownloadTimeLimit);
            // Every way out after the wait has to clear this flag, or Update would stop looking
            // for new addresses.
            updatingImage = false;
            co_return;
        }
        co_await NextFrame();
    }
    updatingImage = false;
    const HttpResponse& response = call->response;
    if (!response.Ok()) {
        Log::Warning("WWW error: {}", response.error);
        co_return;
    }
    const Bytes bytes(response.body.begin(), response.body.end());
    auto texture = Texture::Decode(bytes);
    if (!texture) {
        Log::Warning("Downloaded data was not the right content type. URL may be incorrect.");
        co_return;
    }
    // Saved only after decoding worked, so an error page served in place of a picture does not end
    // up in the cache. The job holds its own copies and does not touch the component.
    WorkerThreadManager::Instance().AddFileOpJob([bytes, path = (MainMenuImageFolder() / filename).string()] {
        if (!QuickSaver::SaveBytesToFile(bytes, path)) Log::Error("Could not save the main menu image to {}", path);
    });
    ReplaceLoadedTexture(std::move(texture));
    lastImageFilename = filename;
}

// Null takes the picture away; CanShow then turns false and the next Update starts sliding the
// card out.
void MainMenuAnnouncement::ReplaceLoadedTexture(std::shared_ptr<Texture> texture) {
    if (loadedTexture) Log::Info("Destroying old loaded texture for main menu update image");
    loadedTexture = std::move(texture);
    if (!updatePic) return;
    updatePic->texture = loadedTexture;
    updatePic->SetEnabled(static_cast<bool>(loadedTexture));
}

}  // namespace tarnwick
