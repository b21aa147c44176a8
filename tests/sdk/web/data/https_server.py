"""Local servers for the downloader tests: HTTPS and plain HTTP with the same pages, each on a free
port of 127.0.0.1; prints "HTTPS_PORT HTTP_PORT" once both listen.
Usage: https_server.py CERT KEY FILES_DIR"""
import os
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlparse

CHUNK = 16 * 1024


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send_body(self, body, status=200):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        url = urlparse(self.path)
        parts = url.path.strip("/").split("/")
        try:
            if parts[0] == "file":
                with open(os.path.join(self.server.files, os.path.basename(parts[1])), "rb") as f:
                    self.send_body(f.read())
            elif parts[0] == "sized":
                self.send_body(b"x" * int(parts[1]))
            elif parts[0] == "stream":
                self.stream(int(parts[1]))
            elif parts[0] == "status":
                self.send_body(b"status page", int(parts[1]))
            elif parts[0] == "redirect":
                self.send_response(302)
                self.send_header("Location", parse_qs(url.query)["to"][0])
                self.send_header("Content-Length", "0")
                self.end_headers()
            elif parts[0] == "loop":
                self.send_response(302)
                self.send_header("Location", "/loop")
                self.send_header("Content-Length", "0")
                self.end_headers()
            elif parts[0] == "stall":
                time.sleep(120)
            else:
                self.send_body(b"unknown", 404)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass

    def stream(self, total):
        """Chunked body of `total` bytes without a length; 0 streams until the client leaves."""
        self.send_response(200)
        self.send_header("Transfer-Encoding", "chunked")
        self.end_headers()
        sent = 0
        while total == 0 or sent < total:
            size = CHUNK if total == 0 else min(CHUNK, total - sent)
            self.wfile.write(b"%x\r\n" % size + b"x" * size + b"\r\n")
            sent += size
        self.wfile.write(b"0\r\n\r\n")


def serve(files, context=None):
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.files = files
    if context:
        server.socket = context.wrap_socket(server.socket, server_side=True)
    return server


def main():
    cert, key, files = sys.argv[1:4]
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    secure = serve(files, context)
    plain = serve(files)
    threading.Thread(target=plain.serve_forever, daemon=True).start()
    print(secure.server_address[1], plain.server_address[1], flush=True)
    secure.serve_forever()


if __name__ == "__main__":
    main()
