#pragma once

#include <array>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/resets.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/blocks/i_pickable.h"
#include "game/core/game_event.h"
#include "game/core/pressable_button.h"

namespace tarnwick {

class Collider;
class Graphic;
class Image;
class InventoryBook;
class SpriteRenderer;
class Text;
class UiRect;

/// A button that the players' pick cursors press. It grows and gets an outline while one is over it.
class PickableButton : public Component, public IPickable, public IGameEventListener, public PressableButton {
public:
    static constexpr int kMaskingLayers = 8;
    /// No button can be hovered.
    static inline bool maskAll = false;

    PickableButton();
    ~PickableButton() override;

    std::vector<Ref<Collider>> pickColliders;
    Ref<Text> buttonText;
    Ref<Image> image;
    Ref<SpriteRenderer> sprite;
    /// What shows the highlight; the graphics on its own object join by themselves.
    std::vector<Ref<Graphic>> outlines;
    /// What grows; its own object unless set.
    Ref<GameObject> scaleTarget;
    /// The texts and images below it show while the button is hovered.
    Ref<GameObject> tipContainer;
    Signal<bool> onShowTip;

    std::string hoverSoundEvent;
    std::string clickSoundEvent;
    bool visible = false;
    bool cantClick = false;
    int maskingLayer = 0;
    Vec3 initialScale{1, 1, 1};
    float hoveredScaleModifier = 1;
    Color outlineHighlight;
    bool outlineHighlightOverride = false;
    Color outlineHighlightOverrideColor;
    float outlineHighlightSizer = 10;
    float outlineHighlightSpeedModifier = 1;
    bool overrideDeactivatedAlphaBool = false;
    float overrideDeactivatedAlphafloat = 0.5f;
    /// The cursor of the latest press.
    Ref<PickCursor> lastCursor;

    /// The book that it lies in, if any, with its pages.
    Ref<InventoryBook> Book() const;

    // A dialog masks what lies under it, and must reset the masks itself: they outlast scenes.

    static void ResetMasks();
    /// An empty list allows all.
    static void AllowOnlyButtons(std::vector<Ref<PickableButton>> buttons);
    static void SetMaskingLayerState(int layer, bool enabled);
    static void ResetMaskingLayerStates() { maskedLayers = {}; }
    bool IsButtonAllowed() const;
    /// False where a scrolling list has clipped it away. The point is in the world.
    bool CursorInsideMaskedArea(Vec2 point) const;
    /// The left and bottom edges are inside, the right and top ones outside.
    static bool IsPointInRect(Vec2 point, const UiRect& rect);

    virtual void SetInitialScale(float scale);
    virtual void SetAlpha(float alpha);
    void ResetScale();
    void SetOutlineColor(Color color);
    /// Shows or hides its graphics and colliders, and leaves `visible` alone.
    void Show(bool show);

    void ShowTip(bool show);
    void ResetTipElements() { RemoveAbsent(tipElements); }

    std::string Name() const override { return SceneObject().Name(); }
    std::string SFXEventName() const override { return hoverSoundEvent; }
    Ref<PickableBlock> ThisPickableBlock() override { return nullptr; }
    std::uint32_t NetIdValue() const override { return 0; }
    SortOrder& SpriteSortOrder() override { return *spriteSortOrder; }
    void OnAccept(Ref<PickCursor> cursor) override;
    void PlayHoverSound() override;
    void Enable(bool on = true) override;
    void Disable() override { Enable(false); }
    void SetTextCanvasOrder(int /*order*/) override {}
    void HandleEvent(GameEvent& /*e*/) override {}

    void ArmButton(bool armed) override { SetEnabled(armed); }
    void ShowButton() override { Enable(true); }
    std::vector<Ref<Collider>>& PressArea() override { return pickColliders; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowGraphics(bool show);

    bool initialized = false;

private:
    static inline std::vector<Ref<PickableButton>> allowedButtons;
    static inline std::array<bool, kMaskingLayers> maskedLayers{};
    static inline const bool forgetsMasks = Resets::Add(Resets::Engine, [] {
        maskAll = false;
        allowedButtons.clear();
        maskedLayers = {};
    });

    std::unique_ptr<SortOrder> spriteSortOrder;
    std::vector<Ref<Graphic>> tipElements;
    Color currentOutlineColor = colors::kClear;
    bool tipShown = false;
};

}  // namespace tarnwick
