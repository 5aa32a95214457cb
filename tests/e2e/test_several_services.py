"""Two services on one PostgreSQL database behind the front serve one community: a room made through one is listed,
joined and ended through the other, and its host is heard by either; one killed under load loses nothing that it
acknowledged, and the rooms whose hosts it asked for play on. The hosts are those of a cluster (see community.py).

A failure prints its seed; TARNWICK_SEED=N runs that one again."""

import os
import random

import kills
from community import ANN, Community
from harness import Scenario, main
from service import Service, eventually

BOB = ("room-player-02", "bob-token")


class SeveralServices(Community, Scenario):
    def test_a_room_made_through_one_service_is_joined_heard_and_ended_through_the_other(self):
        one, other = self.start_community()
        self.assertEqual(one.settings, other.settings, "players are given one community")
        status, created = self.create(one, "sesame", address=one.own_address)
        self.assertEqual(status, 200, (created, one.log()))
        room = created["roomInfo"]["roomUuid"]
        host = self.cluster.hosts[0]
        self.assertEqual(host.service, self.front.address, "the host speaks to the front, and so to either")

        listed = other.rooms(address=other.own_address)["rooms"]
        self.assertEqual([each["roomUuid"] for each in listed], [room])
        join = {"joinCode": "sesame"}
        status, joined = other.call("POST", f"/{room}/join", join, player=BOB, address=other.own_address)
        self.assertEqual(status, 200, joined)
        self.assertEqual(joined["allocationInfo"]["gameServerPorts"][0]["port"], host.port)
        self.assertEqual(joined["players"], [ANN[0], BOB[0]])

        # Each service hears the host, and the other reads what it heard.
        for count, (heard, reader) in enumerate([(one, other), (other, one)], start=3):
            self.assertEqual(host.report(count, heard.own_address)[0], 200)
            read = reader.call("GET", f"/{room}", address=reader.own_address)[1]
            self.assertEqual(read["roomInfo"]["customProperties"]["CurPlayerCount"], str(count))

        # An account's open rooms are counted over both, whichever the front sends each create to.
        statuses = [self.create(one)[0] for _ in range(3)]
        self.assertEqual(statuses, [200, 200, 429])

        self.assertEqual(host.call("DELETE", address=other.own_address)[0], 200)
        self.assertEqual(one.call("GET", f"/{room}", address=one.own_address)[0], 400)
        self.assertEqual(one.call("POST", f"/{room}/join", join, player=BOB)[0], 400)
        self.assertEqual(len(one.rooms()["rooms"]), 2)

        # A service that would join with keys of its own, and so hand players other credentials, is refused.
        with self.assertRaisesRegex(AssertionError, "other keys"):
            Service("--allocator", self.cluster.url, store=self.store)

    def test_a_service_killed_under_load_loses_nothing_it_acknowledged_and_its_rooms_play_on(self):
        seed = int(os.environ.get("TARNWICK_SEED", random.randrange(1 << 30)))
        rng = random.Random(seed)
        killed, survivor = self.start_community()
        status, created = self.create(killed, address=killed.own_address)
        self.assertEqual(status, 200, created)
        room = created["roomInfo"]["roomUuid"]
        host = self.cluster.hosts[0]

        acknowledged = kills.Acknowledged()
        workers = [kills.Worker(killed, number, random.Random(rng.random()), acknowledged) for number in range(6)]
        for worker in workers:
            worker.start()
        self.assertTrue(eventually(lambda: len(acknowledged.shares) >= 3 and len(acknowledged.times) >= 3, 60),
                        f"seed {seed}: too little was acknowledged before the kill")
        killed.process.kill()
        killed.process.wait()
        reported = len(host.reports)
        shared = len(acknowledged.shares)
        self.assertTrue(eventually(lambda: len(acknowledged.shares) >= shared + 3, 60),
                        f"seed {seed}: the survivor acknowledged too little after the kill")
        for worker in workers:
            worker.stop.set()
        for worker in workers:
            worker.join(60)

        with self.subTest(seed=seed):
            # The survivor sweeps the shared folder only of what is some minutes old.
            kills.check(self, survivor, acknowledged, swept=False)
        # The room plays on: its host is heard through the front, which now sends everything to the survivor, and
        # players still find it and join it.
        self.assertTrue(eventually(lambda: len(host.reports) >= reported + 5))
        self.assertEqual(set(host.reports), {200}, f"seed {seed}")
        self.assertEqual([each["roomUuid"] for each in survivor.rooms()["rooms"]], [room])
        status, joined = survivor.call("POST", f"/{room}/join", {}, player=BOB)
        self.assertEqual((status, joined.get("allocationInfo", {}).get("ip")), (200, "127.0.0.1"), joined)
        self.assertNotIn(f"Room {room} ends", survivor.log())


if __name__ == "__main__":
    main()
