"""Friends meet in rooms of the real service, on hosts that it starts, each on a device of their own."""

import os
import signal

from harness import Scenario, main
from online import Table
from service import Service, eventually


class OnlineRooms(Scenario):
    def start_service(self):
        self.service = Service()
        self.addCleanup(self.service.close)
        return self.service

    def test_friends_meet_in_a_protected_room_and_the_last_to_leave_closes_it(self):
        service = self.start_service()
        table = Table(self, service)
        ann = table.player("Ann")
        ann.create_room("sesame")
        code = ann.room()["uuid"]

        bob = table.player("Bob")
        bob.open_rooms()
        bob.join_from_list("Ann", "open sesame")
        self.assertEqual(bob.confirm(), "That is not the password.")
        bob.join_from_list("Ann", "sesame")
        bob.wait_in_hub()

        cat = table.player("Cat")
        cat.open_rooms()
        cat.join_by_code(code.lower(), "sesame")
        cat.wait_in_hub()

        everybody = [ann, bob, cat]
        table.run(2)
        for player in everybody:
            self.assertEqual(player.names(), ["Ann", "Bob", "Cat"], player.name)
        self.assertTrue(eventually(lambda: service.rooms()["rooms"][0]["customProperties"]["CurPlayerCount"] == "4"))

        secrets = ["sesame", service.settings["rooms"]["auth"], *(player.room()["ticket"] for player in everybody)]
        logs = [player.device.log for player in everybody]
        table.leave(ann)
        table.run(3)
        self.assertTrue(eventually(lambda: service.rooms()["rooms"][0]["customProperties"]["RoomHander"] == "Bob"))

        for player in (bob, cat):
            table.leave(player)
        self.assertEqual(len(service.hosts()), 1)
        self.assertTrue(eventually(lambda: service.rooms()["totalCount"] == 0, seconds=25))
        self.assertTrue(eventually(lambda: not service.hosts(), seconds=5))
        logs = [service.log(), *(log() for log in logs)]
        for secret in secrets:
            self.assertFalse([log for log in logs if secret in log], secret)


if __name__ == "__main__":
    main()
