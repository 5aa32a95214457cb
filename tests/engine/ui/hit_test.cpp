/*
 * Checks which objects lie under a screen point and in what order, topmost first. HitsAt turns the
 * hits into their names, each followed by a blank, so a single string comparison covers membership
 * and order, and an empty string means that nothing was hit. The scenes vary sorting, masks,
 * groups, poses and canvas modes.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/ui.h"
#include "ui_fixture.h"

namespace tarnwick {
namespace {

using UiHits = UiTest;

std::string HitsAt(Vec2 point) {
    std::vector<Ref<GameObject>> hits;
    Ui::HitTest(point, hits);
    std::string names;
    for (const auto& hit : hits) names += hit->Name() + ' ';
    return names;
}

TEST_F(UiHits, ComeInTheReverseOfDrawingOrder) {
    auto& popup = AddTarget(screen, "popup", Placement::Fill()).AddComponent<Canvas>();
    auto& parent = AddTarget(screen, "parent", Placement::Fill());
    AddTarget(parent, "child", Placement::Fill());
    AddImage(screen, "decoration", {});
    AddTarget(screen, "sibling", Placement::Fill());
    AddTarget(AddScreenCanvas(GameObject::Create("Behind"), -1).SceneObject(), "behind", Placement::Fill());
    // The popup's canvas does not sort for itself yet, so as the first child it is hit after its
    // siblings; the decoration is no target and is absent.
    EXPECT_EQ(HitsAt({5, 5}), "sibling child parent popup behind ");

    popup.overrideSorting = true;
    popup.sortingOrder = 1;
    parent.SetActive(false);
    EXPECT_EQ(HitsAt({5, 5}), "popup sibling behind ");

    screen.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitsAt({5, 5}), "behind ");
}

TEST_F(UiHits, HonourMasksGroupsAndPoses) {
    auto& window = AddRect(screen, "Window", Box(0, 0, 100, 100));
    window.AddComponent<ClipMask>();
    auto& group = window.AddComponent<CanvasGroup>();
    auto& bar = AddTarget(window, "bar", Placement::Sized(400, 10));
    group.alpha = 0;
    // The bar spans x -150 to 250 and y 45 to 55, so just the first point hits: the second is
    // outside the mask, the third above the bar. Zero opacity does not stop hits.
    EXPECT_EQ(HitsAt({90, 50}) + HitsAt({110, 50}) + HitsAt({50, 90}), "bar ");

    bar.SetLocalRotation(90);
    EXPECT_EQ(HitsAt({50, 90}), "bar ");
    group.takesPointer = false;
    EXPECT_EQ(HitsAt({50, 90}), "");
    group.SetEnabled(false);
    EXPECT_EQ(HitsAt({50, 90}), "bar ");
    bar.SetLocalScale(0.0f);
    EXPECT_EQ(HitsAt({50, 50}), "");
}

TEST_F(UiHits, WorldCanvasesAreSeenThroughTheCameraAndCameraCanvasesStayOnScreen) {
    auto& camera = Spawn<Camera>();
    camera.SceneObject().SetPosition(Vec3(3, 0, -20));
    auto& sign = GameObject::Create("sign");
    sign.SetPosition(Vec2(10, 2));
    AddWorldCanvas(sign, {96, 96});
    AddHitArea(sign);
    auto& hud = AddScreenCanvas(GameObject::Create("Hud"));
    hud.mode = Canvas::Mode::Camera;
    auto& badge = AddTarget(hud.SceneObject(), "badge", Box(0, 0, 50, 50));

    for (const float mirror : {1.0f, -1.0f}) {
        camera.projectionScale.x = mirror;
        Play();
        // The sign's edge lies between 0.9 and 1.1 units from its centre at (10, 2), in the
        // mirrored view too.
        EXPECT_EQ(HitsAt(XY(camera.WorldToScreenPoint({10.9f, 2.9f, 0}))), "sign ");
        EXPECT_EQ(HitsAt(XY(camera.WorldToScreenPoint({11.1f, 2, 0}))), "");
        EXPECT_EQ(HitsAt({40, 40}), "badge ");
        EXPECT_NEAR(Length(XY(camera.WorldToScreenPoint(badge.Position()))), 0, 0.1) << "sprites below it line up";
    }

    AddTarget(screen, "overlay", Placement::Fill());
    hud.sortingOrder = 100;
    // Even order 100 leaves a camera canvas below an overlay one.
    EXPECT_EQ(HitsAt({40, 40}), "overlay badge ");
}

}  // namespace
}  // namespace tarnwick
