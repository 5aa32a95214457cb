"""A whole party match between machines on a long and bad line: every datagram waits 75 ms each way, and one in twenty
is lost."""

from harness import RealTime, Scenario, main
from lossy_proxy import LossyProxy
from match import FARM_BRIDGE, FARM_FALL, FARM_ROUTE, PLACEHOLDER, Bot, OnlineMatch
from session import Session


class LaggyMatch(OnlineMatch):
    """Clients reach a host without a window through the relay. The devices keep to real time, as the line does."""

    def __init__(self, scenario, clients=2, level="Farm", **rules):
        self.pace = RealTime()
        self.session = session = Session(scenario, clients=0, dedicated=True)
        self.proxy = LossyProxy(session.port, round_trip=0.15, loss=0.05)
        scenario.addCleanup(self.proxy.close)
        session.port = self.proxy.port
        # What the session waits for has to cross the line, which keeps to real time.
        waits = session.wait_until
        session.wait_until = lambda condition, what, seconds=30, real_time=True: waits(condition, what, seconds, True)
        for _ in range(clients):
            session.join()
        self.host = session.host
        self.bots = [Bot(self, device, number) for number, device in enumerate(session.clients, 2)]
        session.give_animals()
        self.host.send("session-animal", 1, PLACEHOLDER)
        self.set_rules(level, rules)
        session.change_scene(level)

    def step(self, frames=1):
        super().step(frames)
        self.pace.keep(frames)


class BadLineMatch(Scenario):
    def test_a_whole_match_ends_alike_everywhere_through_the_lossy_line(self):
        match = LaggyMatch(self, clients=2, target=80, only="Log", double_box="Off")
        two, three = match.bots
        over = lambda: all(match.state(device)["winner"] for device in match.devices)
        # A run can go wrong on a bad line, as it can for a person; the match goes on until somebody wins.
        for round in range(4):
            match.wait_until(lambda: over() or match.state()["phase"] == "PLACE", "a round", seconds=90)
            if over():
                break
            match.wait_for_phase("PLACE", seconds=30)
            for bot in match.bots:
                bot.pick()
            for bot, spot in zip(match.bots, FARM_BRIDGE if round == 0 else [(21, 18), (30, 18)]):
                bot.place(spot)
            match.wait_for_run(seconds=60)
            two.run(FARM_ROUTE)
            three.run(FARM_FALL)
        match.wait_until(over, "the winner", seconds=60)
        states = [match.state(device) for device in match.devices]
        self.assertEqual({state["winner"] for state in states}, {2})
        totals = [{p["number"]: p["total"] for p in state["players"]} for state in states]
        self.assertTrue(totals[0][2] >= 80 and all(each == totals[0] for each in totals), totals)
        self.assertGreater(match.proxy.dropped, 0)

if __name__ == "__main__":
    main()
