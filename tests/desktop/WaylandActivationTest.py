#!/usr/bin/python3
"""A second start brings the running Kestrine to the front under Wayland with its launcher's
token, as a desktop's launcher starts it: in a headless sway (which offers xdg-activation and is
told to give the focus to a window whose activation it accepts), the running window is on a
workspace out of view; a second start without a token leaves it there, a second start with the
token XDG_ACTIVATION_TOKEN that a launcher asked sway for brings it forward. The running
instance's own Wayland log shows the token going to xdg_activation_v1.activate, and Qt warns of
nothing. The window's app id is the program's desktop id.

sway refuses to run as root: run as root, the test runs sway and the program as "nobody".

Usage: WaylandActivationTest.py KESTRINE
Exit status 77 (skipped) when sway or Qt's Wayland plugin is missing, or "nobody" cannot run the
program.
"""

import glob
import json
import os
import re
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
DESKTOP_ID = "example.kestrine.Kestrine"
failures = []


def skip(why):
    print("Wayland activation test skipped: " + why)
    sys.exit(SKIPPED)


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what)
    return condition


if len(sys.argv) < 2:
    print(__doc__)
    sys.exit(2)
APP = sys.argv[1]
if shutil.which("sway") is None or shutil.which("swaymsg") is None:
    skip("sway is not installed")
if not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
    skip("Qt's Wayland platform plugin (qt6-wayland) is not installed")

as_user = []
work = tempfile.mkdtemp(prefix="kestrine-wayland-")
os.chmod(work, 0o755)
if os.geteuid() == 0:
    as_user = ["runuser", "-u", "nobody", "--"]
    os.chown(work, 65534, 65534)
run = os.path.join(work, "run")
os.mkdir(run, 0o700)
for folder in ("home", "config"):
    os.mkdir(os.path.join(work, folder))
if as_user:
    for folder in ("run", "home", "config"):
        os.chown(os.path.join(work, folder), 65534, 65534)

env = {key: value for key, value in os.environ.items()
       if key not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID",
                      "DBUS_SESSION_BUS_ADDRESS", "SWAYSOCK", "QT_QPA_PLATFORM")}
env.update(XDG_RUNTIME_DIR=run, HOME=os.path.join(work, "home"),
           XDG_CONFIG_HOME=os.path.join(work, "config"), WLR_BACKENDS="headless",
           WLR_RENDERER="pixman", WLR_LIBINPUT_NO_DEVICES="1",
           DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/kestrine-test-bus")
# A start handed over to the running instance ends at once; its leaks at exit are the toolkit's.
if "ASAN_OPTIONS" in env:
    env["ASAN_OPTIONS"] += ":detect_leaks=0"
started = []


def start(argv, extra=None, **kwargs):
    process = subprocess.Popen(as_user + ["env"] + ["%s=%s" % kv for kv in (extra or {}).items()]
                               + argv, env=env, start_new_session=True, **kwargs)
    started.append(process)
    return process


def run_as_user(argv, extra=None, **kwargs):
    return subprocess.run(as_user + ["env"] + ["%s=%s" % kv for kv in (extra or {}).items()]
                          + argv, env=env, **kwargs)


def end_all():
    for process in reversed(started):
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(process.pid, sig)
            except ProcessLookupError:
                break
            try:
                process.wait(timeout=5)
                break
            except subprocess.TimeoutExpired:
                continue
    shutil.rmtree(work, ignore_errors=True)


def wait_until(condition, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return False


def activation_token(display):
    """Asks the compositor for an xdg-activation token, as a launcher does (the Wayland wire
    protocol spoken directly: wl_display, wl_registry, xdg_activation_v1)."""
    def message(obj, opcode, payload=b""):
        return struct.pack("<II", obj, ((8 + len(payload)) << 16) | opcode) + payload

    def string(text):
        data = text.encode() + b"\0"
        return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)

    def read_string(body, at):
        length = struct.unpack_from("<I", body, at)[0]
        return body[at + 4:at + 4 + length - 1].decode()

    sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    sock.settimeout(10)
    sock.connect(os.path.join(run, display))
    pending = b""

    def events():
        nonlocal pending
        while True:
            while len(pending) >= 8:
                obj, word = struct.unpack_from("<II", pending)
                size = word >> 16
                if len(pending) < size:
                    break
                body, pending = pending[8:size], pending[size:]
                if obj == 1 and word & 0xffff == 0:
                    raise RuntimeError("Wayland protocol error")
                yield obj, word & 0xffff, body
            chunk = sock.recv(65536)
            if not chunk:
                raise RuntimeError("the compositor closed the connection")
            pending += chunk

    # wl_display.get_registry(2), wl_display.sync(3): the globals, then done.
    sock.sendall(message(1, 1, struct.pack("<I", 2)) + message(1, 0, struct.pack("<I", 3)))
    name = None
    for obj, opcode, body in events():
        if obj == 2 and opcode == 0 and read_string(body, 4) == "xdg_activation_v1":
            name = struct.unpack_from("<I", body)[0]
        if obj == 3 and opcode == 0:
            break
    if name is None:
        return None
    # wl_registry.bind(name, "xdg_activation_v1", 1, 4), get_activation_token(5), commit.
    sock.sendall(message(2, 0, struct.pack("<I", name) + string("xdg_activation_v1")
                         + struct.pack("<II", 1, 4))
                 + message(4, 1, struct.pack("<I", 5)) + message(5, 3))
    for obj, opcode, body in events():
        if obj == 5 and opcode == 0:
            sock.close()
            return read_string(body, 0)


def main():
    config = os.path.join(work, "sway.conf")
    with open(config, "w") as f:
        f.write("output HEADLESS-1 resolution 1024x768\nxwayland disable\n"
                "focus_on_window_activation focus\n")
    os.chmod(config, 0o644)
    sway = start(["sway", "-c", config], stdout=subprocess.DEVNULL,
                 stderr=open(os.path.join(work, "sway.log"), "w"))
    if not wait_until(lambda: glob.glob(os.path.join(run, "wayland-*[0-9]"))
                      and glob.glob(os.path.join(run, "sway-ipc.*.sock"))):
        skip("sway did not start here (exit %s)" % sway.poll())
    display = os.path.basename(glob.glob(os.path.join(run, "wayland-*[0-9]"))[0])
    env.update(WAYLAND_DISPLAY=display, SWAYSOCK=glob.glob(os.path.join(run, "sway-ipc.*.sock"))[0],
               QT_QPA_PLATFORM="wayland")

    def window_state():
        """Whether sway has a window with our app id, and whether it has the focus."""
        tree = run_as_user(["swaymsg", "-t", "get_tree"], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL)
        found = has_focus = False
        nodes = [json.loads(tree.stdout)] if tree.returncode == 0 else []
        while nodes:
            node = nodes.pop()
            if node.get("app_id") == DESKTOP_ID:
                found = True
                has_focus = has_focus or node.get("focused", False)
            nodes += node.get("nodes", []) + node.get("floating_nodes", [])
        return found, has_focus

    def shown():
        return window_state()[0]

    def focused():
        return window_state()[1]

    log_path = os.path.join(work, "first.log")
    first = start([APP], {"WAYLAND_DEBUG": "client"}, stdout=subprocess.DEVNULL,
                  stderr=open(log_path, "w"))
    wait_until(lambda: shown() or first.poll() is not None)
    if first.poll() is not None:
        with open(log_path) as log:
            said = log.read()[-2000:]
        if "Permission denied" in said or first.returncode == 126:
            skip("the program cannot be run as nobody here")
        check(False, "the program ended at once (%s):\n%s" % (first.returncode, said))
        return
    check(shown(), "no window with the app id %s" % DESKTOP_ID)
    check(wait_until(focused), "the first window has no focus")

    # The running window out of view, on a workspace of its own.
    run_as_user(["swaymsg", "workspace 2"], stdout=subprocess.DEVNULL)
    check(wait_until(lambda: not focused()), "the window kept the focus")

    second = run_as_user([APP], timeout=30, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    check(second.returncode == 0, "a second start without a token ended with %d" % second.returncode)
    time.sleep(1)
    check(not focused(), "without a token the window came forward all the same")

    token = activation_token(display)
    if not check(token, "sway gave no activation token"):
        return
    second = run_as_user([APP], {"XDG_ACTIVATION_TOKEN": token}, timeout=30,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    check(second.returncode == 0, "a second start with a token ended with %d:\n%s" % (
        second.returncode, second.stdout.decode(errors="replace")))
    check(wait_until(focused), "with the token the window did not come forward")

    with open(log_path) as log:
        lines = log.read().splitlines()
    check(any(re.search(r"xdg_activation_v1@\d+\.activate\(\"%s\", wl_surface@\d+\)" % token, line)
              for line in lines), "the running instance did not activate with the token")
    warnings = [line for line in lines if not line.startswith("[") and line.strip()]
    check(not warnings, "the running instance said: %s" % "\n".join(warnings))


try:
    main()
finally:
    end_all()
if failures:
    print("%d failure(s)" % len(failures))
    sys.exit(1)
print("the running window came forward with the launcher's token")
