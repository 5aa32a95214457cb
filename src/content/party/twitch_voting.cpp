/*
 * Registers the templates for viewers' voting and builds the controller object that uses them.
 * RegisterTwitchVoting has to run before AddTwitchChatController, because the controller and its
 * vote list look templates up by name while they are being built. The Build functions only lay out
 * objects and fill the fields of their components; the counts, names and pictures come from those
 * components later. The vote list and the voter line hang under the controller's object, so they
 * live as long as it does.
 */
#include "content/party/twitch_voting.h"

#include "content/party/hud_kit.h"
#include "content/screens/kit.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "game/core/layers.h"
#include "game/party/twitch_chat_client_state.h"
#include "game/party/twitch_chat_controller.h"
#include "game/party/twitch_name_fireworks.h"
#include "game/party/twitch_vote_list.h"
#include "sdk/chat_client.h"

namespace tarnwick {
namespace {

// Shared by the chat panel, the vote list and the voter line, so this number puts none of them
// above another.
constexpr int kVoteListOrder = 300;
// The width is that of the list's entries: 206 less 5 on each side.
constexpr Vec2 kRowSize{196, 40};

void BuildClientState(GameObject& root) { root.AddComponent<TwitchChatClientState>(); }

/// The chat client with its panel, the channel's last lines at the right edge of the screen.
void BuildChatClient(GameObject& root) {
    // The client and its panel form one template, so a copy brings its own panel and its callback
    // writes to that one.
    auto& client = root.AddComponent<ChatClient>();
    GameObject& panel = root.AddChild("ChatPanel");
    AddScreenCanvas(panel, kVoteListOrder);
    // Top left, above the zoom: the controls of touch play keep the lower corners.
    Image& card = kit::Card(panel, "Card", Placement::Corner(align::kTopLeft, {14, -14}, {320, 150}));
    card.color = card.color.WithAlpha(0.88f);
    Text& lines = kit::Value(card.SceneObject(), "Lines", 15, Placement::Fill({12, 8, 12, 8}));
    // Anchored at the bottom, so the last line keeps its place and earlier ones stack upward.
    lines.alignment = align::kBottomLeft;
    lines.color = kit::kPlum;
    // The client can still report after the panel's text is gone; the ref is tested on each call,
    // and such lines are dropped.
    client.showOnPanel = [shown = Ref<Text>(lines)](const std::string& text) {
        if (shown) shown->text = text;
    };
}

void BuildVoteRow(GameObject& root) {
    UiRect::Of(root).SetPlacement(Placement::Sized(kRowSize.x, kRowSize.y));
    auto& row = root.AddComponent<TwitchVoteDisplayLogic>();
    // The hop scales this child and not the root, since the root's rect belongs to the list's
    // column and should keep its size.
    GameObject& animated = AddRect(root, "Animated", Placement::Fill());
    row.animated = animated;
    auto& contents = animated.AddComponent<CanvasGroup>();
    row.contentsCanvasGroup = contents;
    Image& card = kit::Card(animated, "Card", Placement::Fill());
    Image& well = kit::Well(card.SceneObject(), "Box", Placement::Corner(align::kLeft, {4, 0}, {34, 34}));
    Image& picture = AddImage(well.SceneObject(), "Picture", {}, Placement::Fill({3, 3, 3, 3}));
    picture.preserveAspect = true;
    row.picture = picture;
    // The insets leave room for the neighbours. In a row 196 wide the box ends at 38, the name
    // runs from 44 to 116, the count from 120 to 150 and its label from 152 to 192.
    Text& name = kit::Value(card.SceneObject(), "Item", 17, Placement::Fill({44, 4, 80, 4}));
    name.alignment = align::kLeft;
    name.color = kit::kPlum;
    row.voteItemName = name;
    Text& count = kit::Value(card.SceneObject(), "Count", 20, Placement::Corner(align::kRight, {-46, 0}, {30, 34}));
    // Right-aligned against a left-aligned label, so number and word stay together and more digits
    // grow away from the label.
    count.alignment = align::kRight;
    count.color = kit::kOrange;
    // Shown until the row's logic writes a real count.
    count.text = "0";
    row.voteCountText = count;
    Text& label = kit::Value(card.SceneObject(), "Label", 13, Placement::Corner(align::kRight, {-4, 0}, {40, 28}));
    label.alignment = align::kLeft;
    label.color = kit::kMuted;
    row.voteCountLabelText = label;
    // A new vote makes the row hop a little; an animator that has not run yet has nothing to hop.
    Animator& animator = AddAnimator(animated, Animator::Timing::Unscaled)
                             .Clip("Idle")
                             .Clip("NewVote", 0.22f)
                             .FromAny({when::Trigger("NewVote")})
                             .Scale({{0, 1}, {0.08f, 1.12f}, {0.22f, 1}})
                             .Then("Idle")
                             .GetAnimator();
    // The NewVote trigger is accepted from any clip, so a vote that comes during a hop is not
    // lost. The row swells to 1.12 in 0.08 s, about 220 pixels wide, and is back to size at 0.22
    // s.
    row.animator = animator;
}

/// One flying name: a text in the world, outlined so that it reads over any level.
void BuildFlyingName(GameObject& root) {
    AddWorldCanvas(root, {300, 50}, 48, sorting::kUI1, 40);
    Text& text = kit::Outlined(kit::Value(root, "Name", 30, Placement::Fill()));
    // A name wider than the canvas runs on in one line instead of breaking into a second.
    text.wrap = false;
}

// Looks up the flying name's template while it is built, so that one must be registered by then.
void BuildNameFireworks(GameObject& root) {
    auto& burst = root.AddComponent<TwitchNameFireworks>();
    burst.twitchFlyingNamePrefab = Templates::Get("TwitchFlyingName");
    burst.colors = {kit::kYellow, kit::kTeal, kit::kPink, kit::kBlue, kit::kOrange, kit::kCream};
    // 16 wide and 10 high with its centre 5 up, so the box stands on the object's position and
    // reaches from 0 to 10 above it. It is a trigger, so it blocks nothing.
    burst.boxCollider = AddBoxTrigger(root, {16, 10}, {0, 5});
}

/// The vote list at the left edge: the channel, the number of voters, eight rows and the notices.
TwitchVoteListCanvasLogic& AddVoteList(GameObject& parent) {
    // Returns the logic so that the controller can keep it. The root holds two alternatives in the
    // same corner, the widgets and the party-only card.
    GameObject& root = parent.AddChild("TwitchVoteList");
    AddScreenCanvas(root, kVoteListOrder);
    auto& list = root.AddComponent<TwitchVoteListCanvasLogic>();
    list.voteDisplayPanelPrefab = Templates::Get("TwitchVoteRow");
    // At the right edge, under the pause button: the zoom, the emotes and the rules' cards keep the left.
    GameObject& widgets = AddRect(root, "Widgets", Placement::Corner(align::kTopRight, {-10, -168}, {206, 420}));
    list.widgetContainer = widgets;
    Image& head = kit::Panel(widgets, "Head", Placement::Corner(align::kTop, {0, 0}, {206, 58}));
    kit::Icon(head.SceneObject(), "broadcast", Placement::Corner(align::kLeft, {10, 0}, {30, 30}), kit::kTeal);
    Text& channel = kit::Value(head.SceneObject(), "Channel", 18, Placement::Fill({44, 6, 8, 28}));
    channel.alignment = align::kLeft;
    list.channelName = channel;
    Text& voters = kit::Value(head.SceneObject(), "Voters", 15, Placement::Fill({44, 30, 8, 6}));
    voters.alignment = align::kLeft;
    voters.color = kit::kMuted;
    list.numberOfVotesText = voters;
    // Starts 64 down: the head's 58 and a gap of 6. The NoVotes card starts at the same height, so
    // it takes the place of the rows while there are none.
    GameObject& entries = AddRect(widgets, "Entries", Placement::Fill({5, 64, 5, 0}));
    AddColumn(entries, 6, align::kTop);
    list.voteEntryList = entries;
    Image& none = kit::Card(widgets, "NoVotes", Placement::Corner(align::kTop, {0, -64}, {206, 74}));
    Localize::Set(kit::Value(none.SceneObject(), "Hint", 15, Placement::Fill({8, 6, 8, 6})).SceneObject(),
                  "Twitch Voting/No Votes Yet");
    list.noVotesPanel = none.SceneObject();
    // A child of the root and not of the widgets, so it can be shown while the widget container is
    // off.
    Image& partyOnly = kit::Card(root, "PartyOnly", Placement::Corner(align::kTopRight, {-10, -168}, {206, 74}));
    Localize::Set(kit::Value(partyOnly.SceneObject(), "Hint", 15, Placement::Fill({8, 6, 8, 6})).SceneObject(),
                  "Twitch Voting/Party Mode Only");
    list.mustBeInPartyModeContainer = partyOnly.SceneObject();
    return list;
}

}  // namespace

void RegisterTwitchVoting() {
    Templates::Register("TwitchChatClientState", BuildClientState);
    Templates::Register("TwitchChatClient", BuildChatClient);
    Templates::Register("TwitchVoteRow", BuildVoteRow);
    Templates::Register("TwitchFlyingName", BuildFlyingName);
    Templates::Register("TwitchNameFireworks", BuildNameFireworks);
}

// Builds the object in the current scene and fills the controller's fields at once.
void AddTwitchChatController() {
    GameObject& root = GameObject::Create("TwitchChatController");
    auto& controller = root.AddComponent<TwitchChatController>();
    controller.chatClientTemplate = Templates::Get("TwitchChatClient");
    controller.twitchChatClientStatePrefab = Templates::Get("TwitchChatClientState");
    controller.twitchNameFireworksPrefab = Templates::Get("TwitchNameFireworks");
    controller.voteListCanvasLogic = AddVoteList(root);
    // The voter line: who has just voted, under the top of the screen.
    GameObject& line = root.AddChild("UserVoted");
    AddScreenCanvas(line, kVoteListOrder);
    // Over the list, where a new voter's name is seen before the rows change.
    Image& card = kit::Card(line, "Card", Placement::Corner(align::kTopRight, {-10, -122}, {206, 40}));
    Text& text = kit::Value(card.SceneObject(), "Text", 15, Placement::Fill({8, 4, 8, 4}));
    text.color = kit::kPlum;
    controller.userVotedText = text;
    // In within 0.08 s, held until 1.4 s, gone at 1.8 s. Card and text use the same keys, since
    // each has its own alpha track and they must fade as one.
    const AnimationClip::Keys shown{{0, 0}, {0.08f, 1}, {1.4f, 1}, {1.8f, 0}};
    Animator& animator = AddAnimator(card.SceneObject(), Animator::Timing::Unscaled)
                             .Clip("Hidden")
                             .Alpha(card, {{0, 0}})
                             .Alpha(text, {{0, 0}})
                             .Clip("UserVotedShow", 1.8f)
                             .Alpha(card, shown)
                             .Alpha(text, shown)
                             .GetAnimator();
    // No transition leads into UserVotedShow, so it has to be played by name. Its last key is 0,
    // so the line stays unseen after the clip ends, without a way back to Hidden.
    controller.userVotedAnimator = animator;
}

}  // namespace tarnwick
