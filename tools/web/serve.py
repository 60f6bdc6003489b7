#!/usr/bin/python3
"""Serves the built page: on this machine over http, or to a phone on the same network over
https with a certificate made here (a phone needs https for offline play and installing).

usage: serve.py SITE [--port N] [--https CERT_DIR]

With --https, CERT_DIR holds a certificate authority of its own (ca.pem, made once) and a
server certificate signed by it for this machine's names and addresses; install ca.pem on
the phone once (Settings > Security > Install a certificate) and the page is trusted there.
"""
import argparse
import functools
import http.server
import os
import socket
import ssl
import subprocess


def addresses():
    names = {"localhost", socket.gethostname()}
    ips = {"127.0.0.1"}
    try:
        out = subprocess.run(["hostname", "-I"], capture_output=True, text=True, check=True).stdout
        ips.update(out.split())
    except (OSError, subprocess.CalledProcessError):
        pass
    return sorted(names), sorted(ip for ip in ips if ":" not in ip)


def certificate(folder):
    os.makedirs(folder, exist_ok=True)
    ca_key, ca = os.path.join(folder, "ca-key.pem"), os.path.join(folder, "ca.pem")
    key, cert = os.path.join(folder, "server-key.pem"), os.path.join(folder, "server.pem")
    if not os.path.exists(ca):
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "825",
                        "-keyout", ca_key, "-out", ca, "-subj", "/CN=Kelvora Hospital local test CA"],
                       check=True, capture_output=True)
    names, ips = addresses()
    alt = ",".join(["DNS:" + n for n in names] + ["IP:" + i for i in ips])
    request = os.path.join(folder, "server.csr")
    subprocess.run(["openssl", "req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", request,
                    "-subj", "/CN=" + names[0]], check=True, capture_output=True)
    extensions = os.path.join(folder, "server.ext")
    with open(extensions, "w") as f:
        f.write("subjectAltName=" + alt + "\nextendedKeyUsage=serverAuth\n")
    subprocess.run(["openssl", "x509", "-req", "-in", request, "-CA", ca, "-CAkey", ca_key, "-CAcreateserial",
                    "-days", "397", "-out", cert, "-extfile", extensions], check=True, capture_output=True)
    return cert, key, ips


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript"}

    def end_headers(self):
        # A new build is seen at once; the service worker keeps what offline play needs.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("--port", type=int, default=8000)
    ap.add_argument("--https", metavar="CERT_DIR")
    o = ap.parse_args()
    handler = functools.partial(Handler, directory=o.site)
    if o.https:
        cert, key, ips = certificate(o.https)
        server = http.server.ThreadingHTTPServer(("0.0.0.0", o.port), handler)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
        for ip in ips:
            print(f"serve.py: https://{ip}:{o.port}/  (install {os.path.join(o.https, 'ca.pem')} on the phone once)")
    else:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", o.port), handler)
        print(f"serve.py: http://localhost:{o.port}/")
    server.serve_forever()


if __name__ == "__main__":
    main()
