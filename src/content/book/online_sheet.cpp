/*
 * Lays out the online sheet and the home page plate that leads to it, mostly by creating objects
 * and filling in their fields. The sheet's controls are network buttons told apart by a job and by
 * the state they belong to. The three states lie over one another on a single canvas, so a control
 * given the wrong state would turn up among another state's. Typed text is reached through a
 * reference to its field, which several buttons may share. The home plate works differently: a
 * click asks its indicator whether play is allowed, and the book turns its page only after a yes.
 */
#include "content/book/online_sheet.h"

#include "content/book/book_parts.h"
#include "content/screens/kit.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/browser/main_menu_online_indicator.h"
#include "game/browser/pickable_network_button.h"
#include "game/browser/switch_connect_button.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"
#include "game/hub/pickable_main_menu_button.h"

namespace tarnwick::book {
// The folder's files are compiled together: these names are this file's own.
namespace {

using Button = PickableNetworkButton;
using Job = Button::NetworkButtonJobs;
using State = Button::NetworkPageStates;

// Plates are handed to AddPlate in units, while lines are converted here, so captions stay level
// with their plates only while both use the same unit.
constexpr float kOnlineSheetUnit = 48;  // canvas pixels in a unit of the sheet

Placement OnOnlineSheet(Vec2 middle, Vec2 size) {
    // The sheet counts y downwards from its top and the canvas upwards, hence the flipped sign: a
    // middle of {0, 1.9} with size {6.4, 1.1} lands at (0, -91.2) and measures 307.2 by 52.8
    // pixels.
    return Placement::At(align::kTop, middle * Vec2(1, -1) * kOnlineSheetUnit, size * kOnlineSheetUnit);
}

Image& OnlineSpinner(GameObject& parent, const Placement& placement) {
    Image& spinner = AddImage(parent, "Spinner", "ui/kit#spinner", placement, kit::kTeal);
    // Unscaled timing keeps the spinner turning while game time is slowed or stopped. The turn
    // ends at the angle where it began, so the loop shows no jump.
    AddAnimator(spinner.SceneObject(), Animator::Timing::Unscaled).Clip("Spin", 1).Loop().Rotation({{0, 0}, {1, -360}});
    return spinner;
}

Button& Plate(GameObject& face, const char* name, const char* term, Job job, State state, Vec2 at, Vec2 size) {
    Button& button = AddPlate<Button>(face, name, term, at, size);
    button.job = job;
    button.networkPage = state;
    return button;
}

/// Words that no press acts on, and that the job fills or shows.
Button& Line(GameObject& face, const char* name, const char* term, Job job, State state, Vec2 at, Vec2 size,
             float fontSize = kit::kSmallText) {
    GameObject& line = AddRect(face, name, OnOnlineSheet(at, size));
    auto& button = line.AddComponent<Button>();
    button.job = job;
    button.networkPage = state;
    // Lines share the plates' class, so the change of size under a cursor has to be switched off
    // here.
    button.hoveredScaleModifier = 0;
    Text& text = kit::Label(line, term, fontSize, Placement::Fill());
    text.SceneObject().SetName("Text");
    button.buttonText = text;
    return button;
}

/// A plate that shows what was typed, and starts an edit when a cursor presses it.
Button& Field(GameObject& face, const char* name, const char* hintTerm, Job job, State state, Vec2 at, Vec2 size,
              int limit) {
    Button& plate = Plate(face, name, "", job, state, at, size);
    plate.image->sprite = Sprite("ui/kit#well");
    // The text keeps 14 pixels clear at either side: a plate 3.4 units wide is 163.2 pixels and
    // leaves 135.2 for it. The hint goes to the placeholder, as the plate's own label is made
    // empty.
    InputField& field = kit::ClippedField(plate.image->SceneObject(), {14, 6, 14, 6}, kit::kBodyText, limit);
    Localize::Set(field.placeholder->SceneObject(), hintTerm);
    plate.inputField = field;
    return plate;
}

void AddMainState(GameObject& face) {
    constexpr State kMain = State::MainNetworkMenu;
    Button& host = Plate(face, "Host", "Network/Host A Room", Job::HostGame, kMain, {0, 1.9f}, {6.4f, 1.1f});
    host.image->color = kit::kTeal;
    Plate(face, "FindMatch", "Network/Find Match", Job::FindMatch, kMain, {0, 3.15f}, {6.4f, 1.1f});
    Plate(face, "ManualConnection", "Network/Manual Connection", Job::ManualConnection, kMain, {0, 4.4f}, {6.4f, 1.1f});

    // Code, paste and join fill one row as wide as the plates above, spanning -3.2 to 0.2, 0.25 to
    // 1.65 and 1.7 to 3.2, so widening one means narrowing another. The limit admits four
    // characters more than a code has, so the field alone does not hold the text to a code's
    // length.
    Button& code = Field(face, "LobbyCode", "Network/LobbyCodeHint", Job::EnterLobbyCode, kMain, {-1.5f, 5.75f},
                         {3.4f, 1.1f}, static_cast<int>(Button::kLobbyCodeLength) + 4);
    // Paste and join are given the code plate's own field, so that both work on the text shown
    // there; the code plate therefore has to be built before them.
    Plate(face, "PasteCode", "Network/Paste Code", Job::PasteLobbyCode, kMain, {0.95f, 5.75f}, {1.4f, 1.1f})
        .inputField = code.inputField;
    Button& join = Plate(face, "JoinCode", "Network/Join", Job::JoinLobbyByCode, kMain, {2.45f, 5.75f}, {1.5f, 1.1f});
    join.inputField = code.inputField;
    join.image->color = kit::kTeal;

    // This job serves plain captions in all three states, whatever they say. The words come from
    // the term, so the job cannot single out one caption.
    Line(face, "RegionLabel", "Network/Region", Job::FindPublicGameTitle, kMain, {-1.65f, 6.85f}, {3.1f, 0.6f});
    Line(face, "TagLabel", "Network/LobbyTag", Job::FindPublicGameTitle, kMain, {1.65f, 6.85f}, {3.1f, 0.6f});
    Plate(face, "Region", "", Job::RegionCycle, kMain, {-1.65f, 7.6f}, {3.1f, 1.0f});
    Plate(face, "LobbyTag", "", Job::LobbyTagCycle, kMain, {1.65f, 7.6f}, {3.1f, 1.0f});

    Field(face, "Channel", "Network/Twitch Channel Name", Job::TwitchChannelName, kMain, {-0.5f, 8.85f}, {5.4f, 1.0f},
          25);
    // With markup on, tags in the mark's text are read as formatting and not shown as letters.
    Line(face, "ChannelMark", "", Job::TwitchChannelConnectedCheckMark, kMain, {2.75f, 8.85f}, {0.9f, 1.0f},
         kit::kBodyText)
        .buttonText->markup = true;
    // This line ends at 10.0, just where the party notice begins, so the two can show together
    // without overlapping.
    Line(face, "ChannelStatus", "", Job::TwitchChannelConnectedMessage, kMain, {0, 9.7f}, {6.4f, 0.6f});
    Line(face, "PartyOnly", "Network/MustBeParty", Job::TwitchMustBePartyModeMessage, kMain, {0, 10.25f}, {6.4f, 0.5f})
        .buttonText->color = kit::kMuted;

    // Each page is hidden while the settings name none.
    Plate(face, "Help", "Network/Help", Job::HelpAlwaysOn, kMain, {-2.15f, 11.0f}, {2.05f, 0.9f});
    Plate(face, "BugReport", "Network/Bug Report", Job::BugReport, kMain, {0, 11.0f}, {2.05f, 0.9f});
    Plate(face, "Feedback", "Network/Feedback", Job::FunReport, kMain, {2.15f, 11.0f}, {2.05f, 0.9f});
}

void AddResult(GameObject& face, int slot) {
    // Rows are 1.08 units apart and 0.98 high: slot 0 is centred at 3.9, and slot 4 at 8.22 with
    // its lower edge at 8.71. The page plates begin at 9.0, so a sixth row, reaching down to 9.79,
    // would run into them.
    Button& row = Plate(face, ("Result " + std::to_string(slot)).c_str(), "", Job::SearchResult, State::FindMatch,
                        {0, 3.9f + 1.08f * static_cast<float>(slot)}, {6.4f, 0.98f});
    row.resultSlot = slot;
    GameObject& holder = row.image->SceneObject();
    // Owner, mode, tag and seats, in 307 pixels; a room that is playing is dimmed.
    const auto column = [&](const char* name, float left, float width, Vec2 alignment) {
        // Offsets are pixels from the row's left edge, and the columns leave two pixels between
        // them: mode 112 to 184, tag 186 to 260, seats 262 to 302.
        Text& text = kit::Value(holder, name, kit::kSmallText,
                                Placement::Corner(align::kLeft, {left, 0}, {width, 0.98f * kOnlineSheetUnit - 8}));
        text.alignment = alignment;
        return Ref<Text>(text);
    };
    // The plate's own label becomes the owner's column, 10 to 110, so that it does not run under
    // the other three.
    UiRect::Of(row.buttonText->SceneObject()).SetPlacement(Placement::Corner(align::kLeft, {10, 0}, {100, 40}));
    row.buttonText->alignment = align::kLeft;
    row.gameModeText = column("Mode", 112, 72, align::kCenter);
    row.lobbyTagText = column("Tag", 186, 74, align::kCenter);
    row.numPlayersText = column("Seats", 262, 40, align::kCenter);
}

void AddFindState(GameObject& face) {
    constexpr State kFind = State::FindMatch;
    Line(face, "Found", "", Job::NumPublicGamesFound, kFind, {-1.1f, 1.9f}, {4.2f, 0.8f}, kit::kBodyText);
    Plate(face, "Refresh", "Network/Refresh", Job::RefreshSearch, kFind, {2.05f, 1.9f}, {2.3f, 1.0f});
    Line(face, "FilterLabel", "Network/Region", Job::FindPublicGameTitle, kFind, {-1.95f, 2.95f}, {2.5f, 0.7f});
    Plate(face, "RegionFilter", "", Job::RegionFilterButton, kFind, {1.45f, 2.95f}, {3.5f, 0.9f});
    for (int slot = 0; slot < Button::kResultsPerPage; ++slot) AddResult(face, slot);

    // Built after the rows so that it lies over them, about the middle of the list. The button's
    // image is the turning picture itself, so hiding that image hides the spinner.
    GameObject& loading = AddRect(face, "Loading", OnOnlineSheet({0, 6.1f}, {1.2f, 1.2f}));
    auto& spinner = loading.AddComponent<Button>();
    spinner.job = Job::LoadingSpinner;
    spinner.networkPage = kFind;
    spinner.image = OnlineSpinner(loading, Placement::Fill());

    Plate(face, "Prev", "Network/Previous Page", Job::Prev, kFind, {-1.65f, 9.5f}, {3.1f, 1.0f});
    Plate(face, "Next", "Network/Next Page", Job::Next, kFind, {1.65f, 9.5f}, {3.1f, 1.0f});
}

void AddManualState(GameObject& face) {
    constexpr State kManual = State::ManualConnectionMenu;
    Line(face, "Explain", "Network/Manual Explain", Job::FindPublicGameTitle, kManual, {0, 2.0f}, {6.4f, 1.4f});
    Line(face, "AddressLabel", "Network/IP Address", Job::FindPublicGameTitle, kManual, {0, 3.15f}, {6.4f, 0.6f});
    Field(face, "Address", "Network/IP Address Hint", Job::IpAddress, kManual, {0, 4.25f}, {6.4f, 1.1f}, 64);
    Line(face, "PortLabel", "Network/Port", Job::FindPublicGameTitle, kManual, {-1.65f, 5.35f}, {3.1f, 0.6f});
    // Five characters are enough for 65535, the highest port number.
    Field(face, "Port", "", Job::Port, kManual, {-1.65f, 6.4f}, {3.1f, 1.1f}, 5);

    Button& connect = Plate(face, "Connect", "Network/Connect", Job::JoinGame, kManual, {1.65f, 6.4f}, {3.1f, 1.1f});
    connect.image->color = kit::kTeal;
    // The component sits on the plate's own object and gets the spinner as a whole object, not as
    // an image, so the spinner can be switched on and off in one go.
    auto& working = connect.SceneObject().AddComponent<SwitchConnectButton>();
    working.pickableButton = connect;
    working.spinner =
        OnlineSpinner(connect.image->SceneObject(), Placement::Corner(align::kRight, {-8, 0}, {34, 34})).SceneObject();
}

}  // namespace

void AddOnlineSheet(InventoryBook& book) {
    InventoryPage& sheet = AddSheet(book, "PlayOnline", PageTypes::PlayOnlinePage);
    AddHeading(sheet, "Network/PlayOnlineTitle");
    GameObject& face = SheetCanvas(sheet);
    AddMainState(face);
    AddFindState(face);
    AddManualState(face);
    // Back belongs to no single state. Its upper edge at 11.475 just clears the help plates, which
    // end at 11.45.
    Plate(face, "Back", "Network/Back", Job::Back, State::AlwaysOn, {0, 11.85f}, {3.0f, 0.75f});
}

void AddPlayOnlinePlate(GameObject& face, Vec2 position, Vec2 size) {
    auto& plate = AddPlate<GenericButton>(face, "PlayOnline", "Tablet/PlayOnline", position, size);
    auto& indicator = plate.SceneObject().AddComponent<MainMenuOnlineIndicator>();
    indicator.playOnlineText = plate.buttonText;
    // Relies on AddPlate having given the plate at least one collider.
    indicator.playOnlineCollider = plate.pickColliders.front();
    indicator.spinnerSprite =
        OnlineSpinner(plate.image->SceneObject(), Placement::Corner(align::kRight, {-8, 0}, {32, 32}));
    plate.onClick.Connect(indicator, [&indicator] {
        // The answer arrives through a callback, possibly after the plate is gone, so the callback
        // holds a Ref and tests it before use.
        indicator.OnClickPlayOnlineButton([self = Ref<MainMenuOnlineIndicator>(indicator)](bool mayPlay) {
            if (self && mayPlay) {
                // The plate has to lie somewhere under an InventoryBook; the search also accepts
                // one that is inactive at that moment.
                self->GetComponentInParent<InventoryBook>(Search::IncludeInactive)
                    ->GotoPage(self->onlinePage, true, true);
            }
        });
    });

    // The mark beside the plate, whose tip tells a banned player why the plate is grey.
    const Vec2 markAt{position.x + size.x / 2 + 0.45f, position.y};
    // The mark is 0.8 wide and centred 0.45 past the plate's right edge, which leaves a gap of
    // 0.05 units.
    auto& mark = AddPlate<PickableMainMenuButton>(face, "BanMark", "", markAt, {0.8f, 0.8f});
    mark.job = PickableMainMenuButton::MenuButtonJobs::BanMessage;
    kit::Icon(mark.image->SceneObject(), "hourglass", Placement::Fill({6, 6, 6, 6}), Color::Hex(0xe5483f));
    indicator.bannedMessage = mark;

    // The tip hangs from the mark, so the mark's own x is taken off again to centre the tip on the
    // sheet: a mark at 3.45 shifts it by -165.6 pixels. Its middle lies 1.7 units below the mark's
    // lower edge and its half height is 1.45, so 12 pixels stay free between them.
    GameObject& tip = AddRect(mark.SceneObject(), "Tip",
                              Placement::At(align::kBottom, {-markAt.x * kOnlineSheetUnit, -1.7f * kOnlineSheetUnit},
                                            Vec2{6.6f, 2.9f} * kOnlineSheetUnit));
    mark.tipContainer = tip;
    // The book brings its words back in as a page turns: the tip goes wholly, so that none of them comes back alone.
    mark.onShowTip.Connect(mark, [&tip](bool show) {
        tip.SetActive(show);
        if (show) Audio::PostEvent("UI_BanTip_Show");
    });
    kit::Card(tip, "Card", Placement::Fill());
    // The waiting part and the words fill the same card and are meant to take turns; the indicator
    // gets both containers to switch between.
    GameObject& waiting = AddRect(tip, "Waiting", Placement::Fill());
    OnlineSpinner(waiting, Placement::Centered({0, 16}, {40, 40}));
    kit::Label(waiting, "Options/Start/CheckingAccount", kit::kSmallText, Placement::Bottom(30, 14, 16));
    indicator.banTipSpinnerContainer = waiting;
    GameObject& words = AddRect(tip, "Words", Placement::Fill());
    indicator.banTipTextContainer = words;
    Text& title = kit::Label(words, "Options/Start/BannedTitle", kit::kBodyText, Placement::Top(34, 10, 16));
    title.color = Color::Hex(0xe5483f);
    indicator.banTipText = kit::Value(words, "TimeLeft", kit::kBodyText, Placement::Top(32, 50, 16));
    // Takes the same place as the time left, as a ban has either an end or none; only one of the
    // two should show. The reason starts at 86, below both, and ends at 136 of the card's 139.2
    // pixels.
    Text& permanent =
        kit::Label(words, "Options/Start/BannedPermanentText", kit::kBodyText, Placement::Top(32, 50, 16));
    indicator.banTipPermanentText = permanent;
    indicator.banReasonText = kit::Value(words, "Reason", kit::kSmallText, Placement::Top(50, 86, 16));
    indicator.banReasonText->color = kit::kMuted;
}

}  // namespace tarnwick::book
