/*
 * Shows the leading voted items as rows and flies them away when the votes are handed out. The
 * list creates the rows in Awake, then compares each published state with what it last showed and
 * passes on only the differences. DistributeVotes starts the flight, during which content updates
 * are refused, and also has the controller clear the votes. Each row looks up its own list among
 * its parents, to know where the centre is.
 */
#include "game/party/twitch_vote_list.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/blocks/pickable_block.h"
#include "game/blocks/placeable_metadata_list.h"
#include "game/party/twitch_chat_controller.h"
#include "game/party/twitch_term_mapper.h"

namespace tarnwick {
namespace {

// Only exactly one takes the singular; zero uses the plural term.
std::string VotesLabel(int number) {
    return Translate(number == 1 ? "Twitch Voting/Num Votes Singular" : "Twitch Voting/Num Votes");
}

}  // namespace

void TwitchVoteDisplayLogic::Start() {
    // The nearest ancestor with a list wins. If there is none, voteCanvas is not set here and Fly
    // falls back to the downward path.
    for (Ref<GameObject> parent = SceneObject().Parent(); parent; parent = parent->Parent()) {
        if (const auto list = parent->GetComponent<TwitchVoteListCanvasLogic>()) {
            voteCanvas = list;
            break;
        }
    }
}

void TwitchVoteDisplayLogic::ShowContents(bool show) {
    if (contentsCanvasGroup) contentsCanvasGroup->alpha = show ? 1.0f : 0.0f;
    // The picture is switched separately from the group's alpha and stays off while it has no
    // sprite, even in a visible row.
    if (picture) picture->SceneObject().SetActive(show && picture->sprite);
}

void TwitchVoteDisplayLogic::SetItemName(const std::string& itemName, int pickableIndex) {
    // The index is the only thing compared, so a change of language alone does not pass here;
    // UpdateLocalizedItemName covers that case.
    if (pickableIndex == lastPickableIndex) return;
    if (voteItemName) voteItemName->text = TwitchTermMapper::GetLocalizedShortName(pickableIndex).value_or(itemName);
    lastPickableIndex = pickableIndex;
    if (!picture) return;
    // Cleared before the lookup, so an index without a block or without art leaves no picture of
    // the previous item behind.
    picture->sprite = {};
    picture->SceneObject().SetActive(false);
    const auto table = PlaceableMetadataList::Instance();
    if (pickableIndex < 0 || !table || pickableIndex >= table->AllBlockListLength()) return;
    // The item's own first art, fitted into the box by the image: the row shows it, it takes no pointer.
    if (const auto pickable = table->GetPickableByIndex(pickableIndex)) {
        for (const auto& art : pickable->artSprites) {
            if (!art || !art->sprite) continue;
            picture->sprite = art->sprite;
            break;
        }
    }
    picture->preserveAspect = true;
    picture->SceneObject().SetActive(static_cast<bool>(picture->sprite));
}

void TwitchVoteDisplayLogic::SetVoteCount(int number) {
    if (number == lastVoteCount) return;
    if (voteCountText) voteCountText->text = std::to_string(number);
    if (voteCountLabelText) voteCountLabelText->text = VotesLabel(number);
    lastVoteCount = number;
}

void TwitchVoteDisplayLogic::TriggerNewVoteAnimation() {
    if (animator) animator->SetTrigger(AnimatorId("NewVote"));
}

void TwitchVoteDisplayLogic::UpdateLocalizedItemName() {
    if (lastPickableIndex < 0 || !voteItemName) return;
    // If the current language has no word for the item, the text already shown stays.
    if (const auto word = TwitchTermMapper::GetLocalizedShortName(lastPickableIndex)) voteItemName->text = *word;
}

void TwitchVoteDisplayLogic::AnimateToCenter() { StartRoutine(Fly(true)); }
void TwitchVoteDisplayLogic::AnimateOffScreen() { StartRoutine(Fly(false)); }

// Moves the row for animationTime seconds of unscaled time, each axis and the turn on its own
// curve, then puts it back and hides it. The start is read when the routine begins, so a second
// flight started midway would take the position in the air as its home.
Routine TwitchVoteDisplayLogic::Fly(bool toCentre) {
    GameObject& moved = animated ? *animated : SceneObject();
    const Vec3 start = moved.Position();
    const float startRotation = moved.LocalRotation();
    // The centre is the list's own position. Otherwise, or with no list found, the row drops 100
    // units below its start.
    const Vec3 end = toCentre && voteCanvas ? voteCanvas->SceneObject().Position() : start + Vec3(0, -100, 0);
    const float endRotation = static_cast<float>(Random::Range(-45, 45));
    for (float t = 0; t <= animationTime; t += Time::UnscaledDelta()) {
        // A zero animationTime counts as finished, which avoids dividing by zero: the row stands
        // at its end for one frame.
        const float progress = animationTime > 0 ? t / animationTime : 1;
        moved.SetPosition(Vec3(start.x + (end.x - start.x) * partyBoxMoveX.Evaluate(progress),
                               start.y + (end.y - start.y) * partyBoxMoveY.Evaluate(progress), 0));
        moved.SetLocalRotation(startRotation + (endRotation - startRotation) * partyBoxRotate.Evaluate(progress));
        co_await NextFrame();
    }
    // The row returns to its place for the next votes and is hidden at once, so the jump back does
    // not show as movement.
    moved.SetPosition(start);
    moved.SetLocalRotation(startRotation);
    ShowContents(false);
}

void TwitchVoteListCanvasLogic::Awake() {
    if (!voteDisplayPanelPrefab || !voteEntryList) return;
    for (int i = 0; i < TwitchChatController::numVoteDisplayWidgets; ++i) {
        GameObject& row = Instantiate(voteDisplayPanelPrefab, voteEntryList);
        row.SetName("Row" + std::to_string(i));
        voteDisplayPanels.push_back(row.GetComponent<TwitchVoteDisplayLogic>());
    }
}

// With show set, the widget appears in party mode, and the hint appears only outside party mode
// and outside a game. In a game without party mode neither is active.
void TwitchVoteListCanvasLogic::SetVisible(bool show, bool isInPartyMode, bool isInGame) {
    if (SceneObject().ActiveSelf() != show) SceneObject().SetActive(show);
    if (mustBeInPartyModeContainer) mustBeInPartyModeContainer->SetActive(show && !isInPartyMode && !isInGame);
    if (widgetContainer) widgetContainer->SetActive(show && isInPartyMode);
}

void TwitchVoteListCanvasLogic::UpdateVotesFromClientState(const TwitchChatClientState& state) {
    if (animatingDontUpdateContent) return;
    // The first update takes its baseline from what the rows hold themselves; a missing row counts
    // as index -1 with no votes.
    if (!lastVoteStates) {
        lastVoteStates.emplace();
        for (const auto& row : voteDisplayPanels) {
            lastVoteStates->push_back({row ? row->lastPickableIndex : -1, row ? row->lastVoteCount : 0, false});
        }
    }
    // Limited by the shorter side: with 5 states and 8 rows, the last 3 rows are not touched.
    const int rows = std::min(state.syncListVoteStates.Count(), static_cast<int>(voteDisplayPanels.size()));
    bool anyShown = false;
    for (int i = 0; i < rows; ++i) {
        // An index of -1 marks a place in the list without an item.
        const bool shows = state.syncListVoteStates[i].pickableIndex != -1;
        if (voteDisplayPanels[static_cast<std::size_t>(i)])
            voteDisplayPanels[static_cast<std::size_t>(i)]->ShowContents(shows);
        anyShown = anyShown || shows;
    }
    if (noVotesPanel) {
        const bool wasActive = noVotesPanel->ActiveSelf();
        noVotesPanel->SetActive(!anyShown);
        // Triggered only when the panel turns from hidden to shown, otherwise the fade would start
        // again on each update without votes.
        if (!anyShown && !wasActive && noVotesPanelAnimator) noVotesPanelAnimator->SetTrigger(AnimatorId("FadeIn"));
    }
    if (channelName && channelName->text != state.channelName.Get()) channelName->text = state.channelName.Get();
    if (state.numberOfVotes != numberOfVotes) {
        numberOfVotes = state.numberOfVotes;
        UpdateNumVotes();
    }
    for (int i = 0; i < rows; ++i) {
        const VoteState& now = state.syncListVoteStates[i];
        VoteState& shown = (*lastVoteStates)[static_cast<std::size_t>(i)];
        const auto& row = voteDisplayPanels[static_cast<std::size_t>(i)];
        if (!row) continue;
        const bool itemChanged = now.pickableIndex != shown.pickableIndex;
        const bool countChanged = now.votes != shown.votes;
        if (itemChanged) {
            // This name is a fallback, used by the row only when the term mapper has no word for
            // the index. "None" remains for -1 or an index beyond the short names.
            std::string name = "None";
            if (now.pickableIndex >= 0 &&
                now.pickableIndex < static_cast<int>(TwitchChatController::itemShortNames.size())) {
                name = TwitchChatController::itemShortNames[static_cast<std::size_t>(now.pickableIndex)];
            }
            row->SetItemName(name, now.pickableIndex);
        }
        if (countChanged) row->SetVoteCount(now.votes);
        if (now.newVotes != shown.newVotes) row->TriggerNewVoteAnimation();
        if (itemChanged || countChanged) shown = now;
    }
}

void TwitchVoteListCanvasLogic::UpdateNumVotes() {
    // Also called on a change of language, since the label is translated each time the text is
    // built.
    if (numberOfVotesText) numberOfVotesText->text = std::to_string(numberOfVotes) + " " + VotesLabel(numberOfVotes);
}

void TwitchVoteListCanvasLogic::OnLocalizationLanguageChange() {
    for (const auto& row : voteDisplayPanels) {
        if (row) row->UpdateLocalizedItemName();
    }
    UpdateNumVotes();
}

void TwitchVoteListCanvasLogic::DistributeVotes(int numberIntoPartyBox) {
    if (!SceneObject().ActiveInHierarchy()) {
        // Nobody sees the list, so there is nothing to fly: the votes are spent all the same.
        if (TwitchChatController::Instance()) TwitchChatController::Instance()->EndAnimation();
        return;
    }
    StartRoutine(DistributeVotesCoroutine(numberIntoPartyBox));
}

// Sends the rows off from the last to the first, 0.05 seconds apart. With 8 rows and 3 to put in
// the box, rows 7 to 3 drop away, then 2, 1 and 0 fly to the centre. The votes are cleared after
// about 2.4 seconds, and updates resume about 3 seconds later.
Routine TwitchVoteListCanvasLogic::DistributeVotesCoroutine(int numberIntoPartyBox) {
    // Set before the first wait, so no update can change or show a row again while it flies.
    animatingDontUpdateContent = true;
    // The first row stands for the whole list: if its last count was zero, the sound is skipped.
    if (!voteDisplayPanels.empty() && voteDisplayPanels.front() && voteDisplayPanels.front()->lastVoteCount != 0) {
        Audio::PostEvent("UI_Twitch_Added_To_Party_Box", SceneObject());
    }
    for (int i = static_cast<int>(voteDisplayPanels.size()) - 1; i >= 0; --i) {
        if (const auto& row = voteDisplayPanels[static_cast<std::size_t>(i)]) {
            if (i < numberIntoPartyBox) {
                row->AnimateToCenter();
            } else {
                row->AnimateOffScreen();
            }
        }
        co_await RealSeconds(0.05f);
    }
    co_await RealSeconds(2);
    // Clears the votes through the controller. The rows do not follow yet, because the flag holds
    // updates back until the last wait is over.
    if (TwitchChatController::Instance()) TwitchChatController::Instance()->EndAnimation();
    co_await RealSeconds(3);
    animatingDontUpdateContent = false;
}

}  // namespace tarnwick
