"""Serves the built page on 127.0.0.1 until Ctrl+C: python3 serve.py FOLDER PORT.
As web/servers/nginx.conf does: each file's compressed copy beside it to a
browser that takes it, and Cache-Control that never lets a browser keep a
file of an older build."""
import functools
import http.server
import os
import re
import sys

folder, port = sys.argv[1], int(sys.argv[2])

# Files named by their content never change; every other file is asked
# again each time.
HASHED = re.compile(r"\.[0-9a-f]{16}\.(js|wasm)$")
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def cache_control(path):
    return "public, max-age=31536000, immutable" if HASHED.search(path) else "no-cache"


class Handler(http.server.SimpleHTTPRequestHandler):
    # Browsers compile WebAssembly as it streams in only when it comes
    # with its own type.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
        ".toml": "text/plain; charset=utf-8",
        ".zmt": "text/plain; charset=utf-8",
    }

    def send_head(self):
        self.encoding = None
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()  # a folder's redirect, or not found
        taken = {part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")}
        self.encoding = next((name for name, suffix in ENCODINGS if name in taken and os.path.isfile(path + suffix)), None)
        file = open(path + dict(ENCODINGS)[self.encoding] if self.encoding else path, "rb")
        stat = os.fstat(file.fileno())
        tag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}-{self.encoding or "identity"}"'
        if tag in self.headers.get("If-None-Match", ""):
            file.close()
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("ETag", tag)
        self.end_headers()
        return file

    def end_headers(self):
        self.send_header("Cache-Control", cache_control(self.path.split("?")[0]))
        self.send_header("Vary", "Accept-Encoding")
        if getattr(self, "encoding", None):
            self.send_header("Content-Encoding", self.encoding)
        super().end_headers()

    def log_message(self, format, *args):
        if not os.environ.get("ZELMAR_WEB_QUIET"):
            super().log_message(format, *args)


server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder))
print(f"ZELMAR: http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
