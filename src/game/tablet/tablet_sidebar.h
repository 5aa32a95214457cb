#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Image;
class PickCursor;
class Tablet;
class TabletColorScheme;
class TabletSubdialogController;
class UiRect;

/// The tablet's menu. It slides in with the home page of the place: the main menu, the hub or a level.
class TabletSidebar : public Component {
public:
    enum class AnimState { Open, Opening, Closed, Closing };

    Ref<TabletColorScheme> colorScheme;
    /// Built in its closed place; it opens to zero.
    Ref<UiRect> sidebarContainer;
    Ref<TabletSubdialogController> subdialogController;
    Ref<UiRect> mainmenuHomePage;
    Ref<UiRect> treehouseHomePage;
    Ref<UiRect> pauseHomePage;
    std::vector<Ref<GameObject>> hideForClients;
    /// Dims the screen behind the open sidebar and keeps presses off it; the empty screen needs no veil.
    Ref<Image> veil;
    Ref<Tablet> tablet;
    Curve openCurve = {{0, 0}, {1, 1}};
    Curve closeCurve = {{0, 0}, {1, 1}};
    float openCloseTime = 0.2f;

    bool IsOpen() const { return currentState == AnimState::Open || currentState == AnimState::Opening; }
    void Open();
    void Close();
    void ResetStyles();
    void OnClickResumeGame(Ref<PickCursor> cursor);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowVeil(float openness);

    AnimState currentState = AnimState::Closed;
    float animTime = 0;
    Vec2 startPos;
};

}  // namespace tarnwick
