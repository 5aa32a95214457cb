"""Searches of every order, at the size the bench filled and at ten times it: what bench/services.py and
bench/community.py share.

The levels beyond the filled ones are copies of them, written straight into the store (the service of SQLite
stopped meanwhile), each under a name of its own that holds the same words, with likes and subscriptions spread over
all of them; a level's counts and the store's count of levels are kept by the store's own triggers, as they are
for a level shared through the routes. Then 200 clients search by turns in every order, each on a page of the
first few, half of them by a name, while one call in a hundred is a like instead, which is what stales the answers
that a service keeps: each search is then read again from the store, as in a community where players like levels.
"""

import random
import time
import urllib.parse

ORDERS = {"newest": "", "likes": "LIKE_COUNT", "subscriptions": "SUBSCRIPTION_COUNT"}
LIKES_IN_A_HUNDRED = 1
FANS = 64  # the players who like and subscribe in the copies


def sqlite_growth(copies):
    """SQL that makes `copies` more of every published level, and spreads likes and subscriptions over all."""
    numbers = f"WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < {copies})"
    return f"""
{numbers} INSERT INTO items (id, owner, name, author, description, cover, file, file_bytes, created, updated,
                             version_id)
    SELECT id || '-' || k, owner, name || ' ' || k, author, description, cover, file, file_bytes, created,
           updated - k, version_id
    FROM items, n WHERE version_id IS NOT NULL AND instr(id, '-') = 0;
{numbers} INSERT INTO versions (item_id, id, name, description, file, file_bytes, created)
    SELECT v.item_id || '-' || k, v.id, v.name, v.description, v.file, v.file_bytes, v.created
    FROM versions v, n WHERE instr(v.item_id, '-') = 0;
{numbers} INSERT INTO item_properties (item_id, key, value)
    SELECT p.item_id || '-' || k, p.key, p.value FROM item_properties p, n WHERE instr(p.item_id, '-') = 0;
INSERT OR IGNORE INTO likes (item_id, user_id)
    SELECT id, 'fan' || (abs(random()) % {FANS}) FROM items WHERE abs(random()) % 3 = 0;
INSERT OR IGNORE INTO subscriptions (item_id, user_id)
    SELECT id, 'fan' || (abs(random()) % {FANS}) FROM items WHERE abs(random()) % 5 = 0;
"""


def postgres_growth(copies):
    """The same for PostgreSQL."""
    return f"""
INSERT INTO items (id, owner, name, author, description, cover, file, file_bytes, created, updated, version_id)
    SELECT id || '-' || k, owner, name || ' ' || k, author, description, cover, file, file_bytes, created,
           updated - k, version_id
    FROM items, generate_series(1, {copies}) AS k WHERE version_id IS NOT NULL AND strpos(id, '-') = 0 ORDER BY k, seq;
INSERT INTO versions (item_id, id, name, description, file, file_bytes, created)
    SELECT v.item_id || '-' || k, v.id, v.name, v.description, v.file, v.file_bytes, v.created
    FROM versions v, generate_series(1, {copies}) AS k WHERE strpos(v.item_id, '-') = 0;
INSERT INTO item_properties (item_id, key, value)
    SELECT p.item_id || '-' || k, p.key, p.value FROM item_properties p, generate_series(1, {copies}) AS k
    WHERE strpos(p.item_id, '-') = 0;
INSERT INTO likes (item_id, user_id)
    SELECT id, 'fan' || floor(random() * {FANS}) FROM items WHERE random() < 0.33 ON CONFLICT DO NOTHING;
INSERT INTO subscriptions (item_id, user_id)
    SELECT id, 'fan' || floor(random() * {FANS}) FROM items WHERE random() < 0.2 ON CONFLICT DO NOTHING;
ANALYZE;
"""


def load(job):
    """One process's clients, searching in every order and liking now and then; answers the latencies (ms) of
    each order's searches, and the failures."""
    import services  # noqa: PLC0415 - the bench's own module, loaded in the worker

    address, settings, clients, seconds, codes, words, seed = job
    client = services.Client(address)
    latencies = {order: [] for order in ORDERS}
    failures = []
    # One player of each process likes, so that signing in takes no part of the time measured.
    bearer = services.sign_in(client, settings, services.player_id(services.SEARCHERS + seed))
    end = time.monotonic() + seconds

    def one(index):
        rng = random.Random(seed * 1000 + index)
        mine = {order: [] for order in ORDERS}
        while time.monotonic() < end:
            if rng.randrange(100) < LIKES_IN_A_HUNDRED:
                code = rng.choice(codes)
                method = "PUT" if rng.random() < 0.7 else "DELETE"
                status, answer = client.call(method, services.content_path(settings, f"/items/{code}/like"),
                                             headers=bearer)
                if status != 200:
                    failures.append(f"like {status} {answer!r:.200}")
                continue
            order = rng.choice(list(ORDERS))
            query = {"perPage": 20, "page": rng.randint(1, 3)}
            if ORDERS[order]:
                query["sort"] = ORDERS[order]
            if rng.random() < 0.5:
                query["name"] = rng.choice(words)
            status, took, answer = client.get(services.content_path(settings, "/items?" + urllib.parse.urlencode(query)))
            mine[order].append(1000 * took)
            if status != 200:
                failures.append(f"search {status} {answer[:200]!r}")
        for order, values in mine.items():
            latencies[order].extend(values)

    services.in_threads(clients, one)
    return latencies, failures[:5]


def measure(pool, target, codes, seconds, suffix, figures, notes, prefix=""):
    """Searches of every order under 200 clients that like now and then: each order's p99 and the searches a
    second, as `{prefix}search_{order}_p99_ms{suffix}` and `{prefix}search_orders_per_s{suffix}`."""
    import services  # noqa: PLC0415

    share = services.CLIENTS // services.LOAD_PROCESSES
    jobs = [(target.address, target.settings, share, seconds, codes, services.WORDS, seed)
            for seed in range(services.LOAD_PROCESSES)]
    latencies, failures = {order: [] for order in ORDERS}, []
    for mine, failed in pool.map(load, jobs):
        for order, values in mine.items():
            latencies[order] += values
        failures += failed
    if failures:
        raise RuntimeError(f"searches of every order failed: {failures}")
    for order, values in latencies.items():
        key = f"{prefix}search_{order}_p99_ms{suffix}"
        figures[key] = services.percentile(values, 0.99)
        notes[key] = f"{len(values)} searches, median {services.percentile(values, 0.5):.1f} ms"
    figures[f"{prefix}search_orders_per_s{suffix}"] = sum(map(len, latencies.values())) / seconds


def crowd(pool, target, codes, seconds):
    """The same searches under way for so long, while the caller measures something else: `get()` waits for them."""
    import services  # noqa: PLC0415

    share = services.CLIENTS // services.LOAD_PROCESSES
    return pool.map_async(load, [(target.address, target.settings, share, seconds, codes, services.WORDS, seed)
                                 for seed in range(services.LOAD_PROCESSES)])
