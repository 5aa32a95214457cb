#pragma once

#include "engine/core/resets.h"
#include "game/cursors/pickable_button.h"

namespace tarnwick {

class Localize;

/// A button or a line of the main menu's book. Together they make up its dialogue for leaving the game.
class PickableMainMenuButton : public PickableButton {
public:
    enum class MenuButtonJobs {
        StartGame,
        JoinOnline,
        Options,
        Credits,
        ExitProgram,
        ExitProgramMessage,
        ExitProgramYes,
        ExitProgramNo,
        VersionNumber,
        Twitter,
        Reddit,
        Store,
        SpecialMessage,
        ChallengeTimesWarning,
        Gamertag,
        BanMessage,
        Discord,
    };

    static inline bool showExitgameMessage = false;
    static inline const bool forgetsExitMessage = Resets::Add(Resets::Engine, [] { showExitgameMessage = false; });

    MenuButtonJobs job = MenuButtonJobs::StartGame;
    Ref<Localize> localizeComponent;

    void OnAccept(Ref<PickCursor> cursor) override;
    void Enable(bool on = true) override;

private:
    void Start() override;
    void Update() override;

    void DoJob();
    bool IsPartOfExitDialogue() const;
};

}  // namespace tarnwick
