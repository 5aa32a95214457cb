#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/cursors/book_announcement.h"

namespace tarnwick {

class Image;
class Text;
class Texture;
struct HttpCall;

/// The news card beside the main menu's book: a picture, a title and a line, and a press opens the news page. Its
/// texts and addresses are terms, so each language can announce something else; the settings file can name them
/// instead ("announcement.title", ".description", ".imageUrl", ".linkUrl"), so news changes without a new build. The
/// picture is downloaded once and kept on the device under its file name. The card slides in only when the book wants
/// it, a picture is there and 3 s have passed since the menu opened.
class MainMenuAnnouncement : public Component, public BookAnnouncement {
public:
    static constexpr float kStartupWait = 3;         // seconds of real time
    static constexpr float kDownloadTimeLimit = 15;  // seconds
    static constexpr float kSlideTime = 0.35f;       // seconds

    Ref<Image> updatePic;
    Ref<Text> titleText, descriptionText;
    /// The card's offset while in; while out it sits `hiddenOffset` further right, off the screen.
    Vec2 shownPosition{0, 0};
    float hiddenOffset = 640;
    /// The card's scale on a 4:3 screen; a 16:9 or wider one shows it whole.
    float minimumScale = 0.75f;

    bool shouldShow = false;
    bool currentlyShown = false;
    bool updatingImage = false;
    std::shared_ptr<Texture> loadedTexture;
    std::string lastImageFilename, lastAttemptedDownloadURL, url;
    std::optional<std::string> imageFilename;
    float timeWaited = 0;
    /// 0 while out, 1 while in.
    float slide = 0;

    void Show() override { shouldShow = true; }
    void Hide() override { shouldShow = false; }
    bool CanShow() const { return static_cast<bool>(loadedTexture); }
    void OnClick() const;

    static std::filesystem::path MainMenuImageFolder();
    static std::string LatestImageURL();
    static std::string LinkURL();
    static std::string Title();
    /// The last segment of the address's path, without query or fragment; none for an empty address.
    static std::optional<std::string> GetLatestImageFilenameFromURL(const std::string& address);
    /// The card's scale factor for a screen of this size.
    static float ScaleFor(Vec2 screen, float minimumScale);
    void ReplaceLoadedTexture(std::shared_ptr<Texture> texture);

private:
    void Awake() override;
    void Update() override;
    void UpdatePicture();
    void Place();
    Routine DownloadUpdatePic(std::string address, std::string filename);

    Vec3 initialScale{1, 1, 1};
    Vec2 lastScreenSize{0, 0};
};

}  // namespace tarnwick
