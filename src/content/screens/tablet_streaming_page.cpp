/*
 * Builds the tablet's screen for voting over a stream. Two panes share one body, the settings and
 * a note for those who are not the host, and a toggler on that body holds references to both. The
 * builder stores each label, mark and field in the screen or the toggler, which work with them
 * later. The switches for voting and chat open the modal overlay with their rule, while the
 * channel's name is typed into a field on its own line.
 */
#include "content/screens/tablet_screens.h"

#include "content/screens/kit.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_simple_animator.h"
#include "game/tablet/tablet_styled_object.h"
#include "game/tablet/tablet_twitch_options_screen.h"
#include "sdk/outside_links.h"

namespace tarnwick::tablet_screens {

/// Voting by a stream's viewers: the host's switches and channel, or a note that only the host has them.
void BuildStreamingScreen(Parts& parts, TabletModalOverlay& modal) {
    auto& screen = AddScreen<TabletTwitchOptionsScreen>(parts, "StreamingScreen");
    modal.twitchScreen = screen;
    tablet_kit::Header(screen, "Options/Twitch/Title");
    GameObject& body = AddRect(screen.SceneObject(), "Body", {{0.5f, 1}, {0.5f, 1}, align::kTop, {0, -92}, {640, 470}});
    // Sits on the body, above both panes, so that it stays active whichever of them is switched
    // off.
    auto& toggler = body.AddComponent<TwitchSettingsVisibilityToggler>();
    GameObject& settings = AddRect(body, "Settings", Placement::Fill());
    AddColumn(settings, 10, align::kTop);
    toggler.settingsPane = settings;

    // SettingLine sets this pointer to the key of the line it builds, so it can be used only after
    // that call.
    TabletButton* votingKey = nullptr;
    screen.votingEnabledValue =
        tablet_kit::SettingLine(settings, "Voting", "Options/Twitch/Enable Twitch Voting", &votingKey);
    votingKey->onClick.Connect(
        screen, [&screen](Ref<PickCursor>) { screen.OpenModalOverlay(TabletRule::TwitchVotingEnabled); });

    Image& channelLine = AddImage(settings, "Channel", "ui/tablet#line", Placement::Sized(580, 64));
    auto& group = channelLine.SceneObject().AddComponent<TabletDisableGroup>();
    screen.channelNameDisableGroup = group;
    Label(channelLine.SceneObject(), "Name", "Network/Twitch Channel Name", tablet_kit::kTextSize - 2,
          Placement::Fill({20, 4, 330, 4}))
        .GetComponent<Text>()
        ->alignment = align::kLeft;
    Image& well = kit::Well(channelLine.SceneObject(), "Field", Placement::Corner(align::kRight, {-58, 0}, {260, 48}));
    well.takesPointer = true;
    // The well supplies the look and this invisible key the click. The well has to take the
    // pointer for a press on it to count.
    auto& fieldKey = well.SceneObject().AddComponent<TabletButton>();
    fieldKey.buttonType = ButtonType::Invisible;
    fieldKey.onClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickChannelNameInput(cursor); });
    InputField& field = kit::ClippedField(well.SceneObject(), {12, 6, 12, 6}, tablet_kit::kTextSize - 2, 25);
    screen.channelNameField = field;
    screen.channelNameBackground = well;
    auto& fader = well.SceneObject().AddComponent<TabletSimpleAnimator>();
    fader.targetImage = well;
    screen.channelNameInputAnimator = fader;
    // All three marks share this spot, so they are meant to be seen one at a time. It is 36 wide
    // and 12 from the edge, 48 in all, which fits in the 58 kept free beside the field.
    const Placement markPlace = Placement::Corner(align::kRight, {-12, 0}, {36, 36});
    const auto mark = [&](std::string name, const char* icon, Color color) -> GameObject& {
        GameObject& holder = AddRect(channelLine.SceneObject(), std::move(name), markPlace);
        kit::Icon(holder, icon, Placement::Fill(), color);
        return holder;
    };
    screen.successMark = mark("Joined", "check", kit::kTeal);
    screen.crossMark = mark("Refused", "close", kit::kPink);
    screen.ellipsisMark = mark("Joining", "ellipsis", kit::kMuted);
    screen.successText =
        Label(settings, "Connection", "Options/Twitch/Awaiting Valid Channel", tablet_kit::kSmallTextSize,
              Placement::Sized(580, 32), TabletTextLabel::LabelType::Subtitle);

    TabletButton* chatKey = nullptr;
    TabletTextLabel& chat = tablet_kit::SettingLine(settings, "Chat", "Options/Twitch/Show Twitch Chat", &chatKey);
    screen.chatDisplayValue = chat;
    chatKey->onClick.Connect(screen,
                             [&screen](Ref<PickCursor>) { screen.OpenModalOverlay(TabletRule::TwitchChatDisplay); });
    // The voting line is left out on purpose: hidden along with the rest, it could not be used to
    // turn voting on again. The lines must be built before they are listed here.
    toggler.settingsToHideIfVotingOff = {channelLine.SceneObject(), screen.successText->SceneObject(),
                                         chat.SceneObject()};
    // Without a link there is no page to open, so the line is not built at all. Having no setting
    // to show, its value reads as a fixed term.
    if (outside_links::Link{"links.partyBoxVoting"}.IsSet()) {
        TabletButton* pageKey = nullptr;
        tablet_kit::SettingLine(settings, "Page", "Options/Twitch/How It Works", &pageKey).SetTerm("Tablet/Open");
        pageKey->onClick.Connect(screen, [&screen](Ref<PickCursor> cursor) { screen.OnClickPartyBoxURL(cursor); });
    }

    TabletTextLabel& hostOnly =
        Label(body, "HostOnly", "Options/Twitch/Host Only", tablet_kit::kTextSize, Placement::Fill({30, 40, 30, 200}));
    toggler.hostOnlyPane = hostOnly.SceneObject();
    // Starts hidden, since it lies over the same area as the settings.
    hostOnly.SceneObject().SetActive(false);
}

}  // namespace tarnwick::tablet_screens
