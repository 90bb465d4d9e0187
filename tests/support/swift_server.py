#!/usr/bin/python3
"""Runs a one-device OpenStack Swift on loopback, with its files in the given folder.

Prints the proxy's port once it answers, and stops when its standard input closes.
"""
import getpass
import os
import signal
import socket
import sys
import time
from pathlib import Path

from swift.common import utils, wsgi
from swift.common.ring import RingBuilder

STORAGE_SERVERS = ("account", "container", "object")
CONFIGURATION = """
[DEFAULT]
bind_ip = 127.0.0.1
bind_port = {port}
workers = 0
user = {user}
swift_dir = {root}
devices = {root}/node
mount_check = false
disable_fallocate = true
log_level = CRITICAL

[pipeline:main]
pipeline = {name}-server

[app:{name}-server]
use = egg:swift#{name}
account_autocreate = true
"""


def free_ports(count):
    sockets = [socket.create_server(("127.0.0.1", 0)) for _ in range(count)]
    ports = [each.getsockname()[1] for each in sockets]
    for each in sockets:
        each.close()
    return ports


def write_ring(root, name, port):
    builder = RingBuilder(part_power=2, replicas=1, min_part_hours=1)
    builder.add_dev({"id": 0, "region": 1, "zone": 1, "ip": "127.0.0.1", "port": port, "device": "disk", "weight": 1})
    builder.rebalance()
    builder.get_ring().save(str(root / f"{name}.ring.gz"))


def start(root, name, port):
    configuration = root / f"{name}.conf"
    configuration.write_text(CONFIGURATION.format(root=root, name=name, port=port, user=getpass.getuser()))
    child = os.fork()
    if child == 0:
        try:
            wsgi.run_wsgi(str(configuration), f"{name}-server")
        finally:
            os._exit(1)
    return child


def wait_for(port):
    for _ in range(600):
        with socket.socket() as probe:
            if probe.connect_ex(("127.0.0.1", port)) == 0:
                return
        time.sleep(0.1)
    raise TimeoutError(f"Nothing listens on port {port}")


def main():
    root = Path(sys.argv[1])
    (root / "node" / "disk").mkdir(parents=True)
    utils.HASH_PATH_SUFFIX = b"tests"  # Instead of /etc/swift/swift.conf.
    ports = dict(zip((*STORAGE_SERVERS, "proxy"), free_ports(4)))
    for name in STORAGE_SERVERS:
        write_ring(root, name, ports[name])

    children = [start(root, name, port) for name, port in ports.items()]
    try:
        for port in ports.values():
            wait_for(port)
        print(ports["proxy"], flush=True)
        sys.stdin.read()
    finally:
        for child in children:
            os.kill(child, signal.SIGKILL)
            os.waitpid(child, 0)


main()
