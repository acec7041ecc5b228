#!/usr/bin/env python3
"""The development server (tools/serve.py) on a small folder of its own: compressed copies that
lead out of the folder are not sent, a connection without a whole request is dropped in time,
and connections past the cap wait instead of getting a thread each."""

import gzip
import os
import pathlib
import socket
import subprocess
import sys
import tempfile
import time
import unittest

SERVE = pathlib.Path(__file__).resolve().parents[2] / 'tools' / 'serve.py'
TIMEOUT = 1.0  # the server's request deadline in these tests


def get(port, path, accept='gzip, br'):
    """(status, Content-Encoding, body) of a GET over a fresh connection."""
    with socket.create_connection(('127.0.0.1', port), 5) as s:
        s.sendall(('GET %s HTTP/1.1\r\nHost: x\r\nAccept-Encoding: %s\r\nConnection: close\r\n\r\n'
                   % (path, accept)).encode())
        data = b''
        while True:
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
    head, _, body = data.partition(b'\r\n\r\n')
    lines = head.decode('latin-1').split('\r\n')
    headers = {k.strip().lower(): v.strip() for k, _, v in (line.partition(':') for line in lines[1:])}
    return int(lines[0].split()[1]), headers.get('content-encoding'), body


class DevelopmentServer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix='brimmora-serve-')
        base = pathlib.Path(cls.tmp.name)
        site = base / 'site'
        site.mkdir()
        (site / 'index.html').write_text('<p>page</p>' * 40)
        # A copy inside the folder is sent; one that is a link to a file outside is not.
        (site / 'inside.js').write_text('var a = 1;\n' * 400)
        (site / 'inside.js.gz').write_bytes(gzip.compress((site / 'inside.js').read_bytes()))
        (site / 'outside.js').write_text('var b = 2;\n' * 400)
        secret = base / 'secret.gz'
        secret.write_bytes(gzip.compress(b'not for the browser'))
        os.symlink(secret, site / 'outside.js.gz')
        cls.server = subprocess.Popen(
            [sys.executable, str(SERVE), str(site), '--port', '0', '--quiet',
             '--request-timeout', str(TIMEOUT), '--max-connections', '2'],
            stdout=subprocess.PIPE, text=True)
        line = cls.server.stdout.readline()
        cls.port = int(line.strip().rstrip('/').rsplit(':', 1)[1])

    @classmethod
    def tearDownClass(cls):
        cls.server.kill()
        cls.server.wait()
        cls.server.stdout.close()
        cls.tmp.cleanup()

    def test_sends_only_copies_inside_the_folder(self):
        status, coding, body = get(self.port, '/inside.js')
        self.assertEqual((status, coding), (200, 'gzip'))
        self.assertEqual(gzip.decompress(body), b'var a = 1;\n' * 400)
        status, coding, body = get(self.port, '/outside.js')
        self.assertEqual((status, coding), (200, None))
        self.assertEqual(body, b'var b = 2;\n' * 400)

    def test_drops_a_connection_without_a_whole_request(self):
        for partial in (b'', b'GET /index.html HTTP/1.1\r\nHost: x\r\n'):
            with socket.create_connection(('127.0.0.1', self.port), 5) as s:
                s.sendall(partial)
                s.settimeout(TIMEOUT * 8)
                started = time.monotonic()
                self.assertEqual(s.recv(100), b'', 'the server answered a partial request')
                self.assertGreaterEqual(time.monotonic() - started, TIMEOUT * 0.8)

    def test_connections_past_the_cap_wait_for_a_free_one(self):
        stalled = [socket.create_connection(('127.0.0.1', self.port), 5) for _ in range(2)]
        try:
            time.sleep(0.2)  # both are taken by the server and hold its two connections
            started = time.monotonic()
            status, _, _ = get(self.port, '/index.html')
            waited = time.monotonic() - started
        finally:
            for s in stalled:
                s.close()
        self.assertEqual(status, 200)
        # Served once a stalled one was dropped at its deadline, not alongside them.
        self.assertGreaterEqual(waited, TIMEOUT * 0.5)


if __name__ == '__main__':
    unittest.main()
