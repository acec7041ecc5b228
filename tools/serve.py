#!/usr/bin/env python3
"""Serves a built browser page (build/web/ by default) over HTTP/1.1, the way a web host would.

For every file the build also wrote as FILE.br and FILE.gz, the smallest copy the browser
accepts (its Accept-Encoding) is sent with the matching Content-Encoding; the others are sent
as they are. Every answer carries an ETag and "Cache-Control: no-cache", so a browser keeps its
copy and only asks whether it changed (the page's service worker keeps the offline copy).

A compressed copy is sent only when it resolves inside the served folder (a link out of it is
ignored). A connection that has not sent a whole request (its line and headers) within 10 s is
dropped, and at most 32 connections are served at once (the next ones wait to be accepted), so
a few idle or slow clients cannot hold the server or make it start a thread each without end.

    tools/serve.py [FOLDER] [--bind ADDRESS] [--port PORT] [--cert DIR] [--quiet]
                   [--request-timeout SECONDS] [--max-connections N]

--port 0 takes a free port. The first line printed is "serve: URL", the address served.
--cert DIR serves HTTPS with DIR/cert.pem and DIR/key.pem.
"""

import argparse
import email.utils
import http.server
import os
import pathlib
import socket
import ssl
import sys
import threading
import urllib.parse

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.ico': 'image/x-icon',
    '.txt': 'text/plain; charset=utf-8',
}

# The copies a build writes beside a file, by the name a browser accepts them under.
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


def accepted_encodings(header):
    """The content codings of an Accept-Encoding header that the browser takes (q above 0)."""
    accepted = set()
    for part in (header or '').split(','):
        name, _, params = part.strip().partition(';')
        name = name.strip().lower()
        quality = 1.0
        for param in params.split(';'):
            key, _, value = param.strip().partition('=')
            if key.strip() == 'q':
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            accepted.add(name)
    return accepted


def inside(root, path):
    """Whether path, its links followed, is the root or under it."""
    try:
        target = path.resolve()
    except (OSError, RuntimeError):
        return False
    return target == root or root in target.parents


def smallest_copy(path, accept_header, root):
    """The file to send for path: (file, coding or None), the smallest the browser accepts."""
    best, coding = path, None
    size = path.stat().st_size
    accepted = accepted_encodings(accept_header)
    for name, suffix in ENCODINGS:
        if name not in accepted:
            continue
        copy = path.with_name(path.name + suffix)
        if not inside(root, copy):
            continue
        try:
            copy_size = copy.stat().st_size
        except OSError:
            continue
        # A copy older than its file is stale (a build replaced the file only); brotli keeps
        # the file's time in whole seconds, hence the second's slack.
        if copy.stat().st_mtime + 1 < path.stat().st_mtime:
            continue
        if copy_size < size:
            best, coding, size = copy, name, copy_size
    return best, coding


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    server_version = 'BrimmoraServe/1'
    root = pathlib.Path('.')
    quiet = False
    request_timeout = 10.0

    def drop(self):
        """Ends a connection that has not sent a whole request in time."""
        self.log_message('dropped: no whole request within %g s', self.request_timeout)
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    def handle_one_request(self):
        # The request's line and headers must all come within the time; the answer may take
        # as long as the client needs to take it.
        self.deadline = threading.Timer(self.request_timeout, self.drop)
        self.deadline.daemon = True
        self.deadline.start()
        try:
            super().handle_one_request()
        finally:
            self.deadline.cancel()

    def parse_request(self):
        complete = super().parse_request()
        self.deadline.cancel()
        return complete

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        if not self.quiet:
            sys.stderr.write('serve: %s %s\n' % (self.address_string(), format % args))

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def resolve(self):
        """The file under the root that the request names, or None."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if '\0' in path:
            return None
        target = (self.root / path.lstrip('/')).resolve()
        if target != self.root and self.root not in target.parents:
            return None
        if target.is_dir():
            target = target / 'index.html'
        return target if target.is_file() else None

    def answer(self, send_body):
        path = self.resolve()
        if path is None:
            self.send_error(404, 'Not found')
            return
        body, coding = smallest_copy(path, self.headers.get('Accept-Encoding'), self.root)
        stat = body.stat()
        tag = '"%x-%x-%s"' % (stat.st_mtime_ns, stat.st_size, coding or 'identity')
        headers = {
            'Content-Type': TYPES.get(path.suffix.lower(), 'application/octet-stream'),
            'Cache-Control': 'no-cache',
            'ETag': tag,
            'Last-Modified': email.utils.formatdate(stat.st_mtime, usegmt=True),
            'Vary': 'Accept-Encoding',
            'X-Content-Type-Options': 'nosniff',
        }
        if path.name == 'sw.js':
            # The service worker may control the whole page from the page's own folder.
            headers['Service-Worker-Allowed'] = '/'
        if coding:
            headers['Content-Encoding'] = coding
        if tag in [t.strip() for t in (self.headers.get('If-None-Match') or '').split(',')]:
            self.send_response(304)
            for key in ('Cache-Control', 'ETag', 'Vary'):
                self.send_header(key, headers[key])
            self.send_header('Content-Length', '0')
            self.end_headers()
            return
        self.send_response(200)
        for key, value in headers.items():
            self.send_header(key, value)
        self.send_header('Content-Length', str(stat.st_size))
        self.end_headers()
        if not send_body:
            return
        with open(body, 'rb') as source:
            while True:
                chunk = source.read(1 << 16)
                if not chunk:
                    break
                self.wfile.write(chunk)


class Server(http.server.ThreadingHTTPServer):
    """A thread per connection, at most max_connections of them at once."""
    daemon_threads = True

    def __init__(self, address, handler, max_connections):
        super().__init__(address, handler)
        self.slots = threading.BoundedSemaphore(max_connections)

    def process_request(self, request, client_address):
        # While every slot is taken, new connections wait in the listening queue.
        self.slots.acquire()
        try:
            super().process_request(request, client_address)
        except BaseException:
            self.slots.release()
            raise

    def process_request_thread(self, request, client_address):
        try:
            super().process_request_thread(request, client_address)
        finally:
            self.slots.release()


def main():
    parser = argparse.ArgumentParser(description='Serves a built browser page.')
    parser.add_argument('folder', nargs='?', default='build/web')
    parser.add_argument('--bind', default='127.0.0.1')
    parser.add_argument('--port', type=int, default=8080)
    parser.add_argument('--cert', help='folder holding cert.pem and key.pem: serve HTTPS')
    parser.add_argument('--quiet', action='store_true', help='no line per request')
    parser.add_argument('--request-timeout', type=float, default=10.0,
                        help='seconds a connection has to send a whole request (default 10)')
    parser.add_argument('--max-connections', type=int, default=32,
                        help='connections served at once (default 32)')
    options = parser.parse_args()
    if options.request_timeout <= 0 or options.max_connections < 1:
        sys.exit('serve: --request-timeout must be above 0 and --max-connections at least 1')

    root = pathlib.Path(options.folder).resolve()
    if not (root / 'index.html').is_file():
        sys.exit('serve: %s has no index.html (build it with tools/web.sh)' % root)
    Handler.root = root
    Handler.quiet = options.quiet
    Handler.request_timeout = options.request_timeout
    server = Server((options.bind, options.port), Handler, options.max_connections)
    scheme = 'http'
    if options.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(os.path.join(options.cert, 'cert.pem'),
                                os.path.join(options.cert, 'key.pem'))
        server.socket = context.wrap_socket(server.socket, server_side=True)
        scheme = 'https'
    host, port = server.server_address[:2]
    print('serve: %s://%s:%d/' % (scheme, host, port), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
