/*
 * Turns a press on a button of the blank level's book into an event that carries a colour, a
 * background or a level. Music and Ambience buttons step through the levels and share one field,
 * musicFromLevel, as a button is of one kind only. OnAccept advances that field, HandleEvent
 * overwrites it with a level received over the network, and Update shows its name.
 */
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

LevelName PickableCustomizationButton::GetNextLevel(LevelName level) {
    // The level numbered levelCount - 1 is the last: its successor would equal levelCount, so the
    // result wraps to FARM.
    const int next = static_cast<int>(level) + 1;
    return next < levelCount ? static_cast<LevelName>(next) : LevelName::FARM;
}

bool PickableCustomizationButton::NamesALevel() const {
    return customizationType == CustomizationType::Music || customizationType == CustomizationType::Ambience;
}

void PickableCustomizationButton::Start() {
    PickableButton::Start();
    if (NamesALevel()) GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, true);
    // The default colour button announces its colour as soon as it starts, so that a colour is set
    // before anybody presses one.
    if (customizationType == CustomizationType::BlockColors && defaultcolor && sprite) {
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
            GameEventManager::SendEvent(SetCustomBackgroundEvent(customBackgroundToSet));
            break;
        case CustomizationType::Music:
            // Steps first and announces after, so the event carries the level that the label will
            // show, and the stored starting level is not itself sent by the first press.
            musicFromLevel = GetNextLevel(musicFromLevel);
            GameEventManager::SendEvent(SetCustomMusicEvent(musicFromLevel));
            break;
        case CustomizationType::Ambience:
            musicFromLevel = GetNextLevel(musicFromLevel);
            GameEventManager::SendEvent(SetCustomAmbienceEvent(musicFromLevel));
            break;
    }
}

// Stores the level without sending an event, so a received choice is not announced again. The next
// press goes on from the received level.
void PickableCustomizationButton::HandleEvent(GameEvent& e) {
    // A peer's level is a claim: only a known one is shown.
    const auto known = [](LevelName level) {
        return static_cast<int>(level) >= 0 && static_cast<int>(level) < levelCount;
    };
    if (const auto* music = MessageOf<MsgSetCustomMusic>(e)) {
        if (customizationType == CustomizationType::Music && known(music->newLevelMusic)) {
            musicFromLevel = music->newLevelMusic;
        }
    } else if (const auto* ambience = MessageOf<MsgSetCustomAmbience>(e)) {
        if (customizationType == CustomizationType::Ambience && known(ambience->newLevelAmbiance)) {
            musicFromLevel = ambience->newLevelAmbiance;
        }
    }
}

std::string PickableCustomizationButton::TuneTerm(LevelName level, CustomizationType kind) {
    // A level of the game is named as its door names it; the tunes of the others are named after what they sound like.
    if (Scenes::Exists(GameState::GetLevelSceneName(level))) return GameState::GetLevelLocalizationTerm(level);
    // For a level without a scene, Music gives "BlankLevel/Tune/" followed by the level's enum
    // name, and Ambience the same under "BlankLevel/Sounds/".
    const char* family = kind == CustomizationType::Ambience ? "BlankLevel/Sounds/" : "BlankLevel/Tune/";
    return family + std::string(EnumName(level));
}

void PickableCustomizationButton::Update() {
    PickableButton::Update();
    // Rewritten on each update, so a press, a message or a change of language shows without
    // further notice.
    if (NamesALevel() && buttonText) buttonText->text = Translate(TuneTerm(musicFromLevel, customizationType));
}

}  // namespace tarnwick
