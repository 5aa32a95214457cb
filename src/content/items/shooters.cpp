/*
 * Sets up a one-cell trap that looks along a ray and plays a shooting animation. The builder gives
 * the component two templates, a streak and a loose puck, and two child points that fix where the
 * ray starts and which way it runs. The Shoot clip then calls back into the component for the
 * warning, the sound and the shot, so the steps within one shot are timed here.
 */
#include "content/items/shooters.h"

#include "content/items/piece_builder.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "game/blocks/hockey_shooter.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

void BuildPuckStreak(GameObject& root) {
    // The line goes from thin and faint at its start to four times as wide and nearly opaque at
    // its end.
    auto& streak = root.AddComponent<PuckStreak>();
    auto& line = root.AddComponent<LineRenderer>();
    // The shot itself is what kills.
    line.startColor = Color::Hex(0xe5483f, 0.2f);
    line.endColor = Color::Hex(0xe5483f, 0.9f);
    line.startWidth = 0.05f;
    line.endWidth = 0.2f;
    streak.lineRenderer = line;
}

void BuildPuck(GameObject& root) {
    auto& puck = root.AddComponent<PuckSprite>();
    puck.spriteRenderer = AddSprite(root, "items/hockey#puck", {}, sorting::kEffects);
}

}  // namespace

void BuildHockeyShooter(GameObject& root) {
    // Being static, both templates are made on the first call and shared by each shooter built
    // later.
    static const Template streak("Puck Streak", BuildPuckStreak);
    static const Template puck("Loose Puck", BuildPuck);
    auto& shooter = AddSolidPiece<HockeyShooter>(root, "HockeyShooter", Cells(1, 1), "items/hockey#HockeyShooter");
    MarkAsTrap(shooter, "HockeyShooter", 0.6f);
    shooter.placeableTag = PieceTag::Hazard | PieceTag::ProjectileLauncher;
    shooter.sfxEventName = "Metal";
    shooter.orientation = OrientMode::ROTATE;
    shooter.orientationAlt = OrientMode::FLIPX;
    shooter.puckStreak = streak;
    shooter.puckSprite = puck;
    shooter.interval = 3;
    shooter.puckInteractsLayers = layers::kTerrain | MaskOf(layers::kPlayer, layers::kNonLocalPlayer);
    // Just beyond the cabinet, so that the cast does not start inside it.
    shooter.rayStart = root.AddChild("Muzzle", {0.68f, 0.02f});
    // One unit to the right of the muzzle and level with it (1.68 - 0.68 = 1), so the two points
    // give a flat direction in the piece's own space.
    shooter.rayEnd = root.AddChild("Aim", {1.68f, 0.02f});

    GameObject& impact = root.AddChild("Impact");
    impact.SetLayer(layers::kProjectile);
    SetCollisionTag(impact, Tag::Untagged);
    AddCircleTrigger(impact, 0.3f);
    impact.SetActive(false);
    shooter.impactProjectileTrigger = impact;

    GameObject& stick = AddArt(shooter, "items/hockey#hockey_stick", {0.1f, 0.2f}).SceneObject();
    // The stick draws back to 40 degrees by 0.42 s and whips to -35 at 0.5 s, where
    // ShootProjectile is called, so keep that event on that key. The warning at 0 comes half a
    // second before the shot.
    shooter.anim = AddAnimator(stick)
                       .Clip("Idle")
                       .Clip("Shoot", 0.7f)
                       .FromAny({when::Trigger("Shoot")})
                       .Rotation({{0, 0}, {0.42f, 40}, {0.5f, -35}, {0.7f, 0}}, Ease::InOut)
                       .Event(0, shooter, &HockeyShooter::WarningSound)
                       .Event(0.46f, shooter, &HockeyShooter::ShootingSound)
                       .Event(0.5f, shooter, &HockeyShooter::ShootProjectile)
                       .Then("Idle")
                       .Clip("Reset")
                       .FromAny({when::Trigger("Reset")})
                       .Then("Idle");
}

}  // namespace tarnwick
