"""What every level must stand up to in a party match, checked the same way in each: meteors and lava, an outfit box,
and a saved level that comes back with all its pieces.

    saved, built = doomsday_round(self, match, spots, route, winner, (left, right), saver=match.device)
    comes_back(self, match, "WindMill", saved, built)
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


def outfit_box(scenario, device, area):
    """An outfit box hangs at the level's next spot, shown and within the level's `area` (x from, x to). `unlock-pop`
    pops it later."""
    device.send("unlock-box", "outfit", 0, "Winner")
    device.step(30)
    boxes = device.shown("UnLockBox")
    scenario.assertEqual(len(boxes), 1, "the outfit box hangs in sight")
    x = boxes[0]["world"][0]
    scenario.assertTrue(area[0] <= x <= area[1], f"the box hangs at {x}, outside the level")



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


def doomsday_round(scenario, match, spots, route, winner, area, saver=None, box=None):
    """A round under the rule doomsday: the bots put their pieces at `spots`, and the winner runs the `route` to the
    flag before the meteors and the lava come for those who wait at the start. With a `box` device, an outfit box
    hangs while they build and pops once the winner is home. Answers the level that `saver` saved while it was built,
    and its layout."""
    match.wait_for_phase("PLACE", seconds=90)
    for bot in match.bots:
        bot.pick()
    for bot, spot in zip(match.bots, spots):
        bot.place(spot)
    match.run(1)
    if box:
        outfit_box(scenario, box, area)
    saved = saver.send("match-save", "Doomsday")["path"] if saver else None
    built = layout(match.devices[0])
    match.wait_for_run(seconds=60)
    match.run(1.5)  # the countdown, during which a sprint is not taken up
    winner.hold("sprint")
    winner.run(route, seconds=25)
    scenario.assertTrue(winner.me()["success"], winner.me())
    if box:
        # Its gift drops for the winner, out of the runners' way now.
        box.send("unlock-pop")
    meteors_and_lava(scenario, match, area, seconds=30)
    match.wait_until(lambda: match.state()["scoreboard"], "the end of the round", seconds=60)
    numbers = {bot.number for bot in match.bots} - {winner.number}
    others = [p for p in match.state()["players"] if p["number"] in numbers]
    scenario.assertFalse(any(p["success"] for p in others), "only the winner crossed")
    return saved, built


def turn(match, is_theirs, what):
    """The one bot whose turn it is, at one keyboard."""

    def whose():
        players = [p for p in match.state()["players"] if is_theirs(p)]
        return match.bots[players[0]["number"] - 1] if len(players) == 1 else None

    return match.wait_until(whose, what)
