#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A throw-away FTP server for the gearbin tests and benchmarks.

Usage: ftpfixture.py ROOT USER PASSWORD

Serves ROOT to USER on 127.0.0.1 at a port the system picks, prints
"PORT <number>" once it listens, and runs until its standard input closes, so
it never outlives the process that started it.

Files whose names start with "halfway" are sent only half-way: the server then
closes the data connection and answers 426, as a server does whose transfer
broke. Files whose names start with "dropped" are cut the same way, and the
control connection is closed without a reply. Files whose names start with
"trickle" are sent a few bytes at a time, about two bytes a second. For files
whose names start with "liar" the server announces a size of 10 bytes and
sends the whole file.
"""
import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


class BreakingDTPHandler(ThrottledDTPHandler):
    def _cut_kind(self):
        f = self.file_obj
        if self.receive or f is None or not hasattr(f, "name"):
            return None
        name = os.path.basename(f.name)
        for kind in ("halfway", "dropped", "trickle"):
            if name.startswith(kind):
                return kind
        return None

    def send(self, data):
        kind = self._cut_kind()
        if kind == "trickle":
            # Four bytes at a time, each after the throttle's pause.
            self.write_limit = 4
            return super().send(data[:4])
        if kind:
            limit = os.fstat(self.file_obj.fileno()).st_size // 2
            data = data[:max(0, limit - self.tot_bytes_sent)]
            if not data:
                control = self.cmd_channel
                if kind == "halfway":
                    self._resp = ("426 Connection closed; transfer aborted.", logging.debug)
                else:
                    self._resp = ()
                self.close()
                if kind == "dropped":
                    control.close()
                return 0
        return super().send(data)


class FixtureHandler(FTPHandler):
    def ftp_SIZE(self, path):
        if os.path.basename(path).startswith("liar"):
            self.respond("213 10")
            return
        return super().ftp_SIZE(path)


def main():
    root, user, password = sys.argv[1:4]
    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT")
    handler = FixtureHandler
    handler.authorizer = authorizer
    handler.dtp_handler = BreakingDTPHandler
    handler.banner = "fixture ready"
    # A refused login is answered at once; pausing it only slows the tests.
    handler.auth_failed_timeout = 0
    server = FTPServer(("127.0.0.1", 0), handler)
    print("PORT %d" % server.socket.getsockname()[1], flush=True)

    closed = threading.Event()

    def watch_stdin():
        try:
            sys.stdin.buffer.read()
        finally:
            closed.set()

    threading.Thread(target=watch_stdin, daemon=True).start()
    # One poll at a time, so that closed input is noticed; each poll waits no
    # longer than the next scheduled task of the server allows.
    wait = 0.2
    try:
        while not closed.is_set():
            soonest = server.ioloop.loop(wait, blocking=False)
            wait = 0.2 if soonest is None else max(0.0, min(0.2, soonest))
    finally:
        server.close_all()


if __name__ == "__main__":
    main()
