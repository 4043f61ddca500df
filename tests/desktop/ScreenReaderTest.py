#!/usr/bin/python3
"""Reads Kestrine's windows over AT-SPI, as a screen reader such as Orca does, and acts through
it as a screen reader's user does: the main window, the profile list, the dialogs of the menus,
the progress window and the end message with its details. Every control that takes the focus or
can be acted on must have a name; the profile chooser must read as a combo box named after its
label whose text is the chosen profile.

It runs the program on a virtual X display of its own (Xvfb) with a session bus of its own, on
which the AT-SPI bus is started as a desktop starts it. With -v it prints what it read of each
window: role, name, text or value of every control.

Usage: ScreenReaderTest.py KESTRINE FAKE_FFMPEG [-v]
Exit status 77 (skipped) when Xvfb, dbus-daemon, the AT-SPI bus or pyatspi is missing.
"""

import os
import random
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
VERBOSE = "-v" in sys.argv
failures = []


def skip(why):
    print("screen reader test skipped: " + why)
    sys.exit(SKIPPED)


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what)
    return condition


if len(sys.argv) < 3:
    print(__doc__)
    sys.exit(2)
APP, FAKE = sys.argv[1], sys.argv[2]
for tool in ("Xvfb", "dbus-daemon"):
    if shutil.which(tool) is None:
        skip(tool + " is not installed")
if not os.path.exists("/usr/share/dbus-1/services/org.a11y.Bus.service"):
    skip("the AT-SPI bus (at-spi2-core) is not installed")

work = tempfile.mkdtemp(prefix="kestrine-screen-reader-")
started = []  # process groups of ours, ended at the end


def start(argv, env, **kwargs):
    process = subprocess.Popen(argv, env=env, start_new_session=True, **kwargs)
    started.append(process)
    return process


def end_all():
    # The last started first: the program, then the buses, then the display they talk to.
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
        # What the group started (the AT-SPI bus and registry) ends with it.
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    shutil.rmtree(work, ignore_errors=True)


def free_display(number):
    """Whether no X server holds the display: neither its lock file nor its abstract socket,
    which another file-system namespace's server may hold unseen."""
    if os.path.exists("/tmp/.X%d-lock" % number):
        return False
    probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        probe.bind("\0/tmp/.X11-unix/X%d" % number)
        return True
    except OSError:
        return False
    finally:
        probe.close()


def start_display():
    """A virtual display of our own; its number, or None."""
    for number in random.sample(range(200, 900), 20):
        if not free_display(number):
            continue
        read_end, write_end = os.pipe()
        start(["Xvfb", ":%d" % number, "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
               "-screen", "0", "1024x768x24"], os.environ.copy(), pass_fds=(write_end,),
              stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "xvfb.log"), "a"))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            ready = pipe.readline().strip()
        if ready == str(number) and accepts(number):
            return number
    return None


def accepts(number, timeout=10.0):
    """Whether the display takes a connection within the time."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            probe.connect("/tmp/.X11-unix/X%d" % number)
            return True
        except OSError:
            time.sleep(0.05)
        finally:
            probe.close()
    return False


def main():
    number = start_display()
    if number is None:
        skip("Xvfb did not start")

    env = {key: value for key, value in os.environ.items()
           if key not in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER")}
    for folder in ("config", "cache", "run", "home", "in", "out"):
        os.makedirs(os.path.join(work, folder), mode=0o700)
    env.update(DISPLAY=":%d" % number, HOME=os.path.join(work, "home"),
               XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_CACHE_HOME=os.path.join(work, "cache"),
               XDG_RUNTIME_DIR=os.path.join(work, "run"),
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", NO_AT_BRIDGE="0")

    # A session bus of our own; the AT-SPI bus is started on it when first asked for.
    bus = start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env,
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = bus.stdout.readline().strip()
    if not address:
        skip("dbus-daemon did not start")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    os.environ.update(DBUS_SESSION_BUS_ADDRESS=address, DISPLAY=env["DISPLAY"])
    try:
        import pyatspi  # noqa: E402 (reads the bus address as it is imported)
    except ImportError:
        skip("pyatspi (python3-pyatspi) is not installed")

    # The saved settings: a profile, an output folder, the fake FFmpeg.
    settings = os.path.join(work, "config", "Tallowmere", "Kestrine")
    os.makedirs(settings)
    with open(os.path.join(settings, "settings.ini"), "w") as ini:
        ini.write("[Options]\nOutputDirectory=%s/\nOutputFormat=MP3 - MPEG Layer-3 Audio\n"
                  "SameInput=0\nAnotherFFmpeg=%s\nNotUseAnotherFFmpeg=0\n"
                  % (os.path.join(work, "out"), FAKE))
    log = open(os.path.join(work, "kestrine.log"), "w+")
    start([APP], env, stdout=log, stderr=subprocess.STDOUT)

    def app():
        for candidate in pyatspi.Registry.getDesktop(0):
            if candidate is not None and candidate.name == "Kestrine with FFmpeg":
                return candidate
        return None

    def nodes(root):
        if root is None:
            return
        yield root
        for i in range(root.childCount):
            yield from nodes(root.getChildAtIndex(i))

    def states(node):
        return node.getState()

    def showing(node):
        return states(node).contains(pyatspi.STATE_SHOWING)

    def actions(node):
        try:
            action = node.queryAction()
        except NotImplementedError:
            return []
        return [action.getName(i) for i in range(action.nActions)]

    def text(node):
        try:
            t = node.queryText()
        except NotImplementedError:
            return None
        return t.getText(0, -1)

    def value(node):
        try:
            return node.queryValue().currentValue
        except NotImplementedError:
            return None

    def press(node, name):
        names = actions(node)
        if check(name in names, "%s %r offers no %s (only %s)" % (
                node.getRoleName(), node.name, name, names)):
            node.queryAction().doAction(names.index(name))

    def wait_for(find, what, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                found = find()
            except Exception:  # the tree changes under us while windows open and close
                found = None
            if found is not None:
                return found
            time.sleep(0.1)
        check(False, "no " + what + " within %g s" % timeout)
        log.seek(0)
        print("the program said:\n" + log.read())
        with open(os.path.join(work, "xvfb.log")) as xvfb:
            print("the display said:\n" + xvfb.read())
        raise SystemExit(1)

    def windows():
        a = app()
        return ", ".join("%s %r" % (w.getRoleName(), w.name) for w in
                         (a.getChildAtIndex(i) for i in range(a.childCount if a else 0))
                         if w is not None)

    def window(role, name_start, **wait):
        def find():
            a = app()
            for i in range(a.childCount if a else 0):
                w = a.getChildAtIndex(i)
                if w is not None and w.getRole() == role and w.name.startswith(name_start) \
                        and showing(w):
                    return w
            return None
        return wait_for(find, "%s %r (the program shows: %s)" % (
            pyatspi.Role(role), name_start, windows()), **wait)

    def popup(opener, name):
        """The menu an opener shows, once it shows."""
        def find():
            menu = opener.getChildAtIndex(0)
            return menu if menu is not None and menu.name == name and showing(menu) else None
        return wait_for(find, "menu %r under %s %r" % (name, opener.getRoleName(), opener.name))

    def key(name):
        """A key pressed as the user presses it (the registry sends it to the display)."""
        keysyms = {"Return": 0xff0d, "Right": 0xff53, "Down": 0xff54}
        pyatspi.Registry.generateKeyboardEvent(keysyms[name], None, pyatspi.KEY_SYM)
        time.sleep(0.05)

    def child(root, role, name):
        for node in nodes(root):
            if node.getRole() == role and node.name == name and showing(node):
                return node
        return None

    def read(win):
        """What a screen reader has of a window: every control named; -v prints them."""
        if VERBOSE:
            print("\n== %s %r" % (win.getRoleName(), win.name))
        for node in nodes(win):
            if node is win or not showing(node):
                continue
            acts = [a for a in actions(node) if a != "SetFocus"]
            focusable = states(node).contains(pyatspi.STATE_FOCUSABLE)
            if VERBOSE and (focusable or acts or node.name or text(node)):
                shown = text(node)
                extra = ""
                if shown is not None and shown != node.name:
                    extra += " text=%r" % shown
                if value(node) is not None:
                    extra += " value=%g" % value(node)
                if node.description:
                    extra += " description=%r" % node.description
                if acts:
                    extra += " actions=%s" % ",".join(acts)
                print("   %-12s %r%s" % (node.getRoleName(), node.name, extra))
            if focusable or acts:
                check(node.name.strip() != "", "%s in %r has no name" % (
                    node.getRoleName(), win.name))

    # The main window: a frame, every control named, the profile chooser with its value.
    main = window(pyatspi.ROLE_FRAME, "Kestrine with FFmpeg")
    read(main)
    chooser = child(main, pyatspi.ROLE_COMBO_BOX, "Output Format:")
    if check(chooser is not None, "no combo box named 'Output Format:'"):
        check(text(chooser) == "MP3 - MPEG Layer-3 Audio",
              "the chooser's text is %r, not the saved profile" % text(chooser))
        check("Ctrl + P" in chooser.description, "the chooser does not tell of Ctrl+P")
        labels = [r for r in chooser.getRelationSet()
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        check(labels and labels[0].getTarget(0).name == "Output Format:",
              "the chooser is not labelled by 'Output Format:'")
    for name in ("Home Page", "www.tallowmere.example"):
        check(child(main, pyatspi.ROLE_LINK, name) is not None, "no link %r" % name)

    # The profile list, opened by the chooser's action (on its first item, as from the keyboard),
    # is its child: Qt leaves pop-up menus out of the application's windows.
    press(chooser, "ShowMenu")
    profiles = popup(chooser, "Profile list")
    read(profiles)
    items = [profiles.getChildAtIndex(i).name for i in range(profiles.childCount)
             if profiles.getChildAtIndex(i).getRole() == pyatspi.ROLE_MENU_ITEM]
    check(len(items) == 26 and items[-1] == "Manual conversion",
          "the profile list holds %d items, not the 25 categories and 'Manual conversion'"
          % len(items))
    # Right opens the first category, as the keys of a screen reader's user do; Return takes its
    # first profile and closes the menus.
    audio = child(profiles, pyatspi.ROLE_MENU_ITEM, "General Audio Format")
    key("Right")
    category = popup(audio, "General Audio Format")
    read(category)
    chosen = category.getChildAtIndex(0).name
    key("Return")
    wait_for(lambda: chooser if text(chooser) == chosen else None,
             "chooser reading the chosen profile %r" % chosen)

    # The manual conversion dialog, from the list's last item, chosen with the keys as a user
    # does (a press through AT-SPI would wait for the modal dialog to close before it answers).
    press(chooser, "ShowMenu")
    popup(chooser, "Profile list")
    for k in ["Down"] * 25 + ["Return"]:
        key(k)
    manual = window(pyatspi.ROLE_DIALOG, "Manual conversion")
    read(manual)
    press(child(manual, pyatspi.ROLE_PUSH_BUTTON, "Cancel"), "Press")
    wait_for(lambda: main if not showing(manual) else None, "manual conversion closing")

    # The Advanced menu from its label (opened from the keyboard, on its first item), and its two
    # dialogs.
    for keys, title, close in ((["Down"] * 6, "About Kestrine", "OK"),
                               (["Down"] * 2, "Use another FFmpeg", "Cancel")):
        # A button that opens a menu reads as a push button under Qt 6.4 and as a menu button
        # (push button menu) under later Qt, as Orca names it.
        opener = (child(main, pyatspi.ROLE_PUSH_BUTTON_MENU, "Advanced")
                  or child(main, pyatspi.ROLE_PUSH_BUTTON, "Advanced"))
        if not check(opener is not None, "no button named 'Advanced' in the main window"):
            raise SystemExit(1)
        press(opener, "ShowMenu")
        advanced = popup(opener, "Advanced")
        read(advanced)
        for k in keys + ["Return"]:
            key(k)
        dialog = window(pyatspi.ROLE_DIALOG, title)
        read(dialog)
        press(child(dialog, pyatspi.ROLE_PUSH_BUTTON, close), "Press")
        wait_for(lambda: main if not showing(dialog) else None, title + " closing")

    # A batch handed over by a second start: the progress window, then the end message.
    for name, mode in (("first.avi", "progress 2500"), ("second.avi", "broken")):
        with open(os.path.join(work, "in", name), "w") as clip:
            clip.write(mode)
    second = subprocess.run([APP, os.path.join(work, "in", "first.avi"),
                             os.path.join(work, "in", "second.avi")], env=env, timeout=30)
    check(second.returncode == 0, "the second start ended with %d" % second.returncode)
    progress = window(pyatspi.ROLE_DIALOG, "Kestrine with FFmpeg (1/2)")
    wait_for(lambda: next((n for n in nodes(progress) if n.getRole() == pyatspi.ROLE_LABEL
                           and n.name.startswith("first.")), None),
             "file name in the progress window")
    read(progress)
    bar = child(progress, pyatspi.ROLE_PROGRESS_BAR, "Progress")
    check(bar is not None and value(bar) is not None, "no progress bar named 'Progress' with a value")
    for caption in ("Time elapsed: ", "Time estimated: "):
        check(child(progress, pyatspi.ROLE_LABEL, caption) is not None, "no label %r" % caption)

    end = window(pyatspi.ROLE_ALERT, "Kestrine with FFmpeg", timeout=30)
    check(child(end, pyatspi.ROLE_LABEL, "second.avi, file conversion failed.") is not None,
          "the end message does not read 'second.avi, file conversion failed.'")
    press(child(end, pyatspi.ROLE_PUSH_BUTTON, "Show Details..."), "Press")
    details = wait_for(lambda: child(end, pyatspi.ROLE_TEXT, "Details"), "details named 'Details'")
    read(end)
    check("second.avi" in (text(details) or ""), "the details do not name second.avi")
    press(child(end, pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press")


try:
    main()
finally:
    end_all()
if failures:
    print("%d failure(s)" % len(failures))
    sys.exit(1)
print("every window read, every control named")
