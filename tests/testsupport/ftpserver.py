"""An FTP server on 127.0.0.1 for the update tests, built on Debian's python3-pyftpdlib.

Serves one folder to one user with a password, on a free port that it prints on its first
line of output ("PORT <number>"). --rate limits what each data connection sends, in bytes a
second, so that a test can act while a transfer is under way. The data goes out in even steps
of a twentieth of a second (pyftpdlib's own throttle sends a second's worth at once and then
pauses for up to two seconds).
"""
import argparse
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.ioloop import timer
from pyftpdlib.servers import FTPServer

STEP = 0.05  # seconds


class PacedDTPHandler(DTPHandler):
    """Sends at most rate * STEP bytes, then waits for the rest of that step."""

    rate = 0
    ac_out_buffer_size = 4096

    def __init__(self, sock, cmd_channel):
        super().__init__(sock, cmd_channel)
        self._sent = 0
        self._step_end = timer() + STEP
        self._waiting = None

    def use_sendfile(self):
        return False

    def send(self, data):
        sent = super().send(data[:max(1, int(self.rate * STEP) - self._sent)])
        self._sent += sent
        if self._sent >= self.rate * STEP:
            self._sent = 0
            now = timer()
            if self._step_end > now:
                self.del_channel()
                self._waiting = self.ioloop.call_later(self._step_end - now, self._resume,
                                                       _errback=self.handle_error)
            self._step_end = max(now, self._step_end) + STEP
        return sent

    def _resume(self):
        self._waiting = None
        self.add_channel(events=self.ioloop.WRITE)

    def close(self):
        if self._waiting is not None and not self._waiting.cancelled:
            self._waiting.cancel()
        super().close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--directory", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--rate", type=int, default=0)
    args = parser.parse_args()

    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.directory, perm="elr")

    class Handler(FTPHandler):
        pass

    Handler.authorizer = authorizer
    if args.rate > 0:
        class Paced(PacedDTPHandler):
            rate = args.rate

        Handler.dtp_handler = Paced

    server = FTPServer(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.socket.getsockname()[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
