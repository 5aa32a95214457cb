#include "game/hub/pickable_customization_button.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/core/enum_names.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/core/game_state.h"
#include "game/net/messages.h"

namespace tarnwick {

LevelName PickableCustomizationButton::getNextLevel(LevelName level) {
    const int next = static_cast<int>(level) + 1;
    return next < LevelCount ? static_cast<LevelName>(next) : LevelName::FARM;
}

bool PickableCustomizationButton::NamesALevel() const {
    return customizationType == CustomizationType::Music || customizationType == CustomizationType::Ambience;
}

void PickableCustomizationButton::Start() {
    PickableButton::Start();
    if (NamesALevel()) GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, true);
    if (customizationType == CustomizationType::BlockColors && Defaultcolor && sprite) {
        GameEventManager::SendEvent(SetpieceColorChangeEvent(sprite->color));
    }
}

void PickableCustomizationButton::OnDestroy() {
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, false);
}

void PickableCustomizationButton::OnAccept(Ref<PickCursor> cursor) {
    PickableButton::OnAccept(cursor);
    switch (customizationType) {
        case CustomizationType::BlockColors:
            if (sprite) GameEventManager::SendEvent(SetpieceColorChangeEvent(sprite->color));
            break;
        case CustomizationType::Background:
            GameEventManager::SendEvent(SetCustomBackgroundEvent(CustomBackgroundToSet));
            break;
        case CustomizationType::Music:
            MusicFromLevel = getNextLevel(MusicFromLevel);
            GameEventManager::SendEvent(SetCustomMusicEvent(MusicFromLevel));
            break;
        case CustomizationType::Ambience:
            MusicFromLevel = getNextLevel(MusicFromLevel);
            GameEventManager::SendEvent(SetCustomAmbienceEvent(MusicFromLevel));
            break;
    }
}

void PickableCustomizationButton::handleEvent(GameEvent& e) {
    // A peer's level is a claim: only a known one is shown.
    const auto known = [](LevelName level) {
        return static_cast<int>(level) >= 0 && static_cast<int>(level) < LevelCount;
    };
    if (const auto* music = MessageOf<MsgSetCustomMusic>(e)) {
        if (customizationType == CustomizationType::Music && known(music->newLevelMusic)) {
            MusicFromLevel = music->newLevelMusic;
        }
    } else if (const auto* ambience = MessageOf<MsgSetCustomAmbience>(e)) {
        if (customizationType == CustomizationType::Ambience && known(ambience->newLevelAmbiance)) {
            MusicFromLevel = ambience->newLevelAmbiance;
        }
    }
}

std::string PickableCustomizationButton::TuneTerm(LevelName level, CustomizationType kind) {
    // A level of the game is named as its door names it; the tunes of the others are named after what they sound like.
    if (Scenes::Exists(GameState::GetLevelSceneName(level))) return GameState::GetLevelLocalizationTerm(level);
    const char* family = kind == CustomizationType::Ambience ? "BlankLevel/Sounds/" : "BlankLevel/Tune/";
    return family + std::string(EnumName(level));
}

void PickableCustomizationButton::Update() {
    PickableButton::Update();
    if (NamesALevel() && buttonText) buttonText->text = Translate(TuneTerm(MusicFromLevel, customizationType));
}

}  // namespace tarnwick
