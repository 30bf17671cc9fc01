#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The score server out of descriptors: started with a limit of 128 open
files and its connection caps (in all and from one address) above that, it
is held at 200 connections; its CPU use over the measuring window (utime +
stime from /proc, as a share of one core) shows whether it spins on the
connections it cannot take. It must serve again once they are gone.

    bench/score_server_descriptors.py [program] [seconds]
"""

import os
import re
import socket
import subprocess
import sys
import tempfile
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build/release/server/zandrel-scores")
seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 5.0
folder = tempfile.mkdtemp()

server = subprocess.Popen(
    ["sh", "-c", 'ulimit -n 128 && exec "$0" "$@"', program, "--listen", "127.0.0.1:0",
     "--database", "sqlite:" + os.path.join(folder, "scores.db"), "--max-connections", "1000",
     "--max-connections-per-address", "1000"],
    stderr=subprocess.PIPE)
said = b""
while b"listening on" not in said:
    said = server.stderr.readline()
    if not said:
        sys.exit("the server did not start")
port = int(re.search(rb"127\.0\.0\.1:(\d+)/", said).group(1))


def cpu_seconds():
    fields = open("/proc/%d/stat" % server.pid).read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def home_page():
    with socket.create_connection(("127.0.0.1", port), timeout=10) as connection:
        connection.sendall(b"GET / HTTP/1.1\r\nHost: scores\r\nConnection: close\r\n\r\n")
        return connection.recv(64).split(b"\r\n")[0].decode()


held = []
for _ in range(200):
    connection = socket.socket()
    connection.settimeout(1)
    try:
        connection.connect(("127.0.0.1", port))
        held.append(connection)
    except OSError:
        connection.close()

before = cpu_seconds()
time.sleep(seconds)
share = (cpu_seconds() - before) / seconds
for connection in held:
    connection.close()
time.sleep(1)  # the server notices the closed connections
answer = home_page()
server.terminate()
server.wait()
print("held %d connections with 128 descriptors: %.0f %% of a core; afterwards: %s" % (len(held), share * 100, answer))
sys.exit(0 if share < 0.5 and answer.endswith("200 OK") else 1)
