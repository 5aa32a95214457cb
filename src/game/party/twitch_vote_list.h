/*
 * Declares the on-screen list of viewers' votes: one canvas component for the whole list and one
 * row component for each item shown. Canvas and rows hold references to each other, the canvas in
 * voteDisplayPanels and a row in voteCanvas. The canvas takes its data from a
 * TwitchChatClientState and also has room for the last vote states, while a row is told its item
 * name and count through its setters.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/party/twitch_chat_client_state.h"

namespace tarnwick {

class Animator;
class CanvasGroup;
class Image;
class Text;
// Needed because the row refers to the canvas class before that class is defined.
class TwitchVoteListCanvasLogic;

/// One row of the viewers' vote list: an item's picture, its word and its votes.
class TwitchVoteDisplayLogic : public Component {
public:
    Ref<CanvasGroup> contentsCanvasGroup;
    Ref<Text> voteCountText;
    Ref<Text> voteCountLabelText;
    Ref<Text> voteItemName;
    Ref<Image> picture;  // in the row's placeholder box
    Ref<GameObject> animated;
    Ref<Animator> animator;
    int lastVoteCount = 0;
    // Starts at -1, which is no valid index, so the first real index differs from it.
    int lastPickableIndex = -1;
    Ref<TwitchVoteListCanvasLogic> voteCanvas;
    float animationTime = 0.6f;
    Curve partyBoxMoveX = Curve::Eased({{0, 0}, {1, 1}});
    Curve partyBoxMoveY = Curve::Eased({{0, 0}, {1, 1}});
    Curve partyBoxRotate = Curve::Eased({{0, 0}, {1, 1}});

    void ShowContents(bool show);
    void SetItemName(const std::string& itemName, int pickableIndex);
    void SetVoteCount(int number);
    void TriggerNewVoteAnimation();
    void UpdateLocalizedItemName();
    void AnimateToCenter();
    void AnimateOffScreen();

protected:
    // A row begins hidden and stays so until ShowContents(true) is called.
    void Awake() override { ShowContents(false); }
    void Start() override;

private:
    Routine Fly(bool toCentre);
};

/// The vote list over the screen: the channel, the number of voters and eight rows, following the networked state.
class TwitchVoteListCanvasLogic : public Component {
public:
    Template voteDisplayPanelPrefab;
    Ref<GameObject> voteEntryList;
    Ref<GameObject> widgetContainer;
    Ref<GameObject> mustBeInPartyModeContainer;
    Ref<GameObject> noVotesPanel;
    Ref<Animator> noVotesPanelAnimator;
    Ref<Text> channelName;
    Ref<Text> numberOfVotesText;

    std::vector<Ref<TwitchVoteDisplayLogic>> voteDisplayPanels;
    // Empty until states are stored, which differs from a stored list without votes.
    std::optional<std::vector<VoteState>> lastVoteStates;
    bool animatingDontUpdateContent = false;
    int numberOfVotes = 0;

    void SetVisible(bool show, bool isInPartyMode, bool isInGame);
    void UpdateVotesFromClientState(const TwitchChatClientState& state);
    void UpdateNumVotes();
    void OnLocalizationLanguageChange();
    void DistributeVotes(int numberIntoPartyBox);

protected:
    void Awake() override;
    void Start() override { UpdateNumVotes(); }

private:
    Routine DistributeVotesCoroutine(int numberIntoPartyBox);
};

}  // namespace tarnwick
