"""The service killed at random moments while players upload, like, post times and report: after each restart on
the same data folder nothing half-written shows, and nothing that was answered with a success is lost.

A failure prints its seed; TARNWICK_SEED=N runs that one again."""

import os
import random
import threading
import time

from clients import Boards
from harness import Scenario, main
from kills import Acknowledged, Worker, check
from service import Service

PLAYERS = 4
ROUNDS = 4
RACERS = 32


class ServiceKills(Scenario):
    def test_a_killed_service_loses_nothing_it_acknowledged_and_shows_nothing_half_written(self):
        seed = int(os.environ.get("TARNWICK_SEED", random.randrange(1 << 30)))
        rng = random.Random(seed)
        service = Service()
        folder = service.data_dir
        self.addCleanup(lambda: service.close())
        acknowledged = Acknowledged()
        for round_number in range(ROUNDS):
            workers = [Worker(service, number, random.Random(rng.random()), acknowledged) for number in range(PLAYERS)]
            for worker in workers:
                worker.start()
            time.sleep(rng.uniform(0.5, 2.5))
            service.process.kill()
            service.process.wait()
            service.process.stdout.close()
            for worker in workers:
                worker.stop.set()
            for worker in workers:
                worker.join(60)
            service = Service(data_dir=folder)
            with self.subTest(round=round_number, seed=seed):
                check(self, service, acknowledged)
        self.assertGreater(len(acknowledged.shares), 0, f"seed {seed}: nothing was shared before the kills")

    def test_times_posted_together_and_acknowledged_survive_a_kill(self):
        """Posts that arrive together share one flush; each is answered only once that flush is done, so a kill
        while a group is being written loses none that was answered."""
        seed = int(os.environ.get("TARNWICK_SEED", random.randrange(1 << 30)))
        rng = random.Random(seed)
        service = Service()
        folder = service.data_dir
        self.addCleanup(lambda: service.close())
        racers = [Boards(service, f"r{number}id", f"r{number}-token", f"Racer{number}") for number in range(RACERS)]
        best, lock, stop = {}, threading.Lock(), threading.Event()

        def race(boards, rng):
            while not stop.is_set():
                score = rng.randint(5000, 90000)
                try:
                    status = boards.post("Time", "level:Farm", score)[0]
                except Exception:  # noqa: BLE001 - the service was killed mid-call: nothing was acknowledged
                    stop.wait(0.05)
                    continue
                if status == 200:
                    with lock:
                        best[boards.user_id] = min(score, best.get(boards.user_id, score))

        threads = [threading.Thread(target=race, args=(boards, random.Random(rng.random())), daemon=True)
                   for boards in racers]
        for thread in threads:
            thread.start()
        time.sleep(rng.uniform(1.0, 2.5))
        service.process.kill()
        service.process.wait()
        service.process.stdout.close()
        stop.set()
        for thread in threads:
            thread.join(60)
        self.assertGreater(len(best), RACERS // 2, f"seed {seed}: too few posts were answered before the kill")

        service = Service(data_dir=folder)
        for boards in racers:
            if boards.user_id not in best:
                continue
            again = Boards(service, boards.user_id, boards.token, boards.nickname)
            rank, value = map(int, again.boards("level:Farm")[1]["MyTime"].split(","))
            self.assertGreater(rank, 0, f"seed {seed}: the time of {boards.user_id} is lost")
            self.assertLessEqual(value, best[boards.user_id], f"seed {seed}: {boards.user_id}")


if __name__ == "__main__":
    main()
