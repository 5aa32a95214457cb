/*
 * Builds the wardrobe that stands in the hub and the template of the panel on which outfits are
 * chosen. The two meet through one template name: registration stores the panel's builder under
 * it, and the prop takes its panel from there. The panel consists of a board with two lines of
 * text and one row for each outfit type, all handed to its controller, and board and rows start
 * hidden.
 */
#include "content/hub/wardrobe_prop.h"

#include "content/screens/kit.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/character/outfit_controller.h"
#include "game/character/outfit_manager.h"
#include "game/core/layers.h"
#include "game/hub/outfit_change_prop.h"

namespace tarnwick {
namespace {

constexpr const char* kPanelTemplate = "OutfitPanel";
constexpr float kRowPitch = 0.95f;
constexpr float kRowsRaised = 0.2f;
constexpr float kArrowReach = 1.35f;
// The board grows to hold a title above the rows and the way out below them.
constexpr Vec2 kBoardScale{1.1f, 1.5f};
// Indexed by outfit type, so the order must follow the type values, and there must be at least as
// many names as OutfitController::numRows or AddRow reads past the end.
constexpr const char* kRowNames[] = {"InLobby/Wardrobe/Row/Accessory", "InLobby/Wardrobe/Row/Body",
                                     "InLobby/Wardrobe/Row/Head", "InLobby/Wardrobe/Row/Skin"};

/// Bottom to top, in the order of the types, so that up goes to the next type.
OutfitRowController& AddRow(GameObject& panel, int type) {
    // Subtracting 1.5 centres four rows around zero before they are raised. Type 0 lands at 0.95 *
    // -1.5 + 0.2 = -1.225 and type 3 at 1.625. Another number of rows needs another middle.
    GameObject& root =
        panel.AddChild("Row " + std::to_string(type), {0, kRowPitch * (static_cast<float>(type) - 1.5f) + kRowsRaised});
    auto& row = root.AddComponent<OutfitRowController>();
    row.outfitType = static_cast<Outfit::OutfitType>(type);
    // The holder takes the scaling between 0.8 and 1.05, and the picture inside it takes the
    // sideways nudge, so neither animation disturbs the root, which fixes the row's place.
    GameObject& holder = root.AddChild("Holder");
    GameObject& picture = holder.AddChild("Picture");
    row.outfitImage = AddSprite(picture, "hub/wardrobe#nothing", {}, sorting::kUI1, 12);
    row.leftArrow = AddSprite(holder, "book/book#arrow", {-kArrowReach, 0}, sorting::kUI1, 12);
    // One arrow picture serves both sides, mirrored for the left.
    row.leftArrow->flipX = true;
    row.rightArrow = AddSprite(holder, "book/book#arrow", {kArrowReach, 0}, sorting::kUI1, 12);
    for (const auto& arrow : {row.leftArrow, row.rightArrow}) arrow->SceneObject().SetLocalScale(0.6f);

    // Below the picture's foot, clear of a hat's brim: what the row dresses, and how many of its pieces are owned.
    GameObject& amount = holder.AddChild("Amount", {0, -0.55f});
    AddWorldCanvas(amount, {150, 22}, 48, sorting::kUI1, 14);
    // Of the canvas's 150 pixels the name has 0 to 80 and the amount 86 to 150. With the name
    // aligned right and the amount left, they meet at a gap of 6, and a long name shrinks to size
    // 10 at the least.
    Text& name = kit::Label(amount, kRowNames[type], 15, Placement::Fill({0, 0, 70, 0}));
    name.alignment = align::kRight;
    name.color = kit::kMuted;
    name.bestFit = true;
    name.minFontSize = 10;
    row.amountText = kit::Value(amount, "Amount", 15, Placement::Fill({86, 0, 0, 0}));
    row.amountText->alignment = align::kLeft;
    row.amountText->color = kit::kPlum;

    // The chosen row stands out; an arrow's press nudges the picture its way.
    row.animator = AddAnimator(holder)
                       .Clip("Idle", 0.12f)
                       .KeepPose()
                       .Scale({{0.12f, 0.8f}}, Ease::Out)
                       .To("Chosen", {when::On("Selected")})
                       .Clip("Chosen", 0.12f)
                       .KeepPose()
                       .Scale({{0.12f, 1.05f}}, Ease::Out)
                       .To("Idle", {when::Off("Selected")})
                       .To("Left", {when::Trigger("GoLeft")})
                       .To("Right", {when::Trigger("GoRight")})
                       .Clip("Left", 0.16f)
                       .On(picture)
                       .X({{0, -0.25f}, {0.16f, 0}}, Ease::Out)
                       .Then("Chosen")
                       .Clip("Right", 0.16f)
                       .On(picture)
                       .X({{0, 0.25f}, {0.16f, 0}}, Ease::Out)
                       .Then("Chosen");
    return row;
}

// The rows hang from the root beside the board, not under it, because the board's uneven scale
// would stretch them.
void BuildPanel(GameObject& root) {
    auto& panel = root.AddComponent<OutfitController>();
    GameObject& back = root.AddChild("Background");
    AddSprite(back, "hub/wardrobe#panel", {}, sorting::kUI1, 10);
    panel.backgroundSprite = back;
    back.SetActive(false);
    back.SetLocalScale(kBoardScale);
    const auto line = [&](const char* name, const char* term, float y, float size) -> Text& {
        // The lines are children of the stretched board, so their height is divided by its scale:
        // 2.75 becomes about 1.83 here and is 2.75 again on the panel. The inverse scale on the
        // next line likewise keeps the letters undistorted.
        GameObject& holder = back.AddChild(name, {0, y / kBoardScale.y});
        holder.SetLocalScale(Vec2(1, 1) / kBoardScale);
        AddWorldCanvas(holder, {150, size * 3.2f}, 48, sorting::kUI1, 14);
        Text& text = kit::Label(holder, term, size);
        text.color = kit::kPlum;
        text.bestFit = true;
        text.minFontSize = 10;
        return text;
    };
    line("Title", "InLobby/Wardrobe/Title", 2.75f, 24);
    line("Hint", "InLobby/Wardrobe/Hint", -2.8f, 14);
    // Rows are appended in the order of their types, so a row's index in the controller's list
    // equals its outfit type.
    for (int type = 0; type < OutfitController::numRows; ++type) {
        OutfitRowController& row = AddRow(root, type);
        row.Hide();
        panel.outfitRowControllers.emplace_back(row);
    }
    panel.nullSprite = "hub/wardrobe#nothing";
    panel.nullSpriteScale = 1;
}

}  // namespace

void AddWardrobe(GameObject& parent, Vec2 position) {
    GameObject& root = parent.AddChild("Wardrobe", position);
    root.SetLayer(layers::kDefault);
    auto& prop = root.AddComponent<OutfitChangeProp>();
    prop.outfitManager = root.AddComponent<OutfitManager>();
    prop.spriteAvailable = "hub/wardrobe#open";
    prop.spriteUnAvailable = "hub/wardrobe#closed";
    // This reads the closed picture's name from the prop, so the name has to be set first. The
    // wardrobe looks shut until the prop changes it.
    prop.spriteRenderer = AddSprite(root, prop.spriteUnAvailable, {}, sorting::kBackground1, 1);
    prop.outfitControllerPrefab = Templates::Get(kPanelTemplate);
    prop.exitAudioString = "UI_Lobby_Arrow_Selection";
    prop.hintTerm = "InLobby/Wardrobe/HowToUse";
    prop.shutTerm = "InLobby/Wardrobe/Shut";
    prop.panelOffset = {0, 6.2f, 0};
    prop.panelSpacing = 3.6f;
    // Reaches from the floor at the wardrobe's position to 1.6 above it.
    AddBoxTrigger(root, {2.2f, 1.6f}, {0, 0.8f});
}

void RegisterWardrobe() { Templates::Register(kPanelTemplate, BuildPanel); }

}  // namespace tarnwick
