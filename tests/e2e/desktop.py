#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""The end-to-end tests' desktop: an X server of the test's own with a window manager, a
throwaway copy of the program's folder, clicks on the program's controls and menu items
found by their objectNames, and pixels read back from the screen.

    desktop.py COMMAND ARGUMENT...

Each command prints what it finds and ends with status 1 and a message when it fails
(lib.sh wraps each in a shell function of the same name, e2e_<command>). Where the
program's controls and menu items sit, and the constants of its drawing, come from the
table the build writes (control_places.txt, in E2E_TABLES): nothing here knows a place
or a number of the program's layout.

Daemons this starts (the X server, the window manager, the buses, the screen reader,
the Wayland compositor) outlive the command: it prints shell assignments naming them,
E2E_PIDS among them, for the test to stop them at its end.
"""

import os
import re
import shlex
import signal
import subprocess
import sys
import time


class Failure(Exception):
    """A step of the test failed; the message says what."""


def run(*command, check=True):
    """The command's standard output; a failure names the command when check is set."""
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if check and done.returncode != 0:
        raise Failure("%s failed: %s" % (command[0], done.stderr.strip()))
    return done.stdout


def until(seconds, probe, pause=0.05):
    """Calls probe until it gives something true or the time is up; returns its last answer."""
    deadline = time.monotonic() + seconds
    while True:
        answer = probe()
        if answer or time.monotonic() >= deadline:
            return answer
        time.sleep(pause)


def daemon(command, log, **options):
    """Starts a process that outlives this one, its output in the log file; returns it."""
    with open(log, "ab") as out:
        return subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT, **options)


def alive(pid):
    """Whether the process runs (a zombie left to a parent that does not reap it does not)."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (OSError, IndexError):
        return False


def stop(pids, seconds=5):
    """Ends the processes and waits a while for each to be gone."""
    for pid in pids:
        try:
            os.kill(pid, signal.SIGTERM)
        except OSError:
            pass
    for pid in pids:
        until(seconds, lambda: not alive(pid))


def assignments(**values):
    """Shell lines that set the variables (a list becomes an array; None unsets one)."""
    lines = []
    for name, value in values.items():
        if value is None:
            lines.append("unset %s" % name)
        elif isinstance(value, list):
            lines.append("%s=(%s)" % (name, " ".join(shlex.quote(str(v)) for v in value)))
        else:
            lines.append("export %s=%s" % (name, shlex.quote(str(value))))
    return "\n".join(lines)


def added_pids(*pids):
    """The shell line that adds the processes to those the test stops at its end."""
    return 'E2E_PIDS="$E2E_PIDS %s"' % " ".join(str(p) for p in pids)


# The build's tables --------------------------------------------------------------------

def table(name):
    """The path of a table the build writes for the tests, found in E2E_TABLES."""
    folder = os.environ.get("E2E_TABLES", "")
    path = os.path.join(folder, name)
    if not folder or not os.path.isfile(path) or os.path.getsize(path) == 0:
        raise Failure("no table %s in E2E_TABLES='%s': build the e2e_tables target" % (name, folder))
    return path


class Places:
    """control_places.txt: the controls' places, the menus the frame's bar shows under each
    title, and the drawing's constants."""

    def __init__(self):
        self.path = table("control_places.txt")
        self.places = {}
        self.order = []
        self.titles = {}
        self.constants = {}
        with open(self.path, encoding="utf-8") as lines:
            for line in lines:
                fields = line.rstrip("\n").split(" ", 2)
                if fields[0] == "title":
                    self.titles[fields[2]] = fields[1]
                elif fields[0] == "constant":
                    self.constants[fields[1]] = fields[2]
                elif len(fields) == 3:
                    window, control, rest = fields
                    self.places[(window, control)] = tuple(int(v) for v in rest.split())
                    self.order.append((window, control))

    def control(self, window, name):
        """The control's "x y width height" in logical pixels from its window's client area."""
        place = self.places.get((window, name))
        if place is None:
            raise Failure("%s has no control %s in %s" % (window, name, self.path))
        return place

    def constant(self, name):
        if name not in self.constants:
            raise Failure("no constant %s in %s" % (name, self.path))
        return self.constants[name]

    def menu_item(self, title, item):
        """The place of a menu item in the frame, given the frame's title now. The item is
        named "<menu>/<item>", or by its objectName in the menu that title shows, or by its
        number (from 1) there."""
        menu = self.titles.get(title, "MDIForm1")
        items = [(w, c) for (w, c) in self.order if c.startswith(menu + "/")]
        if item.isdigit():
            if not 1 <= int(item) <= len(items):
                raise Failure("menu item %s not found: the menu of %s has %d" % (item, menu, len(items)))
            return self.places[items[int(item) - 1]]
        wanted = item if "/" in item else menu + "/" + item
        for key in self.order:
            if key[1] == wanted:
                return self.places[key]
        raise Failure("no menu item %s in %s (the frame titled '%s' shows the menu of %s)" % (
            wanted, self.path, title, menu))


def copy_program(build, dest=""):
    """Copies the program and the files beside it, as the build lists them, into a fresh
    folder: the given one (made here), or a new one under the test's folder."""
    import shutil
    import tempfile
    if dest:
        os.makedirs(dest, exist_ok=True)
    else:
        dest = tempfile.mkdtemp(prefix="program.", dir=os.environ["E2E_TMP"])
    with open(table("program_files.txt"), encoding="utf-8") as files:
        for name in filter(None, (line.strip() for line in files)):
            source = os.path.join(build, name)
            if not os.path.exists(source):
                raise Failure("%s is missing: build the program and its data" % source)
            shutil.copy(source, dest)
    return dest


# Screenshots ---------------------------------------------------------------------------

class Shot:
    """A screenshot's pixels, read once through ImageMagick."""

    def __init__(self, path):
        data = subprocess.run(["/usr/bin/convert", path, "-depth", "8", "ppm:-"],
                              stdout=subprocess.PIPE, check=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        self.width, self.height = int(header.group(1)), int(header.group(2))
        self.pixels = data[header.end():]

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise Failure("the point %d,%d lies outside the screenshot" % (x, y))
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])

    def find_in_row(self, y, colour):
        """The first x, going right along the row, whose colour is that; None if none."""
        return next((x for x in range(self.width) if self.pixel(x, y) == colour), None)

    def find_in_column(self, x, colour):
        return next((y for y in range(self.height) if self.pixel(x, y) == colour), None)


def colour(text):
    return tuple(int(v) for v in text.split(","))


def rgb(value):
    return "%d,%d,%d" % value


def screenshot(path):
    run("import", "-window", "root", path)


# Windows and clicks --------------------------------------------------------------------

def wait_window(pattern, seconds=20):
    """The id of a showing window whose title matches, waited for. xdotool gives up with
    an X error when a window it looks at goes away meanwhile: it is asked again."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", pattern],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                   timeout=deadline - time.monotonic() + 1).stdout.split()
        except subprocess.TimeoutExpired:
            found = []
        if found:
            return found[0]
        time.sleep(0.1)
    raise Failure("no window titled like '%s' within %d s" % (pattern, seconds))


def window_origin(window):
    """The screen position of the window's client area."""
    info = run("xwininfo", "-id", window)
    x = re.search(r"Absolute upper-left X:\s*(-?\d+)", info).group(1)
    y = re.search(r"Absolute upper-left Y:\s*(-?\d+)", info).group(1)
    return int(x), int(y)


def click(x, y):
    """Clicks at a screen position. "mousemove --sync" waits for the pointer to move, so
    to the place the pointer already is it stalls for 15 s: click there without moving."""
    where = run("xdotool", "getmouselocation").split()[:2]
    if where == ["x:%d" % x, "y:%d" % y]:
        run("xdotool", "click", "1")
    else:
        run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")


def box(left, top, place, scale):
    x, y, w, h = place
    return left + scale * x, top + scale * y, scale * w, scale * h


def centre(left, top, place, scale):
    x, y, w, h = box(left, top, place, scale)
    return x + w // 2, y + h // 2


def click_control(window_id, window, name, scale=1):
    """Clicks the middle of a control of a top-level window, given its X window id."""
    click(*centre(*window_origin(window_id), Places().control(window, name), scale))


def click_menu(window_id, item, scale=1):
    """Clicks an item of the frame's menu bar, as the frame's title says which menu shows."""
    title = run("xdotool", "getwindowname", window_id).rstrip("\n")
    click(*centre(*window_origin(window_id), Places().menu_item(title, item), scale))


# The board -----------------------------------------------------------------------------

def find_board(window_id, tmp):
    """The screen position of the board's client area inside the frame: the first pixels
    of its background below and right of the frame's corner."""
    background = colour(Places().constant("boardBackground"))
    fx, _ = window_origin(window_id)
    path = os.path.join(tmp, "board-origin.png")
    screenshot(path)
    shot = Shot(path)
    top = shot.find_in_column(fx + 5, background)
    left = None if top is None else shot.find_in_row(top + 5, background)
    if left is None:
        raise Failure("the board's background was not found")
    return left, top


def board_box(left, top, scale, name):
    return box(left, top, Places().control("Form1", name), scale)


def board_crop(left, top, scale, name, below=""):
    """A board control's box as ImageMagick crops it: "WxH+X+Y"; cut where a second
    control given below it starts (a counter shares its lowest row with its "Add")."""
    x, y, w, h = board_box(left, top, scale, name)
    if below:
        h = board_box(left, top, scale, below)[1] - y
    return "%dx%d+%d+%d" % (w, h, x, y)


def stone_points(left, top, scale, *spaces):
    """A stone's disc covers its picture's pixel 8,16 (left of its mark): that point on
    the screen, inside the box's border, for each space (0 to 71) or "current"."""
    places = Places()
    border = int(places.constant("pictureBorder"))
    points = []
    for space in spaces:
        name = "Picture2" if space == "current" else "Picture1(%s)" % space
        x, y, _, _ = box(left, top, places.control("Form1", name), scale)
        points.append((x + scale * (border + 8), y + scale * (border + 16)))
    return points


# What a dock reads from a window: its class and icon -----------------------------------

def window_icons(window):
    """The window's _NET_WM_ICON: {"WxH": [ARGB, ...]}."""
    text = run("xprop", "-len", "100000000", "-id", window, "-notype", "-f", "_NET_WM_ICON", "32c",
               "_NET_WM_ICON", check=False)
    values = [int(v) for v in re.findall(r"\d+", text.split("=", 1)[1])] if "=" in text else []
    icons, i = {}, 0
    while i + 1 < len(values):
        w, h = values[i], values[i + 1]
        icons["%dx%d" % (w, h)] = values[i + 2:i + 2 + w * h]
        i += 2 + w * h
    return icons


def png_argb(path):
    data = subprocess.run(["/usr/bin/convert", path, "-depth", "8", "rgba:-"], stdout=subprocess.PIPE,
                          check=True).stdout
    return [(data[i + 3] << 24) | (data[i] << 16) | (data[i + 1] << 8) | data[i + 2] for i in range(0, len(data), 4)]


def differing_pixels(got, want):
    """The window system keeps icons with premultiplied alpha, so a colour may be off by
    the rounding of that (one step of the premultiplied value); a fully transparent
    pixel's colour is nothing."""
    bad = abs(len(got) - len(want))
    for g, w in zip(got, want):
        alpha = g >> 24
        if alpha != w >> 24 or any(abs((g >> s & 255) - (w >> s & 255)) * alpha > 255 for s in (0, 8, 16)):
            bad += 1
    return bad


def check_window_identity(row, window, wm_class, icons, want_sizes=""):
    """Checks a window's class and that its icon's pictures are those in the folder
    (<size>.png), with the sizes wanted ("48x48 64x64"; unless given, the folder's). The
    icon may change once the program runs, so it is read until it has them, for 10 s."""
    found = re.search(r'^WM_CLASS\(STRING\) = "[^"]*", "([^"]*)"$', run("xprop", "-id", window, "WM_CLASS"), re.M)
    actual = found.group(1) if found else ""
    if actual != wm_class:
        raise Failure("%s: the window's class is '%s', the desktop entry's StartupWMClass '%s'" % (row, actual, wm_class))

    def sizes_of(shown):
        return " ".join(sorted(shown, key=lambda s: (int(s.split("x")[0]), s)))

    deadline = time.monotonic() + 10
    shown = window_icons(window)
    while want_sizes and sizes_of(shown) != want_sizes and time.monotonic() < deadline:
        time.sleep(0.2)
        shown = window_icons(window)
    sizes = sizes_of(shown)
    if not sizes:
        raise Failure("%s: the window has no icon" % row)
    if want_sizes and sizes != want_sizes:
        raise Failure("%s: the window's icon has the sizes '%s', not '%s'" % (row, sizes, want_sizes))
    for size, pixels in shown.items():
        w, h = size.split("x")
        picture = os.path.join(icons, "%s.png" % w)
        if w == h and os.path.isfile(picture):
            bad = differing_pixels(pixels, png_argb(picture))
            if bad:
                raise Failure("%s: %d pixels of the window's %s icon differ from %s" % (row, bad, size, picture))
        elif not want_sizes:
            raise Failure("%s: the window's icon of %s is none of the sizes in %s" % (row, size, icons))
    return "%s: class %s, icons %s" % (row, actual, sizes + " ")


def startup_wm_class(entry):
    with open(entry, encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("StartupWMClass="):
                return line.rstrip("\n").split("=", 1)[1]
    raise Failure("%s names no StartupWMClass" % entry)


# An X desktop --------------------------------------------------------------------------

def display_numbers():
    """The X display numbers to try: E2E_DISPLAYS, "FIRST-LAST" (100-539 unless set), keeps
    the tests clear of other X servers. Each test starts at a number of its own within the
    range (from its shell's process id, so that parallel tests rarely race for one) and
    tries up to 41 numbers from there."""
    span = os.environ.get("E2E_DISPLAYS") or "100-539"
    found = re.fullmatch(r"(\d+)-(\d+)", span)
    if not found:
        raise Failure("E2E_DISPLAYS must be FIRST-LAST, as 100-539, not '%s'" % span)
    first, last = int(found.group(1)), int(found.group(2))
    if first > last:
        raise Failure("E2E_DISPLAYS: %d is beyond %d" % (first, last))
    count = min(last - first + 1, 41)
    start = first + os.getppid() % (last - first + 2 - count)
    return list(range(start, start + count))


def start_display(tmp):
    """Starts Xvfb on a free display, 1024 x 768 (or E2E_SCREEN) at depth 24 for exact
    colours, and openbox, so windows are decorated and maximised as on a desktop."""
    numbers = display_numbers()
    env = dict(os.environ)
    for n in numbers:
        if os.path.exists("/tmp/.X%d-lock" % n) or os.path.exists("/tmp/.X11-unix/X%d" % n):
            continue
        xvfb = daemon(["Xvfb", ":%d" % n, "-screen", "0", os.environ.get("E2E_SCREEN") or "1024x768x24",
                       "-nolisten", "tcp", "-noreset"], os.path.join(tmp, "xvfb.log"))
        env["DISPLAY"] = ":%d" % n

        def answers():
            return subprocess.run(["xdpyinfo"], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL).returncode == 0
        until(5, lambda: answers() or xvfb.poll() is not None)
        # Lost the race for this number to another server: try the next.
        if xvfb.poll() is not None:
            continue
        if not answers():
            stop([xvfb.pid])
            raise Failure("Xvfb did not start on :%d" % n)
        openbox = daemon(["openbox"], os.path.join(tmp, "openbox.log"), env=env)
        runtime = os.path.join(tmp, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        # The window manager is up once it has claimed the root window.
        if not until(5, lambda: "window id" in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, stdout=subprocess.PIPE,
                stderr=subprocess.DEVNULL, text=True).stdout):
            stop([openbox.pid, xvfb.pid])
            raise Failure("openbox did not start")
        return "\n".join([assignments(DISPLAY=":%d" % n, XDG_RUNTIME_DIR=runtime), added_pids(xvfb.pid, openbox.pid)])
    raise Failure("no free X display number among %s" % " ".join(map(str, numbers)))


# The accessibility bus and a screen reader ---------------------------------------------

def start_accessibility(tmp, atspi):
    """The accessibility bus, as a desktop session has it: a session bus of the test's own
    (its socket in the test's folder), the accessibility bus launcher and the AT-SPI
    registry on it, and the program told to speak to them. Settings are kept in memory,
    and the home and data folders are the test's. No X server is needed."""
    folder = os.path.join(tmp, "session")
    env = {name: os.path.join(folder, part) for name, part in
           (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache"))}
    for path in env.values():
        os.makedirs(path, exist_ok=True)
    env["GSETTINGS_BACKEND"] = "memory"
    env["XDG_RUNTIME_DIR"] = os.environ.get("XDG_RUNTIME_DIR") or os.path.join(tmp, "runtime")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    os.environ.update(env)

    address_file = os.path.join(folder, "address")
    with open(address_file, "w") as out:
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                "--address=unix:path=%s" % os.path.join(folder, "bus"), "--print-address=1"],
                               stdin=subprocess.DEVNULL, stdout=out,
                               stderr=open(os.path.join(folder, "dbus.log"), "w"))

    def address():
        with open(address_file) as lines:
            return lines.readline().strip()
    if not until(5, address):
        raise Failure("the session bus did not start: %s" % open(os.path.join(folder, "dbus.log")).read())
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"] = address()

    # The launcher starts the accessibility bus; the registry is started on it by the
    # first program that asks for it, so ask for it here, before the program.
    launcher = daemon(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], os.path.join(folder, "launcher.log"))
    until(5, lambda: subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                     "org.a11y.Bus.GetAddress"], stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL).returncode == 0)
    registry = subprocess.run(["/usr/bin/python3", "-c", "import pyatspi; pyatspi.Registry.getDesktop(0).childCount"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if registry.returncode != 0:
        raise Failure("the accessibility registry did not answer: %s %s" % (
            registry.stderr, open(os.path.join(folder, "launcher.log")).read()))
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    return "\n".join([assignments(**env), assignments(E2E_ATSPI=["/usr/bin/python3", atspi]),
                      added_pids(bus.pid, launcher.pid)])


def listen_accessibility(events, atspi):
    """Starts the driver's listener: every event it hears lands in the file, one a line."""
    listener = subprocess.Popen(["/usr/bin/python3", atspi, "listen", events], stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=open(events + ".err", "w"))
    if not until(5, lambda: wait_line(events, "^listening", 0)):
        raise Failure("the accessibility listener did not start: %s" % open(events + ".err").read())
    return added_pids(listener.pid)


def wait_line(path, pattern, seconds=10):
    """Whether a line of the file matches the regular expression, waited for."""
    def found():
        try:
            with open(path, encoding="utf-8", errors="replace") as lines:
                return any(re.search(pattern, line.rstrip("\n")) for line in lines)
        except OSError:
            return False
    return until(seconds, found)


def start_screen_reader(tmp):
    """Starts Debian's Orca on the accessibility bus, with settings of its own in the
    test's folder and no speech server (every utterance is logged as a "SPEECH OUTPUT:"
    line in E2E_SPEECH). Orca writes its log in blocks to a file, so it runs under
    script(1), writing to a terminal line by line. Orca refuses to start while another Orca
    of the same user runs anywhere on the machine: wait for that one to end."""
    folder = os.path.join(tmp, "orca")
    os.makedirs(os.path.join(folder, "prefs"), exist_ok=True)
    speech = os.path.join(folder, "speech.log")
    deadline = time.monotonic() + 120

    def said(text):
        with open(speech, encoding="utf-8", errors="replace") as log:
            return text in log.read()
    while True:
        open(speech, "w").close()
        env = dict(os.environ, SPEECHD_CMD=os.path.join(folder, "no-speech-server"))
        orca = daemon(["script", "-qfec", "orca -u %s --debug-file /dev/tty" % shlex.quote(os.path.join(folder, "prefs")),
                       speech], os.path.join(folder, "script.log"), env=env)
        if until(20, lambda: said("SPEECH OUTPUT: 'Screen reader on") or orca.poll() is not None) and orca.poll() is None:
            return "\n".join([assignments(E2E_ORCA=orca.pid, E2E_SPEECH=speech), added_pids(orca.pid)])
        stop_tree(orca.pid)
        if said("Another screen reader process is already running") and time.monotonic() < deadline:
            time.sleep(2)
            continue
        with open(speech, encoding="utf-8", errors="replace") as log:
            raise Failure("Orca did not start: %s" % "".join(log.readlines()[-3:]))


def children(pid):
    try:
        with open("/proc/%d/task/%d/children" % (pid, pid)) as found:
            return [int(p) for p in found.read().split()]
    except OSError:
        return []


def stop_tree(pid):
    """Ends a process (Orca stops on the hang-up of its terminal) and waits for it and
    every process under it to be gone."""
    tree, more = [], [pid]
    while more:
        tree += more
        more = [c for p in more for c in children(p)]
    stop([pid])
    for other in tree[1:]:
        until(5, lambda: not alive(other))
        stop([other])


def hear(speech, seen, pattern):
    """Waits up to 20 s for Orca to say something that matches, after line `seen`."""
    def said():
        with open(speech, encoding="utf-8", errors="replace") as log:
            return [line for line in log.readlines()[seen:] if "SPEECH OUTPUT: '" in line]
    if not until(20, lambda: any(re.search(pattern, line) for line in said())):
        raise Failure("Orca did not say '%s'; it said: %s" % (
            pattern, " ".join(m for line in said() for m in re.findall(r"SPEECH OUTPUT: '[^']*'", line))))


# Wayland -------------------------------------------------------------------------------

def start_wayland(tmp, size="1024x768"):
    """A Wayland desktop of the test's own: weston's headless compositor drawing with
    pixman (real pixels, no graphics card), its socket in the test's runtime folder.
    --debug lets weston-screenshooter read the screen. The desktop holds still for
    screenshots: a plain background, a panel without a clock, no fading, no screen lock,
    no on-screen keyboard. WAYLAND_DISPLAY is the socket's full path, which holds when
    XDG_RUNTIME_DIR changes, and DISPLAY is unset: the program cannot fall back on X."""
    runtime = os.environ.get("XDG_RUNTIME_DIR") or os.path.join(tmp, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    socket = os.path.join(runtime, "wayland-e2e")
    config = os.path.join(tmp, "weston.ini")
    with open(config, "w") as out:
        out.write("[core]\nidle-time=0\n[shell]\nbackground-color=0xff203040\nclock-format=none\nlocking=false\n"
                  "animation=none\nclose-animation=none\nstartup-animation=none\n[input-method]\npath=\n")
    width, height = size.split("x")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["XDG_RUNTIME_DIR"] = runtime
    weston = daemon(["weston", "--backend=headless-backend.so", "--use-pixman", "--width=" + width,
                     "--height=" + height, "--socket=wayland-e2e", "--config=" + config, "--debug",
                     "--log=" + os.path.join(tmp, "weston.log")], os.path.join(tmp, "weston.out"), env=env)
    if not until(10, lambda: os.path.exists(socket) or weston.poll() is not None) or weston.poll() is not None:
        raise Failure("weston did not start: %s" % run("tail", "-5", os.path.join(tmp, "weston.log"),
                                                         os.path.join(tmp, "weston.out"), check=False))
    return "\n".join([assignments(DISPLAY=None, WAYLAND_DISPLAY=None),
                      assignments(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket),
                      added_pids(weston.pid)])


def wayland_screenshot(tmp, path):
    """The whole Wayland screen through weston-screenshooter, which writes
    wayland-screenshot-<time>.png into its working folder."""
    import shutil
    import tempfile
    folder = tempfile.mkdtemp(prefix="shot.", dir=tmp)
    done = subprocess.run(["weston-screenshooter"], cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        raise Failure("weston-screenshooter failed: %s" % done.stdout)
    pictures = [f for f in os.listdir(folder) if f.startswith("wayland-screenshot-") and f.endswith(".png")]
    if not pictures:
        raise Failure("weston-screenshooter wrote no picture: %s" % done.stdout)
    shutil.move(os.path.join(folder, pictures[0]), path)
    shutil.rmtree(folder)


# The command line ----------------------------------------------------------------------

def numbers(*values):
    return " ".join(str(v) for v in values)


COMMANDS = {
    "table": lambda name: table(name),
    "constant": lambda name: Places().constant(name),
    "copy_program": copy_program,
    "start_display": start_display,
    "wait_window": lambda pattern: wait_window(pattern),
    "window_origin": lambda window: numbers(*window_origin(window)),
    "pixel": lambda path, x, y: rgb(Shot(path).pixel(int(x), int(y))),
    "find_in_row": lambda path, y, c: Shot(path).find_in_row(int(y), colour(c)),
    "find_in_column": lambda path, x, c: Shot(path).find_in_column(int(x), colour(c)),
    "click": lambda x, y: click(int(x), int(y)),
    "click_menu": lambda window, item, scale="1": click_menu(window, item, int(scale)),
    "control": lambda window, name: numbers(*Places().control(window, name)),
    "control_centre": lambda left, top, window, name, scale="1": numbers(
        *centre(int(left), int(top), Places().control(window, name), int(scale))),
    "click_control": click_control,
    "find_board": lambda window, tmp: numbers(*find_board(window, tmp)),
    "board_box": lambda left, top, scale, name: numbers(*board_box(int(left), int(top), int(scale), name)),
    "board_crop": lambda left, top, scale, name, below="": board_crop(int(left), int(top), int(scale), name, below),
    "click_board": lambda left, top, scale, name: click(*centre(int(left), int(top), Places().control("Form1", name),
                                                                int(scale))),
    "click_space": lambda left, top, scale, space: click(*stone_points(int(left), int(top), int(scale), space)[0]),
    "stone_point": lambda left, top, scale, *spaces: "\n".join(
        numbers(*point) for point in stone_points(int(left), int(top), int(scale), *spaces)),
    "check_window_identity": check_window_identity,
    "startup_wm_class": startup_wm_class,
    "start_accessibility": start_accessibility,
    "listen_accessibility": listen_accessibility,
    "wait_line": lambda path, pattern: None if wait_line(path, pattern) else sys.exit(1),
    "start_screen_reader": start_screen_reader,
    "stop_tree": lambda pid: stop_tree(int(pid)),
    "stop": lambda *pids: stop([int(p) for p in pids]),
    "hear": lambda speech, seen, pattern: hear(speech, int(seen), pattern),
    "start_wayland": start_wayland,
    "wayland_screenshot": wayland_screenshot,
}


def main():
    if len(sys.argv) < 2 or sys.argv[1] not in COMMANDS:
        print(__doc__ + "\nCommands: " + " ".join(sorted(COMMANDS)), file=sys.stderr)
        sys.exit(2)
    try:
        answer = COMMANDS[sys.argv[1]](*sys.argv[2:])
    except Failure as failure:
        row = os.environ.get("E2E_ROW", "")
        print("FAIL: %s%s" % (row + ": " if row else "", failure), file=sys.stderr)
        sys.exit(1)
    if answer is not None:
        # Paths keep the bytes they were given, UTF-8 or not.
        sys.stdout.buffer.write(os.fsencode(str(answer)) + b"\n")


if __name__ == "__main__":
    main()
