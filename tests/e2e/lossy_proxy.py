"""A UDP relay on loopback that delays and drops datagrams, as a long and bad line does.

    with LossyProxy(upstream_port, round_trip=0.15, loss=0.05) as proxy:
        ...  # clients connect to proxy.port
"""

import heapq
import random
import select
import socket
import threading
import time


class LossyProxy:
    def __init__(self, upstream_port, round_trip=0.15, loss=0.05, seed=1):
        self.upstream = ("127.0.0.1", upstream_port)
        self.delay, self.loss = round_trip / 2, loss
        self.random = random.Random(seed)
        self.front = socket.socket(type=socket.SOCK_DGRAM)
        self.front.bind(("127.0.0.1", 0))
        self.port = self.front.getsockname()[1]
        self.backs = {}  # a socket towards the upstream for each client, so that it tells them apart
        self.clients = {}
        self.due = []  # (time, order, socket, datagram, address)
        self.order = 0
        self.forwarded = self.dropped = 0
        self.running = True
        self.thread = threading.Thread(target=self.relay, daemon=True)
        self.thread.start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        self.running = False
        self.thread.join()
        for sock in [self.front, *self.backs.values()]:
            sock.close()

    def queue(self, sock, datagram, address):
        if self.random.random() < self.loss:
            self.dropped += 1
            return
        self.order += 1
        heapq.heappush(self.due, (time.monotonic() + self.delay, self.order, sock, datagram, address))

    def relay(self):
        while self.running:
            wait = max(0, min(self.due[0][0] - time.monotonic(), 0.01)) if self.due else 0.01
            for sock in select.select([self.front, *self.backs.values()], [], [], wait)[0]:
                datagram, address = sock.recvfrom(65536)
                if sock is self.front:
                    if address not in self.backs:
                        back = socket.socket(type=socket.SOCK_DGRAM)
                        back.bind(("127.0.0.1", 0))
                        self.backs[address] = back
                        self.clients[back] = address
                    self.queue(self.backs[address], datagram, self.upstream)
                else:
                    self.queue(self.front, datagram, self.clients[sock])
            while self.due and self.due[0][0] <= time.monotonic():
                _, _, sock, datagram, address = heapq.heappop(self.due)
                sock.sendto(datagram, address)
                self.forwarded += 1
