"""What every level must stand up to in a party match, checked the same way in each: meteors and lava, an outfit box,
and a saved level that comes back with all its pieces.

    meteors_and_lava(match, scenario)   # during a run with the rule doomsday on
"""

from building import pieces
from session import HUB


def meteors(device):
    """Where the meteors are that fall now."""
    return [each["world"] for each in device.find("DoomsdayMeteor") if each["active"]]


def lava_height(device):
    found = [each for each in device.find("DoomsdayLava") if each["active"]]
    return found[0]["world"][1] if found else None


def meteors_and_lava(scenario, match, area, seconds=20):
    """On every machine meteors fall within the level's `area` (x from, x to), and the lava rises."""
    left, right = area
    match.wait_until(lambda: all(lava_height(device) is not None for device in match.devices), "the lava", seconds)
    low = [lava_height(device) for device in match.devices]
    match.wait_until(
        lambda: all(any(left <= x <= right for x, _ in meteors(device)) for device in match.devices),
        "meteors over the level on every machine",
        seconds=seconds,
    )
    match.run(1)
    for device, before in zip(match.devices, low):
        scenario.assertGreater(lava_height(device), before + 0.2, f"the lava rises on {device}")


def outfit_box(scenario, device):
    """An outfit box hangs at the level's next spot, in sight of the builders. `unlock-pop` pops it later."""
    device.send("unlock-box", "outfit", 0, "Winner")
    device.step(30)
    boxes = device.shown("UnLockBox")
    scenario.assertEqual(len(boxes), 1, "the outfit box hangs in sight")
    x, y = boxes[0]["screen"]
    scenario.assertTrue(0 <= x <= 1280 and 0 <= y <= 720, f"the box is on screen at {x}, {y}")



def layout(device):
    """Every piece of the level, placed or its own, by name and place; an unlock box, which has no name, belongs to
    the match."""
    found = pieces(device).values()
    return sorted((piece["name"], tuple(round(c, 2) for c in piece["at"])) for piece in found if piece["name"])


def comes_back(scenario, match, level, saved, built):
    """The host's saved level, chosen in the tree house, builds the level again as it was built."""
    host = match.devices[0]
    if getattr(match, "session", None):
        match.session.wait_until(lambda: all(device.scene == HUB for device in match.devices), "the hub", seconds=40)
        host = match.host
        host.send("match-snapshot", saved)
        match.session.change_scene(level)
    else:
        host.wait_for_scene(HUB, seconds=40)
        host.send("match-snapshot", saved)
        host.send("session-scene", level)
        host.wait_for_scene(level)
    match.wait_for_phase("PLACE", seconds=90)
    match.run(1)
    for device in match.devices:
        scenario.assertEqual(layout(device), built, device)
