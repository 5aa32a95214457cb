"""Two services on one PostgreSQL database ride out its restarts and the end of their sessions, under players'
writes: both stay up, answer 503 with a time to ask again while the database is away, serve again by themselves
once it is back, lose nothing that they acknowledged, and the room whose host lives plays on.

A failure prints its seed; TARNWICK_SEED=N runs that one again."""

import os
import random

import kills
import postgres
from clients import BackendClient, Boards
from community import Community
from harness import Scenario, main
from service import eventually, request

WORKERS = 3  # on each service


class DatabaseRestarts(Community, Scenario):
    def setUp(self):
        super().setUp()
        # A server of this scenario's own, since it is restarted.
        self.server = postgres.PostgresServer()
        self.addCleanup(self.server.close)

    def acknowledged_grows(self, acknowledged, seed, when):
        # Levels shared whole, each of several writes; a player's best times are kept one to a board.
        shared = len(acknowledged.shares)
        self.assertTrue(eventually(lambda: len(acknowledged.shares) >= shared + 2, 120),
                        f"seed {seed}: the services did not acknowledge writes {when}: " +
                        "\n".join(service.log()[-3000:] for service in self.services))

    def health(self, service):
        try:
            return request("GET", f"{service.own_address}/health")[0]
        except OSError:
            return None

    def test_both_services_ride_out_a_restart_and_ended_sessions_under_load(self):
        seed = int(os.environ.get("TARNWICK_SEED", random.randrange(1 << 30)))
        rng = random.Random(seed)
        services = self.start_community(server=self.server)
        status, created = self.create(services[0], address=services[0].own_address)
        self.assertEqual(status, 200, created)
        room = created["roomInfo"]["roomUuid"]
        host = self.cluster.hosts[0]

        acknowledged = kills.Acknowledged()
        workers = [kills.Worker(service, number * len(services) + index, random.Random(rng.random()), acknowledged)
                   for number in range(WORKERS) for index, service in enumerate(services)]
        for worker in workers:
            worker.start()
        self.addCleanup(lambda: [worker.stop.set() for worker in workers])
        self.acknowledged_grows(acknowledged, seed, "at first")

        mod = BackendClient(services[0], "mod01", "mod-token", "Mod")
        # Away: every service says so, to the probes and to players, with when to ask again.
        self.server.stop()
        # An operator's edit meanwhile reaches the community once it is back.
        (services[1].data_dir / "moderators.txt").write_text("mod01\n")
        for service in services:
            self.assertEqual(self.health(service), 503, service.log()[-2000:])
            headers = {}
            status, answer = service.call("GET", "", address=service.own_address, answer_headers=headers)
            self.assertEqual(status, 503, answer)
            self.assertTrue(headers.get("Retry-After", "").isdigit(), headers)
            boards = Boards(service, "p0id", "p0-token", "Runner0")
            boards.base = f"{service.own_address}/boards/"
            self.assertEqual(boards.post("Time", "level:Farm", 40_000)[0], 503)
        self.server.start()
        for service in services:
            self.assertTrue(eventually(lambda: self.health(service) == 200, 120), service.log()[-2000:])
            boards = Boards(service, "p0id", "p0-token", "Runner0")
            boards.base = f"{service.own_address}/boards/"
            self.assertTrue(eventually(lambda: boards.post("Time", "level:Farm", 40_000)[0] == 200, 60))
        self.acknowledged_grows(acknowledged, seed, "after the restart")
        reports = ("moderation/reports/list", {"listingType": "latestReports"})
        self.assertTrue(eventually(lambda: [mod.run(*reports)[0] for _ in range(4)] == [200] * 4, 60))

        # The sessions ended under them, as a failover or a pooler's restart ends them.
        ended = int(self.server.end_sessions(postgres.name_of(self.store)))
        self.assertGreater(ended, len(services), "the services hold sessions of their own")
        self.acknowledged_grows(acknowledged, seed, "after their sessions ended")
        reported = len(host.reports)
        self.assertTrue(eventually(lambda: len(host.reports) >= reported + 5, 60))

        for worker in workers:
            worker.stop.set()
        for worker in workers:
            worker.join(60)
        for service in services:
            self.assertIsNone(service.process.poll(), f"seed {seed}: {service.log()[-2000:]}")
        with self.subTest(seed=seed):
            kills.check(self, services[1], acknowledged, swept=False)

        # The room played on: its host heard 503 while the database was away, never that its room was gone, and
        # is heard again.
        self.assertLessEqual(set(host.reports), {200, 503}, f"seed {seed}")
        self.assertEqual(host.reports[-5:], [200] * 5, f"seed {seed}")
        self.assertEqual([each["roomUuid"] for each in services[1].rooms()["rooms"]], [room])
        for service in services:
            self.assertNotIn(f"Room {room} ends", service.log())
            # Each outage is said once, not at every call that it turned down.
            self.assertLess(service.log().count("does not answer"), 10, service.log()[-3000:])
            # Two services that share one database are told apart by every line of their logs.
            self.assertEqual(service.unmarked_lines(), [])


if __name__ == "__main__":
    main()
