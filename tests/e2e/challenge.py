"""Challenges, started without the hub: the players race a level against the clock, and the board follows each run.

    match = LocalChallenge(self)                 # one player, with mouse and keys, on Farm
    match.start_run()                            # a jump from the start line
    match.bots[0].run(FARM_GOAL)
"""

from match import LEVELS, Bot, LocalMatch, Match, OnlineMatch

# Farm as it is built, at a sprint: over the gap to the stack, up the far pasture's side with two kicks off it, and
# on over the pumpkin, which the last kick clears, to the flag.
FARM_GAPS = [15.8, 23.7]
FARM_WALL = 29.0
FARM_PUMPKIN = []


def seconds(clock):
    """ "0:04.08" or "00:04.08" in seconds."""
    minutes, rest = clock.split(":")
    return int(minutes) * 60 + float(rest)


def _done(me):
    return me.get("success") or me.get("down")


def dash(match, bot, jumps, stop_at=None, seconds=20):
    """Sprints right, jumping at each x, until `stop_at`, the goal or a fall."""
    bot.hold("right")
    match.step(10)
    bot.hold("sprint")
    for x in [*jumps, stop_at]:
        def there():
            me = bot.me() or {}
            return _done(me) or (x is not None and me["at"][0] >= x)

        match.wait_until(there, f"player {bot.number} at {x}", seconds=seconds)
        if x is None or x == stop_at or _done(bot.me()):
            return
        bot.hold("jump")
        match.step(40)
        bot.hold("jump", False)


def climb(match, bot, over, kicks=8):
    """Kicks off the wall ahead, steering back at it, until past `over`."""
    bot.hold("right")
    for _ in range(kicks):
        me = bot.me()
        if _done(me) or me["at"][0] >= over:
            return
        bot.hold("jump")
        match.step(12)
        bot.hold("jump", False)
        match.step(2)


def run_farm(match, bot):
    """From the start line to Farm's flag."""
    dash(match, bot, FARM_GAPS, stop_at=FARM_WALL)
    climb(match, bot, over=30.2)
    dash(match, bot, FARM_PUMPKIN)
    bot.let_go()


class Challenge(Match):
    def state(self, device=None):
        """`phase`, `attempt`, `running`, `counting`, `time`, `clock`, `ready`, `scoreboard`, `board`, `players`."""
        return (device or self.devices[0]).send("challenge")

    def set_rules(self, level, rules):
        super().set_rules(level, {"mode": "CHALLENGE", **rules})

    def wait_for_ready(self, **how):
        """Until every machine holds its players at the start under the ready message."""
        self.wait_until(lambda: all(self.state(d)["ready"] and not self.state(d)["running"] for d in self.devices),
                        "the ready message", **how)

    def board(self, device=None):
        return self.state(device).get("board") or {}

    def press_on_board(self, name, device=None):
        """Moves the board's cursor onto a button with the mouse, and clicks."""
        device = device or self.devices[0]
        button = device.wait_for(name)
        device.hover(button, frames=30)
        device.click(button)

    def wait_for_board(self, **how):
        return self.wait_until(lambda: self.board()["showing"] and self.board(), "the board", **how)


def fall(match, bot, seconds=20):
    """Over the bale and off the left end of the home pasture."""
    bot.run([("left+jump", 10.4), ("left", -10)], seconds=seconds)


class LocalChallenge(Challenge, LocalMatch):
    def __init__(self, scenario, players=1, level="Farm", seed=1, options=(), signed_in=False, data_dir=None, **rules):
        """`signed_in`: the device's account is made first, as signing in on the title does. `data_dir` may hold an
        account already."""

        class Signing:
            def device(self, *options, **settings):
                device = scenario.device(*options, **settings, **({"data_dir": data_dir} if data_dir else {}))
                if signed_in:
                    self.id = device.send("challenge-sign-in")["id"]
                return device

        signing = Signing()
        LocalMatch.__init__(self, signing, players, level, seed, options=options, **rules)
        self.user_id = getattr(signing, "id", None)

    def start_run(self, bot=None):
        self.wait_for_ready(seconds=40)
        (bot or self.bots[0]).press("jump")
        self.wait_until(lambda: self.state()["running"], "the run")


class OnlineChallenge(Challenge, OnlineMatch):
    """A room on a dedicated host, whose placeholder never runs; each client has one bot."""

    def __init__(self, scenario, clients=2, level="Farm", settings=None, **rules):
        """With `settings`, a service's file, every client uses its boards, signed in."""
        options = {"client_options": ("--settings", settings), "signed_in": True} if settings else None
        OnlineMatch.__init__(self, scenario, clients, level, dedicated=True, session_options=options, **rules)

    @property
    def clients(self):
        return self.session.clients
