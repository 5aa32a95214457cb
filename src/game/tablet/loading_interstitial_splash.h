#pragma once

#include "game/tablet/canvas_splash.h"

namespace tarnwick {

class Text;
class UGCNameTag;

/// The loading screen, kept for the run. Whoever changes scenes fades it in, waits until it shows, loads, and fades it
/// out when the new scene is ready. One that stays up too long means that the load has failed.
class LoadingInterstitialSplash : public CanvasSplash {
public:
    static Ref<LoadingInterstitialSplash> Instance() { return instance; }
    static inline Ref<LoadingInterstitialSplash> instance;

    Ref<Text> levelName;
    Ref<Text> levelCode;
    Ref<Text> currentGameMode;
    Ref<UGCNameTag> authorNameTag;
    /// The next fade-in names the level of GameState::currentSnapshotInfo.
    bool showLevelInfoNextLoad = false;

    void FadeIn() override;
    void Show() override;
    void Hide() override;

private:
    void Awake() override;
    void LateUpdate() override;

    void ShowLevelInfo(bool show);
    void ShowCanvas(bool show);
};

}  // namespace tarnwick
