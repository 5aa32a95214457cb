/*
 * Shows the room's rules, points, blocks and modifiers on the tablet and lets whoever decides them
 * make changes. A change is written to RoomRules or Modifiers first, then the line is redrawn from
 * there, then the others are told, and rulesDirty notes that the rules no longer match a loaded
 * preset. Whole or partial presets go through LoadPreset, which applies, redraws and announces
 * them. On the other machines HandleEvent receives those messages and runs the same redrawing
 * methods. The card with the ruleset's name turns in a routine that Update steps, and OnDisable
 * finishes it early.
 */
#include "game/tablet/tablet_rules_screen.h"

#include <pugixml.hpp>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/text/localization.h"
#include "game/core/easings.h"
#include "game/core/enum_names.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/progress_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/game_state.h"
#include "game/cursors/pick_cursor.h"
#include "game/frame/modifiers.h"
#include "game/net/chat_display.h"
#include "game/net/chat_message_details.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/net/user_message_manager.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_presets.h"
#include "game/rules/rule_rows.h"
#include "game/tablet/modifier_pair_matrix.h"
#include "game/tablet/modifier_rows.h"
#include "game/tablet/rule_messages.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_block_list.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_point_widget.h"
#include "game/tablet/tablet_preset_select_overlay.h"
#include "game/tablet/tablet_simple_scroll.h"
#include "game/tablet/tablet_subdialog_controller.h"
#include "game/tablet/tablet_text_label.h"
#include "game/tablet/tablet_toggles.h"
#include "game/tablet/value_tweeners.h"

namespace tarnwick {
namespace {

// The ruleset that lines are compared with to show whether they are modified. The page resets load
// it as entry 0 of the preset list, so that entry has to be this ruleset.
const GameRulePreset& Usual() { return *RulePresets::Instance().defaultRuleset; }

struct RuleLine {
    std::string text;
    bool isDefault;
};

// Looks among the rule rows first, then among the modifier rows. Point rules have neither text nor
// default here, since UpdatePointLine handles them; a rule found in neither table gives nullopt
// and its line is left as it is.
std::optional<RuleLine> MatchRuleLine(TabletRule rule) {
    if (const RuleRow* row = RuleRow::Find(rule)) {
        const RoomRules& rules = RoomRules::Instance();
        return RuleLine{row->Line(rules), row->Same(Usual(), rules)};
    }
    if (const ModifierRow* row = ModifierRow::Find(rule)) {
        const Modifiers& mods = Modifiers::Instance();
        return RuleLine{row->Line(mods), row->IsDefault(mods)};
    }
    return std::nullopt;
}

}  // namespace

// Without a lobby there is nobody else to decide, so this machine does. The point setters and the
// preset handlers test this themselves and don't rely on the groups that DisableUIforClient turns
// off.
bool TabletRulesScreen::IsRulesAuthority() {
    return !LobbyManager::Instance() || LobbyManager::Instance()->IsOnlineHomeOwnerOrOfflineHost();
}

// Has its own guard, apart from that of Initialize, so that listening can begin before the screen
// is first set up and the listeners are still added just once.
void TabletRulesScreen::Listen() {
    if (std::exchange(listening, true)) return;
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent, SpecialUIEvent, LanguageChangeEvent,
                                     CheatKonamiEvent>(*this, true);
}

void TabletRulesScreen::Initialize() {
    if (std::exchange(initialized, true)) return;
    Listen();
    UpdateAllRuleButtons();
    UpdateAllPointButtons();
    UpdateAllModifierButtons();
    DisableUIforClient();
    // During a match the two tree house toggles have no meaning, so their whole rows are hidden by
    // way of the parent object.
    if (LobbyManager::Instance() && LobbyManager::Instance()->currentGameController) {
        for (const auto& toggle : {previewModifiersToggle, forceLobbyModifiersToggle}) {
            if (toggle) toggle->SceneObject().Parent()->SetActive(false);
        }
    }
}

void TabletRulesScreen::OnDestroy() { GameEventManager::RemoveListenerFromAll(this); }

void TabletRulesScreen::DisableUIforClient() {
    const bool authority = IsRulesAuthority();
    for (const auto& group : clientDisableGroups) group->SetDisabled(!authority);
    if (hostControlMessage) hostControlMessage->SetActive(!authority);
    // With dirty rules the card is left alone, because the current ruleset's name would hide that
    // something has been changed since it was loaded.
    if (authority && !rulesDirty) UpdateRulesetText(RulePresets::Instance().GetCurrentRuleset().get());
    if (tabletBlockList) tabletBlockList->Initialize(!authority);
}

// Lines

Ref<TabletTextLabel> TabletRulesScreen::LineOf(TabletRule rule) const {
    for (const auto& [lineRule, label] : lines) {
        if (lineRule == rule) return label;
    }
    return nullptr;
}

// Restyles every label under the same parent, not just the one passed in, so that a line's caption
// and value change together. Labels that already have the right type are skipped, which spares
// them a needless refresh.
void TabletRulesScreen::SetLineModified(TabletTextLabel& label, bool isDefault) {
    using enum TabletTextLabel::LabelType;
    const auto target = isDefault ? CustomSize : CustomSizeModified;
    for (const auto& other : label.SceneObject().Parent()->GetComponentsInChildren<TabletTextLabel>()) {
        if (other->labelType == target) continue;
        other->labelType = target;
        other->UpdateTextColorAndSize();
    }
}

// Redraws one line from the present rules and changes no rule itself. The index matters only for
// the two point rules, where it is the PointBlockType; for other rules it is ignored. The two tree
// house modifiers go to their toggles if those exist and otherwise fall through to a text line
// like the rest.
void TabletRulesScreen::UpdateButtonValue(TabletRule rule, int index) {
    if (rule == TabletRule::PointValue || rule == TabletRule::PointEnabled) return UpdatePointLine(rule, index);
    const Modifiers& mods = Modifiers::Instance();
    if (rule == TabletRule::ModifierPreviewModsInTreehouse && previewModifiersToggle) {
        return previewModifiersToggle->SetValue(mods.modsPreview, false);
    }
    if (rule == TabletRule::ModifierForceLobbyModifiers && forceLobbyModifiersToggle) {
        return forceLobbyModifiersToggle->SetValue(mods.forceLobbyModifiers, false);
    }
    const auto label = LineOf(rule);
    if (!label) return;
    const auto line = MatchRuleLine(rule);
    if (!line) return;
    label->SetText(line->text);
    SetLineModified(*label, line->isDefault);
}

void TabletRulesScreen::UpdateAllRuleButtons() {
    for (const RuleRow& row : RuleRow::All()) UpdateButtonValue(row.rule);
}

void TabletRulesScreen::UpdateAllModifierButtons() {
    for (const ModifierRow& row : ModifierRow::All()) UpdateButtonValue(row.rule);
    // These two are shown by toggles, so they are refreshed by name as well as through the rows.
    UpdateButtonValue(TabletRule::ModifierPreviewModsInTreehouse);
    UpdateButtonValue(TabletRule::ModifierForceLobbyModifiers);
}

// Points

namespace {

// Packs two flags into the one number that the widget shows and PointEnabled messages carry: 0 for
// off, 1 for on, 2 for on and always awarded. A type that is off gives 0 even if its always-award
// flag is set.
int PointState(PointBlockType type) {
    const RoomRules& rules = RoomRules::Instance();
    if (!rules.PointTypeEnabled(type)) return 0;
    return rules.AlwaysAwardPointType(type) ? 2 : 1;
}

}  // namespace

// A point type counts as default only if its enabled flag, value and always-award flag all match
// the usual ruleset, so changing a single one marks the line as modified.
bool TabletRulesScreen::IsPointWidgetDefault(PointBlockType type) {
    const RoomRules& rules = RoomRules::Instance();
    const GameRulePreset& usual = Usual();
    return rules.PointTypeEnabled(type) == usual.PointTypeEnabled(type) &&
           rules.PointTypeValue(type) == usual.PointTypeValue(type) &&
           rules.AlwaysAwardPointType(type) == usual.AlwaysAwardPointType(type);
}

Ref<TabletPointWidget> TabletRulesScreen::PointWidget(PointBlockType type) const {
    for (const auto& widget : pointWidgets) {
        if (widget && widget->pointType == type) return widget;
    }
    return nullptr;
}

void TabletRulesScreen::UpdatePointLine(TabletRule rule, int index) {
    // The index can come from a received message, so its range is tested before it is cast to a
    // type. Fourth is the highest type accepted.
    if (index < 0 || index > static_cast<int>(PointBlockType::Fourth)) return;
    const auto type = static_cast<PointBlockType>(index);
    const auto widget = PointWidget(type);
    if (!widget) return;
    if (rule == TabletRule::PointValue) {
        // A type that is off shows 0, while its real value stays in the rules and is shown again
        // once the type is turned on.
        widget->SetPointValue(PointState(type) ? RoomRules::Instance().PointTypeValue(type) : 0);
    } else {
        widget->SetPointEnabled(PointState(type), true);
    }
    if (widget->blockName) SetLineModified(*widget->blockName, IsPointWidgetDefault(type));
}

void TabletRulesScreen::UpdateAllPointButtons() {
    for (int type = 0; type <= static_cast<int>(PointBlockType::Fourth); ++type) {
        UpdateButtonValue(TabletRule::PointValue, type);
        UpdateButtonValue(TabletRule::PointEnabled, type);
    }
}

void TabletRulesScreen::SetPointValue(PointBlockType type, int value) {
    RoomRules& rules = RoomRules::Instance();
    // An unchanged value stops here, so it neither sends a message nor makes the rules dirty.
    if (!IsRulesAuthority() || rules.PointTypeValue(type) == value) return;
    // The rule has to be written before the next line, since UpdateButtonValue takes no value but
    // reads it back from RoomRules.
    rules.SetPointTypeValue(type, value);
    UpdateButtonValue(TabletRule::PointValue, static_cast<int>(type));
    TabletModalOverlay::BroadcastRuleChange(TabletRule::PointValue, static_cast<int>(type), value, false);
    MarkRulesDirty(false);
}

void TabletRulesScreen::SetPointEnabled(PointBlockType type, bool enabled) {
    RoomRules& rules = RoomRules::Instance();
    if (!IsRulesAuthority() || rules.PointTypeEnabled(type) == enabled) return;
    rules.SetPointTypeEnabled(type, enabled);
    // The others hear only "off", and forget to whom it went; so does this machine. Coins go back to everybody.
    if (!enabled) rules.SetAlwaysAwardPointType(type, false);
    // Both flags must be final before the line is redrawn and the change is sent, because both use
    // PointState. Turning coins on therefore shows and sends 2, not 1.
    if (enabled && type == PointBlockType::Coin) rules.SetAlwaysAwardPointType(type, true);
    UpdateButtonValue(TabletRule::PointEnabled, static_cast<int>(type));
    TabletModalOverlay::BroadcastRuleChange(TabletRule::PointEnabled, static_cast<int>(type), PointState(type), false);
    MarkRulesDirty(false);
}

void TabletRulesScreen::SetPointAlwaysAward(PointBlockType type, bool alwaysAward) {
    RoomRules& rules = RoomRules::Instance();
    if (!IsRulesAuthority() || rules.AlwaysAwardPointType(type) == alwaysAward) return;
    rules.SetAlwaysAwardPointType(type, alwaysAward);
    UpdateButtonValue(TabletRule::PointEnabled, static_cast<int>(type));
    // Always-award has no message of its own. It travels as the state of PointEnabled: for an
    // enabled type, 2 when it is switched on and 1 when it is switched off.
    TabletModalOverlay::BroadcastRuleChange(TabletRule::PointEnabled, static_cast<int>(type), PointState(type), false);
    MarkRulesDirty(false);
}

void TabletRulesScreen::OnClickPointTypeEnabled(PointBlockType type, bool isEnabled, bool isDisabled) {
    if (!IsRulesAuthority()) return;
    // With neither flag given, the click toggles: a type that is off is turned on, and one that is
    // on is turned off. If both flags are given, isEnabled wins.
    const bool enable = isEnabled || (!isDisabled && !RoomRules::Instance().PointTypeEnabled(type));
    Audio::PostEvent(enable ? "UI_Tablet_PointsSettings_Enable" : "UI_Tablet_PointsSettings_Disable", SceneObject());
    SetPointEnabled(type, enable);
}

void TabletRulesScreen::StepPoint(PointBlockType type, bool isPlus) {
    if (const auto widget = PointWidget(type); widget && IsRulesAuthority()) widget->OnPlusButtonClicked(isPlus);
}

TabletRulesScreen::RulesetTexts TabletRulesScreen::TextsOf(const GameRulePreset* preset) {
    if (!preset) return {};
    return {preset->GetNameString(), preset->GetDescriptionString(), false, !preset->isPremade};
}

// Without a name label this does nothing, so screens that have no ruleset card can call it freely.
// A preset with no description gets a translated placeholder instead of a blank.
void TabletRulesScreen::ShowRulesetTexts(const RulesetTexts& texts) {
    if (!rulesetNameText) return;
    if (texts.custom) {
        rulesetNameText->SetTerm("RuleBook/Presets/Custom");
        rulesetDescriptionText->SetTerm("RuleBook/Presets/CustomDescription");
    } else {
        rulesetNameText->SetText(texts.name);
        if (texts.description.empty()) {
            rulesetDescriptionText->SetTerm("RuleBook/Presets/NoDescription");
        } else {
            rulesetDescriptionText->SetText(texts.description);
        }
    }
    // Set on every call, for both labels, so that the filter setting of the ruleset shown before
    // does not carry over to this one.
    rulesetNameText->SetEnableWordFilter(texts.filtered);
    rulesetDescriptionText->SetEnableWordFilter(texts.filtered);
}

void TabletRulesScreen::UpdateRulesetText(const GameRulePreset* preset) { ShowRulesetTexts(TextsOf(preset)); }

void TabletRulesScreen::AnimateChangeToRuleset(const GameRulePreset* preset) {
    // A preset without a name is treated as no preset at all. The texts are copied here, so the
    // routine does not depend on the preset still existing when the card finally turns.
    RulesetTexts texts = TextsOf(preset && !preset->GetNameString().empty() ? preset : nullptr);
    // With no card, or while the screen is inactive, there is no turn to wait for. A routine still
    // under way is dropped along with its pending texts, so that it cannot later overwrite what is
    // shown now.
    if (!rulesetInfoContainer || !SceneObject().ActiveInHierarchy()) {
        rulesetNameAnim = {};
        pendingTexts.reset();
        return ShowRulesetTexts(texts);
    }
    // Kept beside the routine so that OnDisable can still show the new texts if the turn is cut
    // short. A newer change replaces both, and only the latest ruleset ends up on the card.
    pendingTexts = texts;
    rulesetNameAnim = TurnRulesetCard(std::move(texts));
}

// Waits until the main subdialog is in view, so that the player sees the turn. The card then
// shrinks to zero width in 0.2 seconds, changes its texts while it can't be seen, and widens again
// in another 0.2 seconds. The tweens use unscaled time and are not slowed by the game's time
// scale.
Routine TabletRulesScreen::TurnRulesetCard(RulesetTexts texts) {
    while (subdialogController && !subdialogController->IsOnMainSubdialog()) co_await NextFrame();
    const auto turn = [this](Vec3 from, Vec3 to, Easings::Functions easing) {
        auto tween = Tween<LocalScaleTweener>(rulesetInfoContainer, from, to, 0.2f, easing);
        tween->useUnscaledDeltaTime = true;
        return tween->PrimeAndAnimate();
    };
    co_await turn(Vec3(1), Vec3(0, 1, 1), Easings::Functions::BackEaseIn);
    ShowRulesetTexts(texts);
    // From here on the texts are in place, so an interruption during the second half has only the
    // scale to restore.
    pendingTexts.reset();
    co_await turn(Vec3(0, 1, 1), Vec3(1), Easings::Functions::ExponentialEaseOut);
}

void TabletRulesScreen::Update() {
    TabletScreen::Update();
    if (!rulesetNameAnim.IsDone()) rulesetNameAnim.Step();
}

void TabletRulesScreen::OnDisable() {
    // A card that was turning shows its new side at once.
    if (rulesetNameAnim.IsDone()) return;
    rulesetNameAnim = {};
    // Pending texts exist only if the card had not yet reached its turning point; after that the
    // new texts are already showing.
    if (pendingTexts) ShowRulesetTexts(*pendingTexts);
    pendingTexts.reset();
    // The routine may have stopped with the card narrowed, even to zero width, and nothing else
    // would widen it before the next turn.
    if (rulesetInfoContainer) rulesetInfoContainer->SetLocalScale(1.0f);
}

void TabletRulesScreen::OnModalOverlayClosed() {
    if (!modalOverlay) return;
    // The line behind the overlay is redrawn from the rules, for whichever rule the overlay was
    // last opened on. The point type goes along as the index and matters only for point rules.
    UpdateButtonValue(modalOverlay->currentOverlayType, static_cast<int>(modalOverlay->currentPointType));
}

// Modified rules and presets

// These lines tell the others in a room what its host did to the rules; at one machine nobody else needs telling.
void TabletRulesScreen::ShowChatLine(const std::string& text) {
    if (!GameState::chatSystem || !LobbyManager::Instance() || !LobbyManager::Instance()->IsInOnlineGame()) return;
    ChatMessageDetails details;
    details.message = text;
    details.messageColor = Color::Hex(0xffc93c);
    details.isChatMessage = false;
    GameState::chatSystem->DisplayNewMessage(details);
}

// The presets hear of every change, but the card and the chat line react only to the first one
// after a preset was loaded. Setting five rules in a row thus gives one chat line, not five. With
// force the announcement is repeated even if the flag is already set.
void TabletRulesScreen::MarkRulesDirty(bool force) {
    RulePresets::Instance().OnRulesDirty();
    if (!force && rulesDirty) return;
    rulesDirty = true;
    AnimateChangeToRuleset(nullptr);
    // Whoever changes them is not told that someone else does.
    ShowChatLine(Translate(IsRulesAuthority() ? "RuleBook/Presets/YouCustomizingRules"
                                              : "RuleBook/Presets/HostCustomizingRules"));
    // Only the deciding machine sends this. One that got here through a received message would
    // otherwise send it out again.
    if (IsRulesAuthority() && LobbyManager::Instance()) SendToHost(MsgRulesetDirty{true});
}

// An index outside the list is ignored. Loading all four parts makes the preset the current
// ruleset and clears the dirty flag; loading fewer leaves a mixture that matches no preset, so the
// card shows no preset name and the rules become dirty. Authority is not tested here but by the
// callers in this class.
void TabletRulesScreen::LoadPreset(int index, bool rules, bool points, bool blocks, bool modifiers) {
    RulePresets& presets = RulePresets::Instance();
    if (index < 0 || index >= std::ssize(presets.rulePresetList)) return;
    if (rules && points && blocks && modifiers) {
        presets.ToPreset(index);
        OnPresetLoaded(presets.GetCurrentRuleset().get(), false);
    } else {
        presets.PartialLoadPreset(index, rules, points, blocks, modifiers);
        OnPresetLoaded(nullptr, true);
    }
    NotifyPresetLoad(index, rules, points, blocks, modifiers);
}

// Redraws everything after rules have been replaced in bulk, by this machine or by a message. The
// rules must already be applied, as the lines are read from them.
void TabletRulesScreen::OnPresetLoaded(const GameRulePreset* preset, bool partial) {
    if (partial) {
        AnimateChangeToRuleset(nullptr);
        MarkRulesDirty(false);
    } else {
        AnimateChangeToRuleset(preset);
        rulesDirty = false;
    }
    UpdateAllRuleButtons();
    UpdateAllPointButtons();
    if (tabletBlockList) tabletBlockList->OnItemFilterRefreshed();
    UpdateAllModifierButtons();
    Modifiers::Instance().OnModifiersDynamicChange();
}

// A premade preset is sent as its index alone, with empty XML, since the index is enough to name
// it. A player's own preset is sent in full as XML with index -1. The index must be valid here,
// because at() throws on a bad one.
void TabletRulesScreen::NotifyPresetLoad(int index, bool rules, bool points, bool blocks, bool modifiers) {
    const GameRulePreset& preset = *RulePresets::Instance().rulePresetList.at(static_cast<std::size_t>(index));
    if (LobbyManager::Instance()) {
        SendToHost(MsgApplyRuleset{.rulesetXML = preset.isPremade ? "" : preset.GetRulesetXmlString(),
                                   .premadeIdx = preset.isPremade ? index : -1,
                                   .applyRules = rules,
                                   .applyPoints = points,
                                   .applyBlocks = blocks,
                                   .applyMods = modifiers,
                                   .temporary = false});
    }
    ShowPresetLoadMessage(preset, rules, points, blocks, modifiers);
    if (rules && points && blocks && modifiers) rulesDirty = false;
}

void TabletRulesScreen::ShowPresetLoadMessage(const GameRulePreset& preset, bool rules, bool points, bool blocks,
                                              bool modifiers) {
    const std::string name = preset.GetNameString();
    // Compared by address, so only the default ruleset object itself counts, not another preset
    // with the same contents.
    const bool isDefault = &preset == RulePresets::Instance().defaultRuleset.get();
    // Modifiers are not asked for: rules, points and blocks together already count as the whole
    // preset and get a single line. Below this point at most three parts can be set, for example
    // points, blocks and modifiers, which is why the switch ends at 3.
    if (rules && points && blocks) {
        const char* term = isDefault          ? "RuleBook/Presets/HostResetAllRules"
                           : preset.isPremade ? "RuleBook/Presets/HostLoadedBuiltinPreset"
                                              : "RuleBook/Presets/HostLoadedCustomPreset";
        return ShowChatLine(Translate(term, name));
    }
    std::vector<std::string> parts;
    if (rules) parts.push_back(Translate("RuleBook/Game Rules"));
    if (points) parts.push_back(Translate("RuleBook/Presets/PointSettings"));
    if (blocks) parts.push_back(Translate("RuleBook/Presets/BlockSettings"));
    if (modifiers) parts.push_back(Translate("Modifiers/ModifiersTitle"));
    switch (parts.size()) {
        case 3:
            return ShowChatLine(Translate("RuleBook/Presets/HostLoadedThreeParts", parts[0], parts[1], parts[2], name));
        case 2: return ShowChatLine(Translate("RuleBook/Presets/HostLoadedTwoParts", parts[0], parts[1], name));
        case 1:
            return ShowChatLine(isDefault ? Translate("RuleBook/Presets/PageResetToDefault", parts[0])
                                          : Translate("RuleBook/Presets/HostLoadedOnePart", parts[0], name));
        default: return ShowChatLine(Translate("RuleBook/Presets/HostCustomizingRules"));
    }
}

// The receiving side of NotifyPresetLoad. It applies the message, redraws the screen and shows the
// chat line itself, but sends nothing on. If the message yields no ruleset, the screen stays as it
// was.
void TabletRulesScreen::ApplyRulesetFromMessage(const MsgApplyRuleset& message) {
    const auto applied = rule_messages::ApplyRuleset(message);
    if (!applied) return;
    const bool all = message.applyRules && message.applyPoints && message.applyBlocks && message.applyMods;
    const GameRulePreset* shown =
        message.premadeIdx >= 0 ? RulePresets::Instance().GetCurrentRuleset().get() : applied->preset.get();
    // The card gets a name only if all four parts were applied; otherwise it is passed no preset
    // and the rules become dirty, as they do on the sender's side.
    OnPresetLoaded(all ? shown : nullptr, !all);
    if (!message.temporary) {
        ShowPresetLoadMessage(*applied->preset, message.applyRules, message.applyPoints, message.applyBlocks,
                              message.applyMods);
    }
    if (applied->modifiersChanged) GameEventManager::SendEvent(ModifiersChangedEvent(TabletRule::None));
}

Ref<TabletPresetSelectOverlay> TabletRulesScreen::PresetOverlay() const {
    return tablet ? tablet->presetOverlay : nullptr;
}

void TabletRulesScreen::OnClickResetRuleset() {
    const auto overlay = PresetOverlay();
    if (!IsRulesAuthority() || !overlay || overlay->IsOpen()) return;
    using Overlay = TabletPresetSelectOverlay;
    // The prompt is shown only from this callback, once the background is there. The lambdas hold
    // Refs and test them, because the screen or the overlay may be gone by the time they run.
    overlay->Initialize(Overlay::Mode::PromptOnly, [overlay, self = Ref<TabletRulesScreen>(this)] {
        const auto confirm = [overlay, self] {
            if (!self || !overlay) return;
            RulePresets::Instance().ToDefaultPreset();
            self->OnPresetLoaded(RulePresets::Instance().defaultRuleset.get(), false);
            // ToDefaultPreset has already applied the rules here, so this only tells the others,
            // who look the ruleset up as premade index 0.
            self->NotifyPresetLoad(0, true, true, true, true);
            overlay->TransitionOut(Overlay::Direction::Left, [overlay] {
                if (overlay) overlay->Close();
            });
        };
        overlay->ShowPrompt(Overlay::PromptMode::ResetAll, confirm, [overlay] {
            if (overlay) overlay->Close();
        });
    });
}

void TabletRulesScreen::OnClickLoadRuleset() {
    const auto overlay = PresetOverlay();
    if (!IsRulesAuthority() || !overlay || overlay->IsOpen()) return;
    using Overlay = TabletPresetSelectOverlay;
    overlay->Initialize(Overlay::Mode::Open, [overlay, self = Ref<TabletRulesScreen>(this)] {
        if (!self || !overlay) return;
        // Opening a preset would discard unsaved changes, so the question is asked only when there
        // are some. Clean rules lead straight to the list.
        if (!self->rulesDirty) return overlay->SwitchToFileDialog();
        overlay->ShowPrompt(
            Overlay::PromptMode::AreYouSureOpen, [overlay] { overlay->SwitchToFileDialog(); },
            [overlay] {
                if (overlay) overlay->Close();
            });
    });
}

void TabletRulesScreen::OnClickResetGameRulesPage(Ref<PickCursor> /*cursor*/) {
    // If this part already equals the usual rules, the click does nothing. Loading it anyway would
    // make the rules dirty and announce a reset that changed nothing.
    if (!IsRulesAuthority() || Usual().IsCurrentlyApplied(true, false, false, false)) return;
    LoadPreset(0, true, false, false, false);
}

void TabletRulesScreen::OnClickResetPointsPage(Ref<PickCursor> /*cursor*/) {
    if (!IsRulesAuthority() || Usual().IsCurrentlyApplied(false, true, false, false)) return;
    LoadPreset(0, false, true, false, false);
    for (const auto& widget : pointWidgets) widget->Wobble();
}

void TabletRulesScreen::OnClickResetModifiersPage() {
    if (!IsRulesAuthority() || Usual().IsCurrentlyApplied(false, false, false, true)) return;
    LoadPreset(0, false, false, false, true);
    GameEventManager::SendEvent(ModifiersChangedEvent(TabletRule::None));
}

void TabletRulesScreen::OnClickAlwaysAwardHint(Ref<PickCursor> /*cursor*/) {
    if (!modalOverlay) return;
    modalOverlay->ShowSimpleMessage("RuleBook/AlwaysAward", "RuleBook/Presets/AlwaysAwardHelpMessage",
                                    [self = Ref<TabletRulesScreen>(this)] {
                                        if (self) self->OnModalOverlayClosed();
                                    });
}

void TabletRulesScreen::OnClickLobbyModifiersHint(Ref<PickCursor> /*cursor*/) {
    if (!modalOverlay) return;
    modalOverlay->ShowSimpleMessage("Modifiers/DoNotLoadLevelSpecificModifiers",
                                    "Modifiers/DoNotLoadModifiersDescription", [self = Ref<TabletRulesScreen>(this)] {
                                        if (self) self->OnModalOverlayClosed();
                                    });
}

namespace {

/// The two checkboxes mean something only in the tree house, and only its decider may tick them.
bool DecidesInTreehouse() {
    const auto session = LobbyManager::Instance();
    return session && session->currentLevelSelectController && TabletRulesScreen::IsRulesAuthority();
}

}  // namespace

void TabletRulesScreen::OnTogglePreviewModsInTreehouse() {
    if (!DecidesInTreehouse() || !previewModifiersToggle) return;
    Modifiers& mods = Modifiers::Instance();
    // Preview and applied state are set together, so that the modifiers take effect in the tree
    // house as soon as the box is ticked and stop when it is cleared.
    mods.modsPreview = mods.modsApplied = previewModifiersToggle->Value();
    MarkRulesDirty(false);
    mods.OnModifiersDynamicChange();
    TabletModalOverlay::BroadcastRuleChange(TabletRule::ModifierPreviewModsInTreehouse, 0, 0, mods.modsPreview);
}

void TabletRulesScreen::OnToggleForceLobbyModifiers() {
    if (!DecidesInTreehouse() || !forceLobbyModifiersToggle) return;
    Modifiers& mods = Modifiers::Instance();
    mods.forceLobbyModifiers = forceLobbyModifiersToggle->Value();
    MarkRulesDirty(false);
    TabletModalOverlay::BroadcastRuleChange(TabletRule::ModifierForceLobbyModifiers, 0, 0, mods.forceLobbyModifiers);
}

void TabletRulesScreen::OnClickSaveRuleset() {
    const auto overlay = PresetOverlay();
    if (!IsRulesAuthority() || !overlay || overlay->IsOpen()) return;
    overlay->Initialize(TabletPresetSelectOverlay::Mode::Save, [overlay] {
        if (overlay) overlay->SwitchToFileDialog();
    });
}

void TabletRulesScreen::OnClickNextPreset(int step) {
    if (!IsRulesAuthority()) return;
    const RulePresets& presets = RulePresets::Instance();
    const int count = static_cast<int>(presets.rulePresetList.size());
    if (count == 0) return;
    // With no current ruleset the index can be negative and is then taken as 0, so a step of 1
    // loads entry 1.
    const int now = std::max(presets.rulesetInd, 0);
    // Adding count before the second remainder keeps steps backwards in range. With 5 presets, a
    // step of -1 from entry 0 gives -1 % 5 = -1, then -1 + 5 = 4, the last entry.
    LoadPreset(((now + step) % count + count) % count, true, true, true, true);
}

// Modifiers

void TabletRulesScreen::OnClickRandomizeModifiers() {
    if (!IsRulesAuthority()) return;
    // The usual modifiers are written to the settings first and the preset is read from there, so
    // each roll starts from the defaults and does not pile onto the previous one.
    Usual().mods.WriteToModSettings(false);
    auto preset = std::make_shared<GameRulePreset>();
    preset->LoadRulesFromSettings();
    const int count = Random::Value() < 0.05f ? 10 : Random::Range(3, 6);
    ModifierPairMatrix::RandomizeModifiers(preset->mods, count);
    RulePresets::Instance().ApplyTemporaryRuleset(*preset, false, false, false, true);
    OnPresetLoaded(nullptr, true);
    if (LobbyManager::Instance()) {
        // Marked temporary, so the receivers apply the modifiers without a chat line about a
        // loaded preset. The rolled result itself is sent, as a second roll elsewhere would
        // differ.
        SendToHost(MsgApplyRuleset{
            .rulesetXML = preset->GetRulesetXmlString(), .premadeIdx = -1, .applyMods = true, .temporary = true});
    }
    GameEventManager::SendEvent(ModifiersChangedEvent(TabletRule::None));
    if (modifierDisableGroup) StartRoutine(LockModifiersBriefly());
}

Routine TabletRulesScreen::LockModifiersBriefly() {
    modifierDisableGroup->SetDisabled(true);
    for (float time = 0; time < 0.5f; time += Time::UnscaledDelta()) co_await NextFrame();
    // The authority is asked again after the half second, since it may have changed meanwhile; a
    // machine without it keeps the group disabled.
    modifierDisableGroup->SetDisabled(!IsRulesAuthority());
}

void TabletRulesScreen::OnSelectGameMode(GameMode mode) {
    if (LobbyManager::Instance() && LobbyManager::Instance()->HasPlayersLockedForLoad()) {
        Log::Warning("Ignored button press - we are locked for load!");
        return;
    }
    // With a lobby the mode is requested by message and not written here; without one it is set
    // directly. The event is sent in both cases.
    if (LobbyManager::Instance()) {
        SendToHost(MsgSwitchToMode{mode});
    } else {
        RoomRules::Instance().gameMode = mode;
    }
    GameEventManager::SendEvent(GameModeSetEvent(mode));
}

// Navigation

void TabletRulesScreen::EnterSubdialog(Ref<UiRect> target) {
    // Ignored while a transition runs. The target is remembered only when it is really entered,
    // and OnRotateRight uses it to go back there from the main subdialog.
    if (!subdialogController || subdialogController->IsAnimating()) return;
    lastEnteredSubdialog = target;
    subdialogController->TransitionLeftTo(target);
}

// Closes the topmost thing first: the modal overlay, then the preset overlay, then the open
// subdialog. Returns false only when nothing was left to close, so the caller knows that the press
// was not used up.
bool TabletRulesScreen::OnPressBack(Ref<PickCursor> cursor) {
    if (modalOverlay && (modalOverlay->IsOpen() || modalOverlay->IsOpening())) {
        modalOverlay->OnCancel();
        return true;
    }
    if (const auto overlay = PresetOverlay(); overlay && overlay->IsOpen()) {
        overlay->OnPressBack(cursor);
        return true;
    }
    if (!subdialogController || subdialogController->IsOnMainSubdialog()) return false;
    // With every block off, the box would have nothing to offer.
    const bool onBlocks = subdialogController->currentSubdialog == blockSettingsSubdialog;
    if (onBlocks && RoomRules::Instance().AvailableBlocks() == 0) {
        // This screen hears its own event in HandleEvent and shows the notice. The press still
        // counts as used, which keeps the player on the block page.
        GameEventManager::SendEvent(SpecialUIEvent(SpecialUIEvent::SpecialUI::NOITEMSELECTED));
        return true;
    }
    subdialogController->PopSubdialog();
    return true;
}

bool TabletRulesScreen::OnRotateLeft(Ref<PickCursor> cursor) {
    if (const auto overlay = PresetOverlay(); overlay && overlay->IsOpen()) return overlay->OnRotateLeft(cursor);
    const bool wheel = cursor && cursor->lastRotateWasMouseWheel;
    // Blocks turn pages with the rotate buttons but not with the wheel, while modifiers scroll
    // with the wheel only. A missing cursor counts as no wheel. On the first page this falls
    // through and returns false.
    if (subdialogController && subdialogController->currentSubdialog == blockSettingsSubdialog && !wheel &&
        tabletBlockList && tabletBlockList->CurrentPage() > 0) {
        tabletBlockList->OnClickPreviousPage();
        return true;
    }
    if (!subdialogController || subdialogController->currentSubdialog != modifierSettingsSubdialog) return false;
    if (!cursor || !cursor->lastRotateWasMouseWheel) return false;
    // When the modifiers flip the camera on the x axis, the direction is reversed; OnRotateRight
    // mirrors the signs.
    modifierSettingsScroller->ApplyScrolling(Modifiers::Instance().CameraFlippedOnX() ? 0.1f : -0.1f);
    return true;
}

bool TabletRulesScreen::OnRotateRight(Ref<PickCursor> cursor) {
    if (const auto overlay = PresetOverlay(); overlay && overlay->IsOpen()) return overlay->OnRotateRight(cursor);
    if (!subdialogController) return false;
    const bool wheel = cursor && cursor->lastRotateWasMouseWheel;
    if (subdialogController->currentSubdialog == blockSettingsSubdialog && !wheel && tabletBlockList &&
        tabletBlockList->CurrentPage() < tabletBlockList->NumPages() - 1) {
        tabletBlockList->OnClickNextPage();
        return true;
    }
    if (subdialogController->currentSubdialog == modifierSettingsSubdialog && wheel) {
        modifierSettingsScroller->ApplyScrolling(Modifiers::Instance().CameraFlippedOnX() ? -0.1f : 0.1f);
        return true;
    }
    if (subdialogController->IsOnMainSubdialog() && !wheel && lastEnteredSubdialog) {
        EnterSubdialog(lastEnteredSubdialog);
        return true;
    }
    return false;
}

void TabletRulesScreen::OnCursorScroll(Vec2 amount) {
    if (subdialogController && subdialogController->currentSubdialog == modifierSettingsSubdialog) {
        modifierSettingsScroller->ApplyScrolling(amount.y);
    }
}

// What the others send

void TabletRulesScreen::HandleEvent(GameEvent& e) {
    if (auto* special = dynamic_cast<SpecialUIEvent*>(&e)) {
        if (special->specialUiType != SpecialUIEvent::SpecialUI::NOITEMSELECTED) return;
        if (const auto notices = UserMessageManager::Instance()) {
            notices->UserMessage(Translate("RuleBook/OneBlockMessage"), 2, UserMessageManager::UserMsgPriority::Hi,
                                 true);
        }
        return;
    }
    if (dynamic_cast<CheatKonamiEvent*>(&e)) {
        // Only the line changes, until it is next shown as it is.
        const RoomRules& rules = RoomRules::Instance();
        // A line for respawns that are off would have no count to show, so that mode is displayed
        // as respawns per match. The rules themselves are not written.
        const auto mode = rules.respawnMode == RespawnMode::Off ? RespawnMode::RespawnsPerMatch : rules.respawnMode;
        if (const auto label = LineOf(TabletRule::RespawnMode)) {
            label->SetText(RespawnLine(mode, 30));
            SetLineModified(*label, false);
        }
        return;
    }
    if (dynamic_cast<LanguageChangeEvent*>(&e)) {
        // Dirty rules keep their card, as the current ruleset's name would wrongly stand for rules
        // that have been changed since.
        if (!rulesDirty) UpdateRulesetText(RulePresets::Instance().GetCurrentRuleset().get());
        UpdateAllRuleButtons();
        UpdateAllModifierButtons();
        return;
    }
    auto* received = dynamic_cast<NetworkMessageReceivedEvent*>(&e);
    if (!received) return;
    const bool authority = IsRulesAuthority();
    const MessageId id = received->message.id;
    if (id == NetMsgTypes::SetBlockFrequency || id == NetMsgTypes::SetAllBlockFrequencies ||
        id == NetMsgTypes::SendAllBlockFrequencies) {
        if (tabletBlockList) tabletBlockList->PassRuleEvent(*received);
    } else if (const auto* dirty = received->Read<MsgRulesetDirty>()) {
        // The deciding machine set its own flag before it sent this message, so it has nothing to
        // learn from it.
        if (authority) return;
        if (dirty->dirty) {
            // Forced, so that the card and the chat line respond even if this machine already had
            // the flag set.
            MarkRulesDirty(true);
        } else {
            rulesDirty = false;
        }
    } else if (const auto* ruleset = received->Read<MsgApplyRuleset>()) {
        // What the host sends a machine that has just arrived holds for the room's owner too.
        const bool whole = ruleset->applyRules && ruleset->applyPoints && ruleset->applyBlocks && ruleset->applyMods;
        // Other rulesets are skipped by the deciding machine, which applied them itself before
        // sending them.
        if (!authority || (ruleset->temporary && whole)) ApplyRulesetFromMessage(*ruleset);
    } else if (const auto* rule = received->Read<MsgGameRuleSet>()) {
        ReceiveRule(*rule);
    }
}

void TabletRulesScreen::ReceiveRule(const MsgGameRuleSet& message) {
    // The line is redrawn only if the message was accepted. Its value is passed as the index,
    // which UpdateButtonValue uses for point rules alone.
    if (rule_messages::HearRule(message)) UpdateButtonValue(message.newRule, message.value);
}

}  // namespace tarnwick
