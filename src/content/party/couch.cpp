/*
 * Builds the couch where players share a controller, and the banner that explains the sharing.
 * AddCouch gathers sprite, trigger, seats, sign and a hidden pointer under one root and hands
 * seats and pointer to a HotSeat component. BuildHotseatMessage lays alternative portraits,
 * controller pictures and texts over one another on a single card; nothing here chooses between
 * them, as HotseatMessage receives the references.
 */
#include "content/party/hud_kit.h"
#include "content/party/party_builders.h"
#include "content/party/party_content.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/layers.h"
#include "game/match/hot_seat.h"
#include "game/match/hotseat_message.h"

namespace tarnwick {
namespace {

constexpr float kSeatPitch = 62.0f / 48;
/// Of a sitting character's origin.
constexpr float kSeatHeight = 1.3f;
// The 1.5 in AddCouch is half of kSeats - 1, so a change here needs one there to keep the seats
// centred.
constexpr int kSeats = 4;

/// Adds a centred row of portraits with plus signs between them.
void AddSharers(HotseatMessage& message, GameObject& card, int count) {
    constexpr float kPitch = 112;
    for (int i = 0; i < count; ++i) {
        // The row is centred 70 left of the card's middle, to clear the controller picture at 222.
        // Four sharers stand at -238, -126, -14 and 98, and three at -182, -70 and 42.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kPitch - 70;
        message.characterPortraits.emplace_back(
            hud::Picture(card, "Portrait", {}, Placement::Centered({x, 8}, {82, 82})));
        if (i > 0)
            message.pluses.emplace_back(kit::Icon(card, "plus", Placement::Centered({x - kPitch / 2, 8}, {24, 24})));
    }
}

GameObject& AddControllerPicture(GameObject& card, const std::string& name) {
    return hud::Picture(card, name, "party/banners#" + name, Placement::Centered({222, 8}, {112, 76})).SceneObject();
}

}  // namespace

HotSeat& AddCouch(GameObject& parent, Vec2 position) {
    GameObject& root = parent.AddChild("Couch", position);
    auto& couch = root.AddComponent<HotSeat>();
    AddSprite(root, "party/couch#couch", {}, sorting::kDefault, -1);
    // Narrower than the couch, so that a player by either arm (at the step up to the tree house's deck) is not at it,
    // and a jump there does not sit them down.
    AddBoxTrigger(root, {5.0f, 2}, {0, 1});
    // Seats run from left to right, at about -1.94, -0.65, 0.65 and 1.94. The outer two still lie
    // within the trigger, which is 5 wide.
    for (int i = 0; i < kSeats; ++i) {
        couch.seatPositions.emplace_back(
            root.AddChild("Seat", {(static_cast<float>(i) - 1.5f) * kSeatPitch, kSeatHeight}));
    }

    GameObject& sign = root.AddChild("Sign", {0, 3.15f});
    AddWorldCanvas(sign, {300, 44}, 48, sorting::kDefault);
    kit::Outlined(kit::Label(sign, "InLobby/Couch/Sign", 32));

    // Over the backrest, pointing at the seat: between the couch's sign and the tree house's sign above it.
    GameObject& guide = root.AddChild("Guide", {0, 1.35f});
    // The animator sits on the sprite's own child object, so its heights add to the guide's 1.35.
    // The first and last keys are equal, which keeps the loop from jumping.
    AddAnimator(AddSprite(guide, "party/couch#pointer", {}, sorting::kEffects).SceneObject())
        .Clip("Bob", 0.8f)
        .Loop()
        .Y({{0, 0}, {0.4f, 0.25f}, {0.8f, 0}}, Ease::InOut);
    guide.SetActive(false);
    couch.guideClickTag = guide;
    return couch;
}

void BuildHotseatMessage(GameObject& root) {
    auto& message = root.AddComponent<HotseatMessage>();
    GameObject& screen = hud::AddCanvas(root, hud::kBannerOrder).SceneObject();
    message.background = AddImage(screen, "Card", "ui/kit#panel", Placement::Corner(align::kTop, {0, -96}, {660, 224}));
    GameObject& card = message.background->SceneObject();
    hud::PopsWith(card, message, "UI_Banner_Show");
    message.fadeTime = 0.5f;

    // Both rows go into the same lists, so the order of these calls fixes the indices: portraits 0
    // to 3 and pluses 0 to 2 are the row of four, portraits 4 to 6 and pluses 3 and 4 the row of
    // three.
    AddSharers(message, card, 4);
    AddSharers(message, card, 3);
    GameObject& keyboard = AddControllerPicture(card, "keyboard");
    GameObject& halfPad = AddControllerPicture(card, "small_pad");
    message.genericControllerImage = AddControllerPicture(card, "pad");
    message.controllerImages = {{GlyphFamily::KeyboardAndMouse, keyboard},
                                {GlyphFamily::KeyboardAndMouseAlt, keyboard},
                                {GlyphFamily::SingleJoyconL, halfPad},
                                {GlyphFamily::SingleJoyconR, halfPad}};

    message.sharingText = kit::Label(card, "InLobby/Couch/Sharing", kit::kTitleText, Placement::Top(42, 14, 30));
    message.everybodyText =
        kit::Label(card, "InLobby/Couch/EverybodyTakesTurns", kit::kTitleText, Placement::Top(42, 14, 30));
    const Placement advice = Placement::Bottom(36, 28, 30);
    message.instructionText = kit::Label(card, "InLobby/Couch/Choose Another", kit::kBodyText, advice);
    message.pickLevelText = kit::Label(card, "InLobby/Couch/Pick Level", kit::kBodyText, advice);
}

}  // namespace tarnwick
