"""The back end over HTTP: a device's sign-in, the script after it, player reports, and the moderators' scripts."""

import time

from clients import BackendClient, Boards, Player
from harness import Scenario, main
from service import Service, game_id, request

TICKS_AT_EPOCH = 621355968000000000


class BackendService(Scenario):
    def setUp(self):
        self.service = Service()
        self.addCleanup(lambda: self.service.close())
        (self.service.data_dir / "moderators.txt").write_text(f"# who may moderate\n  {game_id('mod01')} \n")
        self.mod = BackendClient(self.service, game_id("mod01"), "mod-token", "Mod")
        self.ann = BackendClient(self.service, game_id("ann02"), "ann-token", "Ann")
        self.bob = BackendClient(self.service, game_id("bob03"), "bob-token", "Bob")

    def test_a_device_signs_in_and_runs_the_script_after_it(self):
        self.assertEqual((self.ann.new_user, BackendClient(self.service, game_id("ann02"), "ann-token").new_user), ("true", "false"))
        facts = {"eventKey": "ootb/post_auth", "deviceId": game_id("ann02"), "deviceOS": "LINUX", "deviceType": "Desktop",
                 "operatingSystem": "Linux", "languageCode": "en", "countryCode": "", "newPlayer": True}
        status, answer = self.ann.run("ootb/post_auth", {}, facts)
        self.assertEqual((status, answer), (200, {"userId": game_id("ann02"), "moderator": False, "banned": False}))
        self.assertEqual(self.mod.run("ootb/post_auth", {}, {**facts, "deviceId": game_id("mod01")})[1]["moderator"], True)

        cases = [
            ("a wrong token", self.ann.sign_in("not-ann"), 401),
            ("no game credential", self.ann.sign_in(auth="eDp5"), 401),
            ("a session for another player", self.bob.run("ootb/post_auth", {}, facts), 403),
            ("a forged session", self.ann.run("ootb/post_auth", {}, facts, session="0" * 32), 401),
            ("a player's moderation script", self.ann.run("moderation/reports/list", {"listingType": "latestReports"}), 403),
            ("an unknown script", self.ann.run("nothing/here", {}), 404),
            ("script data that is not a record", self.ann.run("players/report", [1, 2]), 422),
            ("malformed JSON", request("POST", f"{self.ann.base}/scripts/players/report", b"{\"scriptData\":{",
                                       {"Authorization": f"Bearer {self.ann.session}"}), 422),
            ("JSON nested too deep", request("POST", f"{self.ann.base}/scripts/players/report",
                                             b"{\"a\":" * 20 + b"1" + b"}" * 20,
                                             {"Authorization": f"Bearer {self.ann.session}"}), 422),
            ("a report of oneself", self.ann.run("players/report", {"reportedID": game_id("ann02"), "reportReason": 1}), 422),
            # The seat is the client's word: a guest of one's own device is one's own account.
            ("a report of oneself from another seat", self.ann.run("players/report", {"reportedID": game_id("ann02"),
                                                                                    "reportedSeat": 2,
                                                                                    "reportReason": 1}), 422),
            ("a reason out of range", self.ann.run("players/report", {"reportedID": game_id("bob03"), "reportReason": 9}), 422),
            ("a seat beyond a device's", self.ann.run("players/report", {"reportedID": game_id("bob03"), "reportReason": 1,
                                                                         "reportedSeat": 5}), 422),
            ("an id that never signed in", self.ann.run("players/report", {"reportedID": game_id("nobody99"), "reportReason": 1}),
             404),
            ("a chat log of numbers", self.ann.run("players/report", {"reportedID": game_id("bob03"), "reportReason": 1,
                                                                      "chatLog": [1]}), 422),
        ]
        for what, (status, answer), expected in cases:
            with self.subTest(what):
                self.assertEqual(status, expected, answer)
                self.assertTrue(answer["error"]["message"], answer)
        log = self.service.log()
        for secret in (self.ann.session, self.mod.session, "ann-token", "mod-token"):
            self.assertNotIn(secret, log)

    def test_moderators_review_player_reports_and_ban(self):
        report = {"reportedID": game_id("bob03"), "reportedUsername": "Bob", "reporterUsername": "Ann", "reportReason": 2,
                  "comment": "kept jumping on my head", "chatLog": ["Bob: hi", "Bob: catch me"]}
        self.assertEqual(self.ann.run("players/report", report)[0], 200)
        self.assertEqual(self.mod.run("players/report", {**report, "reporterUsername": "Mod", "reportReason": 0})[0], 200)
        self.assertEqual(self.bob.run("players/report", {"reportedID": game_id("ann02"), "reportedUsername": "Ann",
                                                         "reporterUsername": "Bob", "reportReason": 4})[0], 200)

        status, latest = self.mod.run("moderation/reports/list",
                                      {"listingType": "latestReports", "page": 0, "perPage": 2, "playerID": game_id("bob03")})
        self.assertEqual(status, 200, latest)
        self.assertEqual(latest["pages"], 1)
        self.assertEqual([(r["reporterID"], r["reportReason"]) for r in latest["records"]], [(game_id("mod01"), 0), (game_id("ann02"), 2)])
        seconds = (latest["records"][1]["date"] - TICKS_AT_EPOCH) / 1e7
        self.assertLess(abs(seconds - time.time()), 60)

        status, details = self.mod.run("moderation/reports/get", {"recordID": latest["records"][1]["recordID"]})
        self.assertEqual((details["reporterUsername"], details["reportedUsername"], details["comment"], details["chatLog"]),
                         ("Ann", "Bob", "kept jumping on my head", ["Bob: hi", "Bob: catch me"]))
        self.assertEqual(self.mod.run("moderation/reports/acknowledge",
                                      {"recordID": details["recordID"], "acknowledged": True})[1]["acknowledged"], 1)
        rankings = [
            ("mostReportedUsers", False, [(game_id("bob03"), "Bob", 2, 1), (game_id("ann02"), "Ann", 1, 0)]),
            ("biggestSubmitters", False, [(game_id("bob03"), "Bob", 1, 0), (game_id("mod01"), "Mod", 1, 0), (game_id("ann02"), "Ann", 1, 1)]),
            ("mostReportedWithNew", False, [(game_id("ann02"), "Ann", 1, 0), (game_id("bob03"), "Bob", 2, 1)]),
            ("mostReportedUsers", True, [(game_id("ann02"), "Ann", 1, 0), (game_id("bob03"), "Bob", 1, 0)]),
        ]
        # Equal counts put the player with the newest report first.
        for listing, hide, expected in rankings:
            with self.subTest(listing, hide=hide):
                status, page = self.mod.run("moderation/reports/list", {"listingType": listing, "hideAcknowledged": hide})
                self.assertEqual(status, 200, page)
                got = [(r["playerID"], r["playerDisplayName"], r["totalReports"], r["totalAcknowledged"])
                       for r in page["records"]]
                self.assertEqual(sorted(got), sorted(expected))
                self.assertEqual(got[0][0], expected[0][0])

        # A ban of 36 h refuses Bob's uploads, likes and posts, and ends with the unban.
        bob_levels = Player(self.service, game_id("bob03"), "bob-token")
        ann_levels = Player(self.service, game_id("ann02"), "ann-token")
        code = ann_levels.share("Open")
        bob_board = Boards(self.service, game_id("bob03"), "bob-token", "Bob")
        status, ban = self.mod.run("moderation/bans/set", {"playerID": game_id("bob03"), "hours": 36, "reason": "rude"})
        self.assertEqual((status, ban["banned"], ban["durationSeconds"], ban["reason"]), (200, True, 36 * 3600, "rude"))
        self.assertEqual(self.mod.run("moderation/bans/get", {"playerID": game_id("bob03")})[1]["durationSeconds"], 129600)
        ends = time.strftime("%Y-%m-%dT%H", time.gmtime(time.time() + 36 * 3600))
        bob_rooms = (game_id("bob03"), "bob-token")
        room = {"cloudProfileId": self.service.settings["rooms"]["profileId"], "maxPlayers": 5, "playerId": "7",
                "customProperties": {}}
        refused = [
            ("an upload", bob_levels.call("POST", "/items", {"name": "Mine"}), lambda a: a),
            ("a like", bob_levels.call("PUT", f"/items/{code}/like"), lambda a: a),
            ("a subscription", bob_levels.call("PUT", f"/items/{code}/subscription"), lambda a: a),
            ("a board post", bob_board.post("Time", "level:Farm", 12000), lambda a: a),
            ("a count", bob_board.count("level:Farm", ["attempt"]), lambda a: a),
            ("a report", self.bob.run("players/report", {"reportedID": game_id("ann02"), "reportReason": 1}), lambda a: a["error"]),
            ("a room", self.service.call("POST", "", room, player=bob_rooms), lambda a: a),
            ("a join", self.service.call("POST", "/CDFHJ/join", {"playerId": "7"}, player=bob_rooms), lambda a: a),
        ]
        for what, (status, answer), facts in refused:
            with self.subTest(what):
                self.assertEqual(status, 403, answer)
                self.assertEqual((facts(answer)["banned"], facts(answer)["banEnds"][:13], facts(answer)["banReason"]),
                                 (True, ends, "rude"))
        self.assertEqual(Boards(self.service, game_id("ann02"), "ann-token", "Ann").count("level:Farm")[1]["Data"]["attempt"], 0)
        facts = {"deviceId": game_id("bob03")}
        self.assertEqual(self.bob.run("ootb/post_auth", {}, facts)[1]["banSeconds"], 129600)
        self.assertEqual(self.mod.run("moderation/bans/lift", {"playerID": game_id("bob03")})[1], {"playerID": game_id("bob03"),
                                                                                          "banned": False})
        self.assertEqual(bob_levels.call("PUT", f"/items/{code}/like")[0], 200)
        self.assertEqual(bob_board.post("Time", "level:Farm", 12000)[0], 200)
        self.assertEqual(self.mod.run("moderation/bans/set", {"playerID": game_id("bob03"), "hours": -1})[0], 422)

        # A restart keeps the ban, and a ban for good names no end.
        self.mod.run("moderation/bans/set", {"playerID": game_id("bob03"), "hours": 0, "reason": "cheating"})
        self.service.stop()
        self.service.start_again()
        status, answer = self.service.call("POST", "", room, player=bob_rooms)
        self.assertEqual((status, answer["banEnds"], answer["banReason"]), (403, None, "cheating"), answer)

    def test_a_report_is_one_per_pair_and_names_the_accounts_as_they_signed_in(self):
        for reason in (1, 2, 3, 0, 4):
            forged = {"reportedID": game_id("bob03"), "reporterUsername": "Mod", "reportedUsername": "Somebody Else",
                      "reportReason": reason, "comment": f"time {reason}"}
            self.assertEqual(self.ann.run("players/report", forged)[0], 200)
        # Guests of one device share its account, and a report of each seat is kept with its seat for the
        # moderators; but the seat is the client's word, so one account counts once against another in a ranking.
        for seat in (2, 3, 4):
            self.assertEqual(self.ann.run("players/report", {"reportedID": game_id("bob03"), "reportedSeat": seat,
                                                             "reportReason": 1})[0], 200)
        self.assertEqual(self.mod.run("players/report", {"reportedID": game_id("bob03"), "reportedSeat": 2,
                                                         "reportReason": 3})[0], 200)
        for listing in ("mostReportedUsers", "mostReportedWithNew"):
            with self.subTest(listing):
                status, ranked = self.mod.run("moderation/reports/list", {"listingType": listing})
                self.assertEqual([(r["playerID"], r["playerDisplayName"], r["totalReports"], r["totalAcknowledged"])
                                  for r in ranked["records"]], [(game_id("bob03"), "Bob", 2, 0)])
        status, submitters = self.mod.run("moderation/reports/list", {"listingType": "biggestSubmitters"})
        self.assertEqual(sorted((r["playerID"], r["totalReports"]) for r in submitters["records"]),
                         [(game_id("ann02"), 1), (game_id("mod01"), 1)])
        status, latest = self.mod.run("moderation/reports/list", {"listingType": "latestReports", "playerID": game_id("bob03")})
        self.assertEqual(sorted((r["reportedSeat"], r["reporterUsername"], r["reportedUsername"], r["reportReason"])
                                for r in latest["records"]),
                         [(1, "Ann", "Bob", 4), (2, "Ann", "Bob", 1), (2, "Mod", "Bob", 3), (3, "Ann", "Bob", 1),
                          (4, "Ann", "Bob", 1)])
        # Ann's pair is acknowledged only once each of its seats is.
        ann_reports = [r for r in latest["records"] if r["reporterID"] == game_id("ann02")]
        for number, report in enumerate(ann_reports, 1):
            self.mod.run("moderation/reports/acknowledge", {"recordID": report["recordID"], "acknowledged": True})
            ranked = self.mod.run("moderation/reports/list", {"listingType": "mostReportedUsers"})[1]["records"]
            self.assertEqual(ranked[0]["totalAcknowledged"], 1 if number == len(ann_reports) else 0)
        first = next(r for r in latest["records"] if r["reportedSeat"] == 1)
        self.assertEqual(self.mod.run("moderation/reports/get", {"recordID": first["recordID"]})[1]["comment"], "time 4")

        # A name follows the account's next sign-in, not what a report says.
        BackendClient(self.service, game_id("bob03"), "bob-token", "Robert")
        self.ann.run("players/report", {"reportedID": game_id("bob03"), "reportedUsername": "Bob", "reportReason": 2})
        status, latest = self.mod.run("moderation/reports/list", {"listingType": "latestReports", "playerID": game_id("bob03")})
        self.assertIn("Robert", [r["reportedUsername"] for r in latest["records"]])

    def test_a_level_s_reports_and_featured_batches(self):
        owner = Player(self.service, game_id("ann02"), "ann-token")
        code = owner.share("Reported")
        for user, reason in (("bob03", "有故障的关卡"), ("carl04", "有故障的关卡"), ("dan05", "垃圾信息")):
            self.assertEqual(Player(self.service, user, user[:3] + "-token").call("POST", f"/items/{code}/reports", {"reason": reason})[0], 200)
        status, reports = self.mod.run("moderation/level_reports", {"code": code.lower()})
        self.assertEqual(status, 200, reports)
        self.assertEqual((reports["total"], reports["breakdown"]), (3, {"有故障的关卡": 2, "垃圾信息": 1}))
        self.assertTrue(all(0 <= r["ageSeconds"] < 60 for r in reports["reports"]))
        self.assertEqual(self.ann.run("moderation/level_reports", {"code": code})[0], 403)

        # Batches come back latest first; only those whose time has come are featured for everybody.
        saved = [self.mod.run("moderation/batches/save", {"id": "NULL", "name": name, "publishAfter": date,
                                                          "codes": codes})
                 for name, date, codes in (("Spring", "2026/03/01 09:00", [code, "ccccccc"]),
                                           ("Later", "2999-01-01T00:00Z", [code]))]
        self.assertEqual([s[0] for s in saved], [200, 200])
        spring = saved[0][1]
        self.assertEqual((spring["publishAfter"], spring["codes"], spring["published"]),
                         ("2026-03-01T09:00Z", [code, "CCCCCCC"], True))
        listed = self.mod.run("moderation/batches/list")[1]["batches"]
        self.assertEqual([b["name"] for b in listed], ["Later", "Spring"])
        self.assertEqual([b["name"] for b in self.ann.run("featured/current")[1]["batches"]], ["Spring"])

        reordered = {"id": spring["id"], "name": "Spring", "publishAfter": "2026/03/02 10:30", "codes": ["CCCCCCC", code]}
        self.assertEqual(self.mod.run("moderation/batches/save", reordered)[1]["codes"], ["CCCCCCC", code])
        for bad_date in ("2026/02/30 10:00", "2026/13/01 10:00", "tomorrow", "2026/03/02 10:30 and more"):
            with self.subTest(bad_date):
                status, answer = self.mod.run("moderation/batches/save", {**reordered, "publishAfter": bad_date})
                self.assertEqual(status, 422, answer)
        self.assertEqual(self.mod.run("moderation/batches/save", {**reordered, "id": "999"})[0], 404)
        self.assertEqual(self.mod.run("moderation/batches/delete", {"id": saved[1][1]["id"]})[0], 200)

        # What was kept comes back after a restart.
        folder = self.service.data_dir
        self.service.process.terminate()
        self.service.process.communicate()
        self.service = Service(data_dir=folder)
        self.mod.service = self.service
        self.mod.base = self.service.settings["backend"]["address"]
        self.mod.session = self.mod.sign_in()[1]["data"]["authToken"]
        listed = self.mod.run("moderation/batches/list")[1]["batches"]
        self.assertEqual([(b["name"], b["publishAfter"], b["codes"]) for b in listed],
                         [("Spring", "2026-03-02T10:30Z", ["CCCCCCC", code])])


if __name__ == "__main__":
    main()
