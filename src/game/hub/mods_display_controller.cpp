/*
 * Fills the card with the current modifiers and rules, and runs its showing as a coroutine that
 * this component steps itself. Events drive it: the START phase or a changed modifier can begin a
 * showing, and the party box's closing shortens the one in progress. DoFadeInOut sets the texts
 * before it starts the coroutine, because the layout measures them. Hide drops the coroutine
 * wherever it stands, for an opened tablet or a round that needs no card.
 */
#include "game/hub/mods_display_controller.h"

#include "engine/render/camera.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/piece_events.h"
#include "game/cursors/inventory_book.h"
#include "game/frame/modifiers.h"
#include "game/hub/level_select_controller.h"
#include "game/match/game_control.h"
#include "game/net/lobby_manager.h"
#include "game/rules/room_rules.h"
#include "game/tablet/tablet.h"
#include "game/tablet/value_tweeners.h"

namespace tarnwick {

namespace {

// A full showing from alpha 0 takes 0.5 + 5 + 0.5 = 6 seconds.
constexpr float kFadeTime = 0.5f;
constexpr float kLongStay = 5;

Ref<LevelSelectController> CurrentHub() {
    return LobbyManager::Instance() ? LobbyManager::Instance()->currentLevelSelectController : nullptr;
}

// The hub's book comes before the match's. Null when there is neither, which TabletOpen takes as
// no tablet.
Ref<InventoryBook> CurrentRuleBook() {
    if (const auto hub = CurrentHub()) return hub->ruleBook.Book();
    const auto match = LobbyManager::Instance() ? LobbyManager::Instance()->currentGameController : nullptr;
    return match ? match->invBookInstance : nullptr;
}

bool MatchIsUnusual() {
    return Modifiers::Instance().AppliedAndNonDefault() || RoomRules::Instance().HaveNonDefaultRules();
}

}  // namespace

void ModsDisplayController::Awake() {
    GameEventManager::ChangeListener<ModifiersChangedEvent, StartPhaseEvent, PartyBoxEvent>(*this, true);
    modCanvas->SetEnabled(false);
    modListText->text.clear();
    rulesListText->text.clear();
    rulesHeaderText->SetActive(false);
}

void ModsDisplayController::HandleEvent(GameEvent& e) {
    if (auto* start = e.As<StartPhaseEvent>(); start && start->phase == GamePhase::START) OnStartPhaseEnded();
    // Once the box closes the builders need the whole level.
    if (auto* box = e.As<PartyBoxEvent>(); box && !box->opened) cutShort = true;
    // In the tree house the rules pages list what a change did; in a match the card tells of a vote's change.
    if (e.Is<ModifiersChangedEvent>() && !CurrentHub() && !TabletOpen()) DoFadeInOut(kFadeTime, kLongStay, kFadeTime);
}

void ModsDisplayController::OnStartPhaseEnded() {
    // Once a match, as it begins: later rounds have seen it.
    const auto match = LobbyManager::Instance() ? LobbyManager::Instance()->currentGameController : nullptr;
    // Without a match controller the round counts as the first, as do rounds 0 and 1. From round 2
    // on, the card is hidden instead.
    const bool firstRound = !match || match->roundNumber <= 1;
    if (MatchIsUnusual() && firstRound) {
        DoFadeInOut(kFadeTime, kLongStay, kFadeTime);
    } else {
        Hide();
    }
}

void ModsDisplayController::Update() {
    if (!modCanvas->camera) modCanvas->camera = GetComponentInParent<Camera>();
    anim.Step();
    // A tablet opened while the card stands, as the pause menu in a match's first seconds: the card goes at once, as
    // it would lie over the tablet's keys.
    if (modCanvas->IsEnabled() && TabletOpen()) Hide();
}

void ModsDisplayController::Hide() {
    // The coroutine has to go too, or the next Step would carry on its fade. Alpha 0 gives the
    // next showing its full fade-in.
    anim = {};
    modCanvasGroup->alpha = 0;
    modCanvas->SetEnabled(false);
}

bool ModsDisplayController::TabletOpen() {
    const auto book = CurrentRuleBook();
    return book && book->visible && book->screenMode && book->currentScreenpage == book->tabletPage &&
           book->ShownTablet();
}

void ModsDisplayController::DoFadeInOut(float fadeInTime, float stayTime, float fadeOutTime) {
    const bool inHub = static_cast<bool>(CurrentHub());
    modListText->text = Modifiers::Instance().GetCurrentModifierListString(inHub);
    rulesListText->text = RoomRules::GetRulesListString(inHub);
    rulesHeaderText->SetActive(!rulesListText->text.empty());
    // A match with house rules alone does not list "None" under a heading of its own.
    const bool noModifiers = modListText->text == Translate("Modifiers/None") && !rulesListText->text.empty();
    // With neither modifiers nor rules to list, "None" stays, so that the card is not blank.
    if (modsHeaderText) modsHeaderText->SetActive(!noModifiers);
    modListText->SceneObject().SetActive(!noModifiers);
    rulesListText->SceneObject().SetActive(!rulesListText->text.empty());

    // The flag stays set after a box has closed. Uncleared, it would cost the next showing its
    // whole stay.
    cutShort = false;
    anim = FadeInOut(fadeInTime, stayTime, fadeOutTime);
    // The first step enables the canvas and places the lists within this call, rather than at the
    // next Update.
    anim.Step();
}

Routine ModsDisplayController::FadeInOut(float fadeInTime, float stayTime, float fadeOutTime) {
    modCanvas->SetEnabled(true);
    UpdateContainerAnchors();
    // A card already at alpha 1 skips the fade-in, so a change during its stay only starts the
    // stay anew.
    if (modCanvasGroup->alpha < 1) co_await Fade(0, 1, (1 - modCanvasGroup->alpha) * fadeInTime);

    // cutShort ends this wait alone: a card still fading in finishes that first, then fades out
    // over fadeOutTime.
    const float until = Time::Unscaled() + stayTime;
    while (Time::Unscaled() < until && !cutShort) co_await NextFrame();
    co_await Fade(1, 0, fadeOutTime);
    modCanvas->SetEnabled(false);
}

Routine ModsDisplayController::Fade(float from, float to, float seconds) {
    const auto easing = to > from ? Easings::Functions::CubicEaseIn : Easings::Functions::CubicEaseOut;
    const auto tween = Tween<CanvasGroupAlphaTweener>(modCanvasGroup, from, to, seconds, easing);
    // Matches the stay, which is also measured in unscaled time, so a changed time scale does not
    // stretch the fade.
    tween->useUnscaledDeltaTime = true;
    return tween->PrimeAndAnimate();
}

// The layout runs first because the heights are read from it. A container 500 high against a
// centeredContainer of 400 is centred; one of 300, or of exactly 400, hangs from the top.
void ModsDisplayController::UpdateContainerAnchors() {
    Ui::LayOut(centeredContainer->SceneObject());
    const Vec2 anchor = container->Height() > centeredContainer->Height() ? align::kCenter : align::kTop;
    container->SetAnchors(anchor, anchor);
    container->SetPivot(anchor);
    container->SetAnchoredPosition({0, 0});
}

}  // namespace tarnwick
