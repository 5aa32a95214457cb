"""A host and its clients, each a process of its own, brought into one session without the menus or the room service.

    session = Session(self, clients=2)      # in a Scenario; all are in the hub, seated as players 1, 2 and 3
    session.give_animals()
    session.change_scene("Farm")
    session.clients[0].send("key", "Space", "down")
    session.run(0.5)

Step the devices together, through the session: one that stands still for ten real seconds loses its connection.
"""

from harness import FRAME_RATE, RealTime, free_port

HUB = "RudiZerazEzadi"
INACTIVE = 0  # a lobby player's status before it has a cursor


def state(device):
    """`players` (number, own, name, colour, animal, status, outfits), `game_players`, `owner`, `messages` by id."""
    return device.send("session")


def join_notices(device):
    """The names that the chat's "has joined" lines give, oldest first; "" for a line that names nobody. The chat fades
    out after a while: a line is read by what is active in it, not by what is still shown."""
    in_chat = lambda word, tail: [each for each in device.find(word)
                                  if "ChatUnit" in each["path"] and each["path"].endswith(tail)]
    # Every line has one of each, in the same order; the lines' paths are all alike.
    lines = zip(in_chat("Name", "/NameTag/Name"), in_chat("Message", "/Message"))
    return [name["text"] if name["active"] else "" for name, message in lines
            if message["active"] and message["text"] == "has joined"]


def seated(device):
    return [player["number"] for player in state(device)["players"]]


class Session:
    def __init__(self, scenario, clients=2, dedicated=False, data_dirs=(), host_seed=1, client_options=(),
                 signed_in=False, own_options=()):
        """A dedicated host has no window, and plays the invisible placeholder as it does in a room. `data_dirs` are
        the data folders of the host and then the clients, where they should not start empty. `client_options` go to
        every client, and the i-th of `own_options` to the i-th client as well; a `signed_in` client makes its
        account on the title before it joins."""
        self.scenario = scenario
        self.data_dirs = list(data_dirs)
        self.client_options = client_options
        self.own_options = list(own_options)
        self.signed_in = signed_in
        self.port = free_port()
        folder = self.data_dirs[0] if self.data_dirs else None
        self.host = scenario.device("--name", "Host", *["--host"] * dedicated, data_dir=folder, seed=host_seed)
        self.clients = []
        self.host.send("session-host", self.port)
        self.wait_until(lambda: seated(self.host), "the host's own player")
        for _ in range(clients):
            self.join()

    @property
    def devices(self):
        return [self.host, *self.clients]

    def join(self):
        """Another client, once everybody has seen it take its seat."""
        count = len(seated(self.host)) + 1
        data_dir = self.data_dirs[len(self.clients) + 1] if len(self.clients) + 1 < len(self.data_dirs) else None
        own = self.own_options[len(self.clients)] if len(self.clients) < len(self.own_options) else ()
        client = self.scenario.device("--name", f"Guest{count}", *self.client_options, *own, seed=count,
                                      data_dir=data_dir)
        if self.signed_in:
            client.user_id = client.send("challenge-sign-in")["id"]
        client.send("session-join", self.port)
        self.clients.append(client)
        self.wait_for_all(lambda device: len(seated(device)) == count, "the newcomer's seat")
        # The host gives a newcomer its cursor only once the newcomer's own numbers have come back over the line, and
        # that sets its status: an animal given before then would be taken away again.
        cursors = lambda: all(player["status"] != INACTIVE for player in state(self.host)["players"])
        if not cursors():
            self.wait_until(cursors, "the newcomer's cursor")
        self.step(10)
        return client

    def kill(self, client):
        """Ends its process with no goodbye."""
        self.clients.remove(client)
        client.process.kill()

    def give_animals(self):
        for number in seated(self.host):
            self.host.send("session-animal", number, number)
        self.wait_for_all(
            lambda device: all(player["animal"] != "NONE" for player in state(device)["players"]), "the animals"
        )
        for client in self.clients:
            client.send("session-picked")

    def change_scene(self, scene):
        self.host.send("session-scene", scene)
        self.wait_for_all(lambda device: device.scene == scene, f"the scene {scene}")

    def step(self, frames=1):
        for _ in range(frames):
            for device in self.devices:
                device.step()

    def run(self, seconds):
        self.step(round(seconds * FRAME_RATE))

    def wait_until(self, condition, what="the condition", seconds=30, real_time=False):
        """Runs all devices until `condition()` gives something true. Time-outs of the network need `real_time`."""
        stride = 3
        pace = RealTime() if real_time else None
        for _ in range(round(seconds * FRAME_RATE / stride)):
            self.step(stride)
            if pace:
                pace.keep(stride)
            if result := condition():
                return result
        self.host.fail(f"waited {seconds} s for {what}")

    def wait_for_all(self, condition, what, **how):
        self.wait_until(lambda: all(condition(device) for device in self.devices), what, **how)
