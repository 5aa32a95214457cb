#include "content/hub/hub_props.h"
#include "game/hub/newcomer_sign.h"

#include <fmt/format.h>

#include "content/screens/chat.h"
#include "content/screens/kit.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/blocks/light_gradient_control.h"
#include "game/blocks/mode_dependent_color.h"
#include "game/character/collision_tag.h"
#include "game/core/game_state.h"
#include "game/core/layers.h"
#include "game/frame/text_changer.h"
#include "game/hub/button_slide.h"
#include "game/hub/character_counter.h"
#include "game/hub/credit_button.h"
#include "game/hub/credit_enabler.h"
#include "game/hub/credit_mover.h"
#include "game/hub/custom_level_portal.h"
#include "game/hub/flash_offset_speed.h"
#include "game/hub/game_rule_prop.h"
#include "game/hub/handicap.h"
#include "game/hub/level_portal.h"
#include "game/hub/level_unlock_counter.h"
#include "game/hub/lobby_kind_term.h"
#include "game/hub/party_mode_toggle.h"
#include "game/hub/treehouse_grow.h"
#include "game/hub/vote_arrow.h"
#include "game/net/ugc_name_tag.h"
#include "game/tablet/screen_fitters.h"

namespace tarnwick {
namespace {

constexpr int kArrowsPerPortal = 5;
constexpr float kArrowPitch = 0.62f;
constexpr float kWorldLabelPixels = 48;  // a unit of the world
/// A custom door's name: two lines, 0.4 units short of the doors' spacing of 3.6.
constexpr Vec2 kNameBox{152, 52};

Text& WorldLabel(GameObject& parent, const char* name, Vec2 position, Vec2 pixels, float fontSize) {
    GameObject& holder = parent.AddChild(name, position);
    AddWorldCanvas(holder, pixels, kWorldLabelPixels, sorting::kDefault, 20);
    return kit::Outlined(kit::Value(holder, "Text", fontSize));
}

Text& WorldTerm(GameObject& parent, const char* term, Vec2 position, Vec2 pixels, float fontSize) {
    GameObject& holder = parent.AddChild("Label", position);
    AddWorldCanvas(holder, pixels, 48, sorting::kDefault, 20);
    return kit::Outlined(kit::Label(holder, term, fontSize));
}

/// A lamp that glows by the portal's light value: 1 lit, 0 neutral, -1 dimmed.
Animator& AddPortalLight(GameObject& portal, SpriteRenderer& glow, SpriteRenderer& frame) {
    const Color lit = Color::Hex(0xfff3b0), neutral = Color::Hex(0xffffff, 0.0f), dim = Color::Hex(0x33263f, 0.45f);
    Animator& light = AddAnimator(portal);
    light.Clip("Neutral", 0.2f)
        .KeepPose()
        .Tint(glow, {{0, neutral}})
        .Tint(frame, {{0.2f, colors::kWhite}})
        .To("Lit", {when::Equal("LightValue", 1)})
        .To("Dim", {when::Equal("LightValue", -1)});
    light.Clip("Lit", 0.5f)
        .Loop()
        .Tint(glow, {{0, lit}, {0.25f, lit.WithAlpha(0.55f)}, {0.5f, lit}})
        .Tint(frame, {{0, colors::kWhite}})
        .To("Neutral", {when::Equal("LightValue", 0)})
        .To("Dim", {when::Equal("LightValue", -1)});
    light.Clip("Dim", 0.2f)
        .KeepPose()
        .Tint(glow, {{0.2f, dim}})
        .Tint(frame, {{0.2f, Color::Hex(0x9a8ea6)}})
        .To("Neutral", {when::Equal("LightValue", 0)})
        .To("Lit", {when::Equal("LightValue", 1)});
    return light;
}

void AddArrows(GameObject& root, float y) {
    for (int i = 0; i < kArrowsPerPortal; ++i) {
        const float x = (static_cast<float>(i) - (kArrowsPerPortal - 1) / 2.0f) * kArrowPitch;
        GameObject& holder = root.AddChild(fmt::format("Arrow{}", i), {x, y});
        auto& arrow = holder.AddComponent<VoteArrow>();
        SpriteRenderer& lights = AddSprite(holder, "hub/treehouse#arrow_lights", {}, sorting::kDefault, 3);
        SpriteRenderer& shape = AddSprite(holder, "hub/treehouse#arrow", {}, sorting::kDefault, 4);
        arrow.arrowSr = shape;
        arrow.darkLightsSr = lights;
        arrow.animator = AddAnimator(holder)
                             .Clip("Off", 0.15f)
                             .KeepPose()
                             .Scale({{0.15f, 0.55f}})
                             .Alpha(shape, {{0.15f, 0.0f}})
                             .To("On", {when::On("Enabled")})
                             .Clip("On", 0.3f)
                             .KeepPose()
                             .Scale({{0, 0.55f}, {0.15f, 1.15f}, {0.3f, 1}}, Ease::Out)
                             .Alpha(shape, {{0.1f, 1.0f}})
                             .To("Off", {when::Off("Enabled")});
        // The light strip blinks while the vote is open, and stays on for the arrow that the lights rest on.
        GameObject& strip = lights.SceneObject();
        arrow.lightAnimator = AddAnimator(strip)
                                  .Clip("Dark", 0.1f)
                                  .KeepPose()
                                  .Alpha(lights, {{0.1f, 0.0f}})
                                  .To("Solid", {when::Equal("LightState", 1)})
                                  .To("Flash", {when::Equal("LightState", 2)})
                                  .Clip("Solid", 0.1f)
                                  .KeepPose()
                                  .Alpha(lights, {{0.1f, 1.0f}})
                                  .To("Dark", {when::Equal("LightState", 0)})
                                  .To("Flash", {when::Equal("LightState", 2)})
                                  .Clip("Flash", 0.4f)
                                  .Loop()
                                  .Alpha(lights, {{0, 1.0f}, {0.2f, 0.3f}, {0.4f, 1.0f}})
                                  .To("Dark", {when::Equal("LightState", 0)})
                                  .To("Solid", {when::Equal("LightState", 1)});
    }
}

/// The door, its frame, light, arrows and marks; the button lies in front at floor height.
template <class Portal>
Portal& BuildPortal(GameObject& parent, const std::string& name, Vec2 position, const char* picture) {
    GameObject& root = parent.AddChild(name, position);
    auto& portal = root.AddComponent<Portal>();
    root.SetLayer(layers::kDefault);

    SpriteRenderer& glow = AddSprite(root, "hub/treehouse#portal_glow", {0, 2.2f}, sorting::kBackground1, 0);
    SpriteRenderer& frame = AddSprite(root, "hub/treehouse#portal_frame", {0, 2.1f}, sorting::kBackground1, 2);
    if (picture) AddSprite(root, picture, {0, 2.0f}, sorting::kBackground1, 1);
    portal.highLightCountDown = AddPortalLight(root, glow, frame);
    portal.lockedOutAnimator =
        AddAnimator(AddSprite(root, "hub/treehouse#padlock", {0, 2.0f}, sorting::kBackground1, 5).SceneObject())
            .Clip("Open", 0.1f)
            .KeepPose()
            .Scale({{0.1f, 0.0f}})
            .To("Shut", {when::On("LockedOut")})
            .Clip("Shut", 0.25f)
            .KeepPose()
            .Scale({{0, 0.0f}, {0.18f, 1.2f}, {0.25f, 1}})
            .To("Open", {when::Off("LockedOut")});

    GameObject& button = root.AddChild("VoteButton", {0, 0.05f});
    AddSprite(button, "hub/treehouse#vote_button", {}, sorting::kDefault, 1);
    portal.voteButton = button;
    // The origin sits below a standing voter's feet; the area reaches over a jump's height.
    AddBoxTrigger(root, {1.5f, 1.6f}, {0, 0.9f});

    GameObject& area = root.AddChild("Frame Area", {0, 2.3f});
    area.SetLayer(layers::kIntangible);
    portal.area = AddBoxTrigger(area, {7, 6});

    // Over the door's title.
    AddArrows(root, 5.0f);

    // On the arch's shoulder, below the title, whose words it would cover above.
    GameObject& mark = root.AddChild("Unlock", {1.3f, 2.8f});
    AddSprite(mark, "hub/treehouse#unlock_mark", {}, sorting::kDefault, 6);
    AddAnimator(mark)
        .Clip("Bob", 0.9f)
        .Loop()
        .Y({{0, 2.8f}, {0.45f, 3.0f}, {0.9f, 2.8f}}, Ease::InOut)
        .Rotation({{0, -6}, {0.45f, 6}, {0.9f, -6}}, Ease::InOut);
    portal.exclamationPoint = mark;
    return portal;
}

}  // namespace

LevelPortal& AddLevelPortal(GameObject& parent, const char* name, LevelName level, Vec2 position) {
    const std::string picture = fmt::format("hub/treehouse#level_{}", static_cast<int>(level));
    LevelPortal& portal = BuildPortal<LevelPortal>(parent, name, position, picture.c_str());
    portal.destination = level;
    portal.portalID = PortalOf(level);
    portal.soundFxHint = FactsOf(level) ? FactsOf(level)->doorHover : "UI_Hover_Level_Rooftops";
    portal.levelMusicString = GameState::GetLevelMusString(level);
    // The vote button's own object keeps the name that the placeholder's placement looks for.
    portal.voteButton->SetName(std::string("VoteButton_") + name);
    // Above the knob on the arch's top, which would part the words.
    WorldTerm(portal.SceneObject(), GameState::GetLevelLocalizationTerm(level).c_str(), {0, 4.2f}, {170, 34}, 26);
    return portal;
}

CustomLevelPortal& AddCustomPortal(GameObject& parent, int slot, Vec2 position) {
    auto& portal = BuildPortal<CustomLevelPortal>(parent, fmt::format("Custom Portal {}", slot), position,
                                                  "hub/treehouse#custom_slot");
    portal.portalID = static_cast<PortalID>(static_cast<int>(PortalID::CUSTOMA) + slot);
    // Above the knob on the arch's top, which would part the words. A long name takes a second line upwards, then
    // shrinks only to a size still read from the couch, and past that is cut: narrower than the doors' spacing, it
    // stands clear of a neighbour's name or notice.
    Text& name =
        WorldLabel(portal.SceneObject(), "Name", {0, 3.95f + kNameBox.y / 2 / kWorldLabelPixels}, kNameBox, 22);
    name.alignment = align::kBottom;
    name.minFontSize = 19;
    name.ellipsis = true;
    portal.levelName = name;
    // The code, or the maker of a shared level, stands on a plate on the deck's face below the door: inside the arch
    // it would lie over the level's picture and the animal at the door.
    constexpr Vec2 kPlaque{0, -0.44f};
    SpriteRenderer& plaque =
        AddSprite(portal.SceneObject(), "hub/treehouse#door_plaque", kPlaque, sorting::kDefault, 2);
    plaque.drawMode = SpriteRenderer::DrawMode::Sliced;
    // A maker's name takes a line of its own below the word, on a plate as wide as lies between two doors: a name
    // of twenty characters, the longest that a nickname may be, then stands whole in a legible size.
    constexpr Vec2 kAuthorPlaque{0, -0.62f};  // lower, so that the taller plate keeps clear of the door
    portal.codePlaqueSize = {2.7f, 0.6f};
    portal.authorPlaqueSize = {3.45f, 1.0f};
    portal.codePlaquePlace = kPlaque;
    portal.authorPlaquePlace = kAuthorPlaque;
    plaque.size = portal.codePlaqueSize;
    plaque.SetEnabled(false);
    portal.plaque = plaque;
    GameObject& codeLine = portal.SceneObject().AddChild("Code", kPlaque);
    AddWorldCanvas(codeLine, {124, 24}, 48, sorting::kDefault, 20);
    portal.levelCode = kit::Value(codeLine, "Text", 18);
    // A shared level names its maker where a code would stand: a word of the language, then the name.
    // Its lines keep a margin inside the plate's rim, which is 3.45 units of 48 pixels.
    GameObject& author = portal.SceneObject().AddChild("Author", kAuthorPlaque);
    AddWorldCanvas(author, {146, 42}, 48, sorting::kDefault, 20);
    GameObject& lines = AddRect(author, "Lines", Placement::Sized(146, 42));
    AddColumn(lines, 0, align::kCenter);
    AddSizeToFit(lines, true, true);
    Text& by = kit::Label(lines, "Snapshot/By", 14, Placement::Sized(40, 16));
    AddSizeToFit(by.SceneObject(), true, false);
    // A name longer than the plate still is not cut: both lines shrink until they fit.
    UGCNameTag& tag = AddNameTag(lines, 18, 400);
    author.AddComponent<ContentScaler>().contentRect = UiRect::Of(lines);
    tag.isClickable = false;
    tag.SceneObject().SetActive(false);
    lines.SetActive(false);
    portal.authorLines = lines;
    portal.authorNameTag = tag;
    // Empty, the door shows its letter large; filled, the letter moves onto the knob, clear of the picture.
    GameObject& letter = portal.SceneObject().AddChild("Letter", {0, 2.1f});
    portal.letterPlace = letter;
    portal.slotLetter = WorldLabel(letter, "Slot", {0, 0}, {60, 50}, 40);
    portal.slotLetter->text = std::string(1, static_cast<char>('A' + slot));
    portal.slotLetter->color = portal.slotLetterColorDisabled;
    SpriteRenderer& badge =
        AddSprite(portal.SceneObject(), "hub/treehouse#letter_badge", {0, 3.77f}, sorting::kDefault, 19);
    badge.SetEnabled(false);
    portal.letterBadge = badge;
    portal.levelImage = AddSprite(portal.SceneObject(), "hub/treehouse#level_0", {0, 2.0f}, sorting::kBackground1, 1);
    portal.levelImage->SetEnabled(false);
    // The level's own picture hangs in the door's arch, framed, over the picture of the level it was built on.
    GameObject& picture = portal.SceneObject().AddChild("Thumbnail", {0, 2.45f});
    AddWorldCanvas(picture, {104, 76}, 48, sorting::kBackground1, 3);
    Image& thumbnail = AddImage(picture, "Picture", Sprite(), Placement::Fill({4, 4, 4, 4}));
    thumbnail.preserveAspect = true;
    thumbnail.SetEnabled(false);
    portal.thumbnailRawImage = thumbnail;
    GameObject& spinner = portal.SceneObject().AddChild("Loading", {0, 2.0f});
    AddSprite(spinner, "hub/treehouse#spinner", {}, sorting::kDefault, 7);
    AddAnimator(spinner).Clip("Spin", 1).Loop().Rotation({{0, 0}, {1, -360}});
    spinner.SetActive(false);
    portal.spinnyLoadingThing = spinner;
    return portal;
}

PartyModeToggle& AddModeSwitch(GameObject& parent, Vec2 position) {
    GameObject& root = parent.AddChild("Mode Switch", position);
    auto& toggle = root.AddComponent<PartyModeToggle>();
    AddSprite(root, "hub/treehouse#mode_base", {0, -0.1f}, sorting::kDefault, 2);

    // The plate is a picture: it sinks under a load, but nobody trips on it.
    GameObject& plate = root.AddChild("Button", {0, 0.02f});
    auto& button = plate.AddComponent<ButtonSlide>();
    AddSprite(plate, "hub/treehouse#mode_button", {}, sorting::kDefault, 1);
    GameObject& zone = root.AddChild("Counter", {0, 0.75f});
    zone.SetLayer(layers::kDefault);
    AddBoxTrigger(zone, {2.0f, 1.3f});
    button.characterCounter = zone.AddComponent<CharacterCounter>();
    toggle.partyButton = button;

    // High enough that its lamps clear the step beside it.
    GameObject& sign = root.AddChild("Sign", {0, 3.4f});
    // The board takes the colour of the mode that it names.
    auto& board = AddSprite(sign, "hub/treehouse#mode_sign", {}, sorting::kBackground1, 1)
                      .SceneObject()
                      .AddComponent<ModeDependentColor>();
    board.partyModeColor = Color::Hex(0xffd2ec);
    board.creativeModeColor = colors::kWhite;
    board.challengeModeColor = Color::Hex(0xc6e4ff);
    board.freeplayModeColor = Color::Hex(0xe2f6d8);
    board.changeSpeedMultiplier = 1.5f;
    // Two lines over the board, large enough to read from where the hub's camera stands, and short of the handicaps'
    // board beside, so that a view can end between the two.
    constexpr Vec2 kHintPlace{0, 1.3f}, kHintPixels{240, 84};
    constexpr float kHintSize = 34;
    Text& hint = WorldTerm(sign, "InLobby/Mode/HowToSwitch", kHintPlace, kHintPixels, kHintSize);
    hint.bestFit = true;
    hint.minFontSize = 18;
    button.switchHint = hint.SceneObject();
    // The flip scales the words' holder: the canvas inside keeps its own scale, which maps its pixels to the world.
    GameObject& words = sign.AddChild("Words", {0, 0.05f});
    GameObject& face = words.AddChild("Face");
    AddWorldCanvas(face, {150, 40}, 48, sorting::kBackground1, 20);
    auto& changer = words.AddComponent<TextChanger>();
    changer.textBox = kit::Value(face, "Mode", 30);
    toggle.textChanger = changer;
    toggle.textFlipper = AddAnimator(words)
                             .Clip("Still")
                             .To("Flip", {when::Trigger("Flip")})
                             .Clip("Flip", 0.4f)
                             .ScaleY({{0, 1}, {0.2f, 0}, {0.4f, 1}}, Ease::InOut)
                             .Event(0.2f, changer, &TextChanger::ChangeToNextString)
                             .Then("Still");
    button.lockoutButtonSign =
        AddAnimator(AddSprite(sign, "hub/treehouse#padlock", {1.7f, 0}, sorting::kBackground1, 3).SceneObject())
            .Clip("Open", 0.1f)
            .KeepPose()
            .Scale({{0.1f, 0.0f}})
            .To("Shut", {when::On("LockedOut")})
            .Clip("Shut", 0.2f)
            .KeepPose()
            .Scale({{0, 0.0f}, {0.2f, 0.7f}})
            .To("Open", {when::Off("LockedOut")});
    // In the hint's place while the switch is locked.
    Text& reason = WorldTerm(sign, "InLobby/ModeLock/Owner", kHintPlace, kHintPixels, kHintSize);
    reason.bestFit = true;
    reason.minFontSize = 18;
    reason.SceneObject().SetName("Lock Reason");
    button.lockReason = reason.SceneObject().GetComponent<Localize>();
    reason.SceneObject().SetActive(false);

    // Two lamps, one for each mode that the button offers.
    const std::array<std::pair<GameMode, float>, 2> lamps{{{GameMode::PARTY, -0.6f}, {GameMode::CREATIVE, 0.6f}}};
    for (const auto& [mode, x] : lamps) {
        GameObject& lamp = sign.AddChild(mode == GameMode::PARTY ? "Party Lamp" : "Creative Lamp", {x, -0.75f});
        auto& indicator = lamp.AddComponent<GameModeIndicator>();
        indicator.gameModeToIndicate = mode;
        indicator.sprite = AddSprite(lamp, "hub/treehouse#lamp", {}, sorting::kBackground1, 2);
        indicator.onColor = mode == GameMode::PARTY ? Color::Hex(0xff9e3d) : Color::Hex(0x49d6c2);
        indicator.offColor = Color::Hex(0x6b5a78);
    }
    return toggle;
}

HandicapBoard& AddHandicapPads(GameObject& parent, Vec2 position) {
    GameObject& root = parent.AddChild("Handicap", position);
    root.SetLayer(layers::kDefault);
    auto& pads = root.AddComponent<HandicapBoard>();
    const std::array<std::pair<const char*, float>, 3> kinds{{{"minus", -1.7f}, {"reset", 0}, {"plus", 1.7f}}};
    for (const auto& [kind, x] : kinds) {
        GameObject& pad = root.AddChild(fmt::format("Pad {}", kind), {x, 0});
        SpriteRenderer& art =
            AddSprite(pad, fmt::format("hub/treehouse#pad_{}", kind), {0, 0.1f}, sorting::kDefault, 1);
        const Ref<Animator> press = AddAnimator(art.SceneObject())
                                        .Clip("Idle")
                                        .To("Press", {when::Trigger("press")})
                                        .Clip("Press", 0.3f)
                                        .Squash({{0, 1}, {0.08f, 0.6f}, {0.3f, 1}}, Ease::Out)
                                        .Then("Idle");
        Collider& zone = AddBoxTrigger(root, {1.3f, 0.7f}, {x, 0.45f});
        if (std::string_view(kind) == "minus") {
            pads.reduce = zone;
            pads.reduceAnim = press;
        } else if (std::string_view(kind) == "plus") {
            pads.add = zone;
            pads.addAnim = press;
        } else {
            pads.reset = zone;
            pads.resetAnim = press;
        }
    }

    GameObject& board = root.AddChild("Board", {0, 4.1f});
    AddSprite(board, "hub/treehouse#board", {}, sorting::kBackground1, 1);
    WorldTerm(board, "InLobby/Handicap/Title", {0, 1.45f}, {220, 34}, 26);
    constexpr int kSlots = 5;
    constexpr float kFirstLine = 0.85f, kLinePitch = 0.52f;
    for (int slot = 0; slot < kSlots; ++slot) {
        pads.handicapLineSlots.push_back(
            board.AddChild(fmt::format("Slot {}", slot), {0, kFirstLine - kLinePitch * static_cast<float>(slot)}));
    }
    // Where the last two lines would stand, which only a full house fills.
    GameObject& hint = board.AddChild("Pads Hint", {0, kFirstLine - kLinePitch * (kSlots - 1.5f)});
    AddWorldCanvas(hint, {200, 44}, 48, sorting::kBackground1, 21);
    Text& how = kit::Paragraph(kit::Label(hint, "InLobby/Handicap/Pads", 18));
    how.color = kit::kMuted;
    pads.padsHint = hint;
    pads.handicapLineTemplate = Template("HandicapLine", [](GameObject& line) {
        auto& component = line.AddComponent<HandicapLine>();
        GameObject& name = line.AddChild("Animal", {-1.25f, 0});
        AddWorldCanvas(name, {100, 24}, 48, sorting::kBackground1, 21);
        component.animalName = kit::Value(name, "Name", 18);
        // Clear of the full bar's end, and inside the board's rim.
        GameObject& number = line.AddChild("Percent", {1.9f, 0});
        AddWorldCanvas(number, {60, 24}, 48, sorting::kBackground1, 21);
        component.handicapNumber = kit::Value(number, "Number", 18);
        GameObject& bar = line.AddChild("Bar", {-0.35f, 0});
        AddSprite(bar, "hub/treehouse#bar", {0.75f, 0}, sorting::kBackground1, 20);
        component.scorelineStretcher = bar;
    });
    return pads;
}

TreehouseGrow& AddTree(GameObject& parent, Vec2 position, int stages) {
    GameObject& root = parent.AddChild("Tree", position);
    auto& tree = root.AddComponent<TreehouseGrow>();
    AddSprite(root, "hub/treehouse#trunk", {0, 0}, sorting::kMainBackground, 1);
    // Leaves fill the crown in a spiral, so that each stage adds somewhere new.
    for (int stage = 0; stage < stages; ++stage) {
        const float turn = static_cast<float>(stage) * 2.4f;
        const float reach = 1.5f + 0.35f * static_cast<float>(stage);
        const Vec2 at{std::cos(turn) * reach * 1.3f, 11.5f + std::sin(turn) * reach * 0.55f};
        // What hangs from a stage shows with it: its leaves, and the door of the level that grew it.
        GameObject& holder = root.AddChild(fmt::format("Stage {}", stage));
        tree.enableBelow.push_back(holder);
        GameObject& clump = holder.AddChild("Leaves", at);
        AddSprite(clump, stage % 3 == 2 ? "hub/treehouse#leaves_light" : "hub/treehouse#leaves", {},
                  sorting::kMainBackground, 2 + stage % 3);
        AddAnimator(clump)
            .Clip("Sway", 3.0f + 0.2f * static_cast<float>(stage % 4))
            .Loop()
            .Rotation({{0, -2}, {1.5f, 2}, {3.0f, -2}}, Ease::InOut);
        GameObject& bud = root.AddChild(fmt::format("Bud {}", stage), at + Vec2{0.4f, 0.5f});
        AddSprite(bud, "hub/treehouse#bud", {}, sorting::kMainBackground, 6);
        AddAnimator(bud).Clip("Pop", 0.5f).Scale({{0, 0}, {0.3f, 1.3f}, {0.5f, 1}}, Ease::Out);
        tree.enableExact.push_back(bud);
    }
    return tree;
}

LevelUnlockCounter& AddLevelCounter(GameObject& parent, Vec2 position) {
    GameObject& root = parent.AddChild("Level Counter", position);
    auto& counter = root.AddComponent<LevelUnlockCounter>();
    AddSprite(root, "hub/treehouse#counter", {}, sorting::kBackground1, 1);
    counter.levelUnlockSign = WorldLabel(root, "Count", {0.25f, 0}, {80, 40}, 30);
    WorldTerm(root, "InLobby/Counter/Caption", {0, -0.9f}, {180, 34}, 24);
    Text& hint = WorldLabel(root, "Next Level", {0, -2.45f}, {212, 100}, 25);
    hint.wrap = true;
    hint.bestFit = true;
    hint.minFontSize = 21;
    counter.nextLevelHint = hint;
    return counter;
}

void AddSign(GameObject& parent, const char* term, Vec2 position, Vec2 size, const char* onlineTerm) {
    GameObject& sign = parent.AddChild("Sign", position);
    sign.AddComponent<NewcomerSign>().face = sign.AddChild("Face");
    GameObject& root = *sign.FindChild("Face");
    AddSprite(root, "hub/treehouse#post", {0, -position.y * 0.5f}, sorting::kBackground1, 0);
    SpriteRenderer& board = AddSprite(root, "hub/treehouse#sign_board", {}, sorting::kBackground1, 1);
    board.drawMode = SpriteRenderer::DrawMode::Sliced;
    board.size = size;
    GameObject& words = root.AddChild("Words");
    // Clear of the board's rim on every side: the Chinese font's lines stand taller than the Latin one's.
    AddWorldCanvas(words, (size - Vec2{0.5f, 0.55f}) * 48.0f, 48, sorting::kBackground1, 20);
    Text& text = kit::Label(words, term, 30);
    text.alignment = align::kCenter;
    // Translations run longer or shorter: the board stays as it is, and the text fits it.
    text.bestFit = true;
    text.minFontSize = 16;
    if (!onlineTerm) return;
    auto& kind = text.SceneObject().AddComponent<LobbyKindTerm>();
    kind.localTerm = term;
    kind.onlineTerm = onlineTerm;
    kind.localize = text.SceneObject().GetComponent<Localize>();
}

void AddRuleLectern(GameObject& parent, Vec2 position) {
    GameObject& root = parent.AddChild("Rule Book", position);
    root.SetLayer(layers::kDefault);
    auto& prop = root.AddComponent<GameRuleProp>();
    // The book opens at its rules sheet, which leads on to the tablet's rules and to the items.
    prop.targetPage = PageTypes::RulePage;
    prop.hintTerm = "InLobby/Lectern/HowToUse";
    prop.spriteRenderer = AddSprite(root, "hub/treehouse#lectern", {0, 0.75f}, sorting::kBackground1, 1);
    AddBoxTrigger(root, {1.6f, 1.6f}, {0, 0.8f});
}

void AddCredits(GameObject& parent, Vec2 position, float rollX, LevelSelectController& hub) {
    constexpr float kWakeHeight = 4.2f, kFadeHeight = 19.5f, kPitch = 2.7f, kSpeed = 1.1f;
    // The marks are heights in the hub; the roll's parts lie relative to the button.
    const float kRollX = rollX - position.x, kWake = kWakeHeight - position.y, kFade = kFadeHeight - position.y;
    constexpr std::array kLines{"Credits/Title", "Credits/Tagline", "Credits/Design",
                                "Credits/Art",   "Credits/Sound",   "Credits/Engine",
                                "Credits/Team",  "Credits/Testers", "",
                                "Credits/Thanks"};
    GameObject& root = parent.AddChild("Credits", position);
    root.SetLayer(layers::kDefault);
    auto& button = root.AddComponent<CreditButton>();
    button.soundEventName = "UI_Lobby_Credits";
    GameObject& plate = root.AddChild("Plate");
    SpriteRenderer& art = AddSprite(plate, "hub/treehouse#credit_button", {0, 0.12f}, sorting::kDefault, 1);
    button.buttonAnimator = AddAnimator(art.SceneObject())
                                .Clip("Up", 0.15f)
                                .KeepPose()
                                .ScaleY({{0.15f, 1}}, Ease::Out)
                                .To("Down", {when::On("ButtonPressed")})
                                .Clip("Down", 0.15f)
                                .KeepPose()
                                .ScaleY({{0, 1}, {0.08f, 0.55f}, {0.15f, 0.7f}}, Ease::Out)
                                .To("Up", {when::Off("ButtonPressed")});
    AddBoxTrigger(root, {1.2f, 0.8f}, {0, 0.45f});

    GameObject& roll = root.AddChild("Roll", {kRollX, kWake - 0.4f});
    auto& mover = roll.AddComponent<CreditMover>();
    mover.levelSelectController = hub;
    mover.bottom = root.AddChild("Wake", {kRollX, kWake});
    mover.top = root.AddChild("Fade", {kRollX, kFade});
    GameObject& frame = root.AddChild("Credits View", {kRollX, (kWake + kFade) / 2});
    frame.SetLayer(layers::kIntangible);
    mover.cameraFrame = AddBoxTrigger(frame, {6, kFade - kWake + 2});
    const float span = kFade - kWake + kPitch * static_cast<float>(kLines.size()) + 1;
    const float seconds = span / kSpeed;
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        GameObject& line = roll.AddChild(fmt::format("Line {}", i), {0, -kPitch * static_cast<float>(i)});
        line.SetLayer(layers::kFixed);
        SetCollisionTag(line, Tag::Solid);
        // Each line is out of sight and out of the way until the roll wakes it.
        if (*kLines[i] == 0) {
            AddSprite(line, "hub/treehouse#credit_heart", {0, 0.3f}, sorting::kDefault, 12).SetEnabled(false);
            line.AddComponent<BoxCollider>(Vec2{1.0f, 0.5f}, Vec2{0, 0.05f}).SetEnabled(false);
            continue;
        }
        // With the play, not behind it: the roll is something to read and to ride.
        SpriteRenderer& plank = AddSprite(line, "hub/treehouse#credit_plank", {}, sorting::kDefault, 12);
        plank.drawMode = SpriteRenderer::DrawMode::Sliced;
        plank.size = {5.2f, 0.8f};
        plank.SetEnabled(false);
        line.AddComponent<BoxCollider>(Vec2{5.1f, 0.6f}, Vec2{0, -0.02f}).SetEnabled(false);
        GameObject& words = line.AddChild("Words", {0, 0.02f});
        AddWorldCanvas(words, {236, 34}, 48, sorting::kDefault, 13);
        Text& text = kit::Label(words, kLines[i], i == 0 ? 30.0f : 22.0f);
        text.bestFit = true;
        text.SetEnabled(false);
    }
    mover.animator = AddAnimator(roll)
                         .Clip("Waiting")
                         .To("Rolling", {when::Trigger("StartCredits")})
                         .Clip("Rolling", seconds)
                         .Y({{0, kWake - 0.4f}, {seconds, kWake - 0.4f + span}})
                         .Event(0, mover, &CreditMover::CreditCameraBounds)
                         .Event(seconds - 2, mover, &CreditMover::ReturnToRegularCameraBounds)
                         .Event(seconds, mover, &CreditMover::MovementDone)
                         .Then("Waiting")
                         .GetAnimator();
    button.creditMover = mover;
    // The lines keep out of sight until a moment after the hub has started.
    roll.SetActive(false);
    auto& enabler = root.AddComponent<CreditEnabler>();
    enabler.creditsAnimator = roll;
}

/// The light that falls from the disco ball to the deck `drop` below it: a narrow beam and a broad glow, which follow
/// the ball down as it drops, and come and go with it.
struct BallLight {
    ShapeRenderer& beam;
    ShapeRenderer& glow;
};

BallLight AddBallLight(GameObject& root, GameObject& ball, float drop) {
    GameObject& holder = root.AddChild("Ball Light");
    auto& control = holder.AddComponent<LightGradientControl>();
    control.lightGradientTint = Color::Hex(0xffc4ea, 0.32f);
    control.gradientTop = ball;
    control.gradientBottom = root.AddChild("Deck Mark", {0, -drop});
    const auto wash = [&](const char* name, float source, float width, SortingLayer layer,
                          int order) -> SpriteLitMaterial& {
        GameObject& object = holder.AddChild(name);
        auto& material = object.AddComponent<SpriteLitMaterial>();
        material.source = source;
        material.width = width;
        material.wash =
            AddShape(object, {{-1, -1}, {1, -1}, {1, 0}, {-1, 0}}, colors::kWhite.WithAlpha(0), layer, order);
        material.wash->materialColor.a = 0;
        return material;
    };
    SpriteLitMaterial& beam = wash("Beam", 0.5f, 5, sorting::kBackground1, 7);
    SpriteLitMaterial& glow = wash("Glow", 1.2f, 12, sorting::kHaze, 0);
    control.spriteLitmaterial = beam;
    control.spriteLitmaterialHSV = glow;
    return {*beam.wash, *glow.wash};
}

/// A key track for a wash's strength, which the scene's own colours leave alone.
AnimationClip& WashAlpha(AnimationClip& clip, ShapeRenderer& wash, AnimationClip::Keys keys) {
    const Ref<ShapeRenderer> shape = wash;
    return clip.Float(
        wash, "WashAlpha", [shape] { return shape ? shape->materialColor.a : 0.0f; },
        [shape](float alpha) {
            if (shape) shape->materialColor.a = alpha;
        },
        std::move(keys));
}

Animator& AddDiscoBall(GameObject& parent, Vec2 position, float deck) {
    GameObject& root = parent.AddChild("Disco Ball", position);
    GameObject& ball = root.AddChild("Ball");
    SpriteRenderer& art = AddSprite(ball, "hub/treehouse#disco_ball", {}, sorting::kBackground1, 8);
    const BallLight light = AddBallLight(root, ball, position.y - deck);
    AnimationClip& away =
        AddAnimator(ball).Clip("Away", 0.3f).KeepPose().Y({{0.3f, 2.5f}}, Ease::In).Alpha(art, {{0.3f, 0.0f}});
    WashAlpha(away, light.beam, {{0.3f, 0}});
    WashAlpha(away, light.glow, {{0.3f, 0}});
    AnimationClip& drop = away.To("Drop", {when::On("Deploy")})
                              .Clip("Drop", 0.6f)
                              .Y({{0, 2.5f}, {0.45f, -0.15f}, {0.6f, 0}}, Ease::Out)
                              .Alpha(art, {{0, 0.0f}, {0.15f, 1.0f}});
    WashAlpha(drop, light.beam, {{0, 0}, {0.6f, 1}});
    WashAlpha(drop, light.glow, {{0, 0}, {0.6f, 1}});
    AnimationClip& spin = drop.Then("Spin").Clip("Spin", 1.6f);
    WashAlpha(spin, light.beam, {{0, 1}, {0.8f, 0.75f}, {1.6f, 1}});
    WashAlpha(spin, light.glow, {{0, 1}});
    return spin.Loop()
        .Rotation({{0, -5}, {0.8f, 5}, {1.6f, -5}}, Ease::InOut)
        .Tint(art, {{0, colors::kWhite},
                    {0.4f, Color::Hex(0xffd6f0)},
                    {0.8f, Color::Hex(0xd6f4ff)},
                    {1.2f, Color::Hex(0xfff1c2)},
                    {1.6f, colors::kWhite}})
        .To("Away", {when::Off("Deploy")})
        .GetAnimator();
}

void AddFlashArrow(GameObject& parent, Vec2 position, float offset, Color tint) {
    GameObject& root = parent.AddChild("Flash Arrow", position);
    auto& flash = root.AddComponent<FlashOffsetSpeed>();
    flash.offset = offset;
    flash.speed = 0.7f;
    SpriteRenderer& art = AddSprite(root, "hub/treehouse#flash_arrow", {}, sorting::kBackground1, 9);
    art.color = tint;
    flash.animator = AddAnimator(root)
                         .Clip("Off", 0.2f)
                         .KeepPose()
                         .Alpha(art, {{0.2f, 0.0f}})
                         .To("Flash", {when::On("Show")})
                         .Clip("Flash", 1)
                         .Loop()
                         .SpeedFrom("Speed")
                         .OffsetFrom("Offset")
                         .Alpha(art, {{0, 1.0f}, {0.45f, 1.0f}, {0.5f, 0.15f}, {1, 0.15f}})
                         .Y({{0, position.y}, {0.45f, position.y - 0.3f}, {0.5f, position.y}})
                         .To("Off", {when::Off("Show")});
}

}  // namespace tarnwick
