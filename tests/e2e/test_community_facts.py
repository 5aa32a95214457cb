"""Services on one database hold one set of facts: the moderators and the listed words that the operator writes into
any one data folder are heard through every service, and a change of the community's keys is taken up by every
service while players' settings files with the old keys are refused."""

import hashlib
import json
import subprocess
import urllib.parse

from clients import BackendClient
from community import Community
from harness import BIN, Scenario, main
from service import Service, eventually, request

REPORTS = ("moderation/reports/list", {"listingType": "latestReports"})


def matched_words(service, text):
    """The words that the service's word filter finds in the text, asked of that service itself."""
    words = service.settings["words"]
    sign = hashlib.md5(f"appid={words['appId']}&ts=5&{words['appKey']}".encode()).hexdigest()
    url = f"{service.own_address}/words/match?appid={words['appId']}&ts=5&sign={sign}"
    status, answer = request("POST", url, urllib.parse.urlencode({"toCheck": text}).encode())
    assert status == 200, answer
    return sorted(match["maskWord"] for match in answer.values())


class CommunityFacts(Community, Scenario):
    def test_moderators_and_words_written_into_one_folder_hold_for_every_service(self):
        one, other = self.start_community()
        mod = BackendClient(one, "mod01", "mod-token", "Mod")
        self.assertEqual(mod.run(*REPORTS)[0], 403)

        (one.data_dir / "moderators.txt").write_text("# the team\nmod01\n")
        # The front sends each call to the next service in turn: soon every one of them knows the moderator.
        self.assertTrue(eventually(lambda: [mod.run(*REPORTS)[0] for _ in range(6)] == [200] * 6))
        self.assertTrue(eventually(lambda: (other.data_dir / "moderators.txt").exists() and
                                   (other.data_dir / "moderators.txt").read_text() == "# the team\nmod01\n"))

        (other.data_dir / "words.txt").write_text("darn\n")
        for service in (one, other):
            self.assertTrue(eventually(lambda: matched_words(service, "oh DARN it") == ["darn"], 30),
                            service.log()[-2000:])

        # A later edit in either folder replaces the list for all.
        (other.data_dir / "moderators.txt").write_text("someone-else\n")
        self.assertTrue(eventually(lambda: [mod.run(*REPORTS)[0] for _ in range(4)] == [403] * 4))

        # A service that joins later, with only the keys copied, knows them from its first answer.
        late = self.add_service()
        self.assertTrue(eventually(lambda: matched_words(late, "darn") == ["darn"], 30))
        self.assertEqual((late.data_dir / "moderators.txt").read_text(), "someone-else\n")

    def test_new_keys_are_taken_up_by_every_service_and_old_settings_refused(self):
        services = self.start_community()
        old = services[0].settings
        old_keys = (services[0].data_dir / "keys.json").read_text()
        pids = [service.process.pid for service in services]

        changed = subprocess.run([BIN / "tarnwick-services", "--data-dir", services[1].data_dir, "--store",
                                  self.store, "--new-keys"], capture_output=True, text=True, timeout=120)
        self.assertEqual(changed.returncode, 0, changed.stderr)
        self.assertIn("new keys", changed.stdout)

        def settings(service):
            return json.loads(service.settings_file.read_text())

        self.assertTrue(eventually(lambda: all(settings(service) != old for service in services), 60),
                        [service.log()[-2000:] for service in services])
        new = settings(services[0])
        self.assertEqual(settings(services[1]), new, "one community, one set of keys")
        self.assertNotEqual(new["backend"]["auth"], old["backend"]["auth"])
        for service, pid in zip(services, pids):
            self.assertEqual(service.process.pid, pid)
            self.assertIsNone(service.process.poll(), service.log()[-2000:])
            address = f"{service.own_address}/backend/auth/device"
            body = {"deviceId": "mod01", "token": "mod-token"}

            def sign_in(auth):
                return request("POST", address, body, {"Authorization": "Basic " + auth,
                                                       "Content-Type": "application/json"})[0]

            self.assertTrue(eventually(lambda: sign_in(new["backend"]["auth"]) == 200, 60), service.log()[-2000:])
            self.assertEqual(sign_in(old["backend"]["auth"]), 401, "a settings file with the old keys is refused")
            self.assertEqual(service.unmarked_lines(), [])

        # A service that was away while the keys changed takes up the new ones as it starts.
        late = self.add_service(keys=old_keys)
        self.assertEqual(late.settings, new, late.log()[-2000:])

    def test_new_keys_for_a_service_alone_while_it_is_stopped(self):
        service = Service()
        self.addCleanup(service.close)
        old = service.settings
        arguments = [BIN / "tarnwick-services", "--data-dir", service.data_dir, "--new-keys"]
        refused = subprocess.run(arguments, capture_output=True, text=True, timeout=60)
        self.assertNotEqual(refused.returncode, 0, "no service serves the old keys meanwhile")
        self.assertIn("another service is using", refused.stderr)
        service.stop()
        self.assertEqual(subprocess.run(arguments, capture_output=True, timeout=60).returncode, 0)
        service.start_again()
        new = json.loads(service.settings_file.read_text())
        self.assertNotEqual(new["rooms"]["auth"], old["rooms"]["auth"])
        rooms = f"{service.address}/service/rooms"
        self.assertEqual(request("GET", rooms, headers={"Authorization": "Basic " + new["rooms"]["auth"]})[0], 200)
        self.assertEqual(request("GET", rooms, headers={"Authorization": "Basic " + old["rooms"]["auth"]})[0], 401)


if __name__ == "__main__":
    main()
