# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""An X desktop of the test's own: Xvfb on a display number it finds free itself, with
openbox so that windows are decorated and maximised as on a desktop; windows found by
title, clicks and keys through xdotool, screenshots through ImageMagick."""

import os
import re
import select
import subprocess
import time

from .core import Failure, wait_for


class Shot:
    """A screenshot's pixels, read once."""

    def __init__(self, path):
        data = subprocess.run(["/usr/bin/convert", path, "-depth", "8", "ppm:-"],
                              stdout=subprocess.PIPE, check=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        self.path = path
        self.width, self.height = int(header.group(1)), int(header.group(2))
        self.pixels = data[header.end():]

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise Failure("the point %d,%d lies outside the screenshot" % (x, y))
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])

    def region(self, x, y, w, h):
        """The pixels of a box, row after row: equal bytes, equal looks."""
        return b"".join(self.pixels[3 * (row * self.width + x):3 * (row * self.width + x + w)]
                        for row in range(y, y + h))

    def find_in_row(self, y, colour):
        """The first x along the row with that colour; None if none."""
        return next((x for x in range(self.width) if self.pixel(x, y) == colour), None)

    def find_in_column(self, x, colour):
        return next((y for y in range(self.height) if self.pixel(x, y) == colour), None)

    def count(self, colour, box=None):
        x, y, w, h = box or (0, 0, self.width, self.height)
        want = bytes(colour)
        data = self.region(x, y, w, h)
        return sum(1 for i in range(0, len(data), 3) if data[i:i + 3] == want)

    def bounds(self, colour):
        """The box (left, top, right, bottom) holding every pixel of that colour; None if none."""
        want = bytes(colour)
        xs, ys = [], []
        for y in range(self.height):
            row = self.pixels[3 * y * self.width:3 * (y + 1) * self.width]
            at = row.find(want)
            while at >= 0:
                if at % 3 == 0:
                    xs.append(at // 3)
                    ys.append(y)
                at = row.find(want, at + 1)
        return (min(xs), min(ys), max(xs), max(ys)) if xs else None


class X:
    """An X server with openbox, started for the session; session.env["DISPLAY"] names it
    while it is the session's current one (use() switches back to it)."""

    def __init__(self, session, size="1024x768", window_manager=True):
        self.session = session
        self.size = size
        read_end, write_end = os.pipe()
        self.server = session.daemon(["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24",
                                      "-nolisten", "tcp", "-noreset"], "xvfb-%s.log" % size, pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                os.close(read_end)
                raise Failure("Xvfb did not start: %s" % open(os.path.join(session.tmp, "xvfb-%s.log" % size)).read())
            number += chunk
        os.close(read_end)
        self.display = ":%d" % int(number)
        self.env = dict(session.env, DISPLAY=self.display)
        self.use()
        if window_manager:
            session.daemon(["openbox"], "openbox-%s.log" % size, env=self.env)
            # Up once it has claimed the root window.
            wait_for("openbox did not start", lambda: "window id" in self.run(
                "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False))

    def use(self):
        self.session.env["DISPLAY"] = self.display
        self.session.x = self
        return self

    def run(self, *command, check=True):
        return self.session.run(*command, check=check, env=dict(self.session.env, DISPLAY=self.display))

    # Windows -------------------------------------------------------------------------

    def windows(self, pattern, pid=None, visible=True):
        """The ids of the windows whose title matches (an extended regular expression), of
        the process given if one is."""
        command = ["xdotool", "search"] + (["--onlyvisible"] if visible else [])
        # Without --all, xdotool gives the windows that meet either condition.
        command += ["--all", "--pid", str(pid)] if pid else []
        return self.run(*command, "--name", pattern, check=False).split()

    def wait_window(self, pattern, what=None, pid=None, timeout=20, other_than=()):
        """The id of a showing window whose title matches, once the window manager holds it
        (its frame's extents are set)."""
        def managed():
            for window in self.windows(pattern, pid):
                if window not in other_than and "=" in self.run("xprop", "-id", window, "_NET_FRAME_EXTENTS",
                                                                check=False):
                    return window
            return None
        return wait_for(what or "no window titled like '%s'" % pattern, managed, timeout)

    def showing(self, window):
        return "IsViewable" in self.run("xwininfo", "-id", window, check=False)

    def wait_gone(self, window, what, timeout=10):
        wait_for(what, lambda: not self.showing(window), timeout)

    def placed(self, window, slack=0):
        """Whether the window stands where the program places its own windows: its frame
        centred on the screen's available area, or, along a side where it is the longer,
        starting where the area starts (the window manager adds its border only once the
        window is on the screen, and the program places it again then)."""
        x, y, w, h = self.frame_of(window)
        ax, ay, aw, ah = self.work_area()
        def along(start, length, area_start, area_length):
            if length >= area_length:
                return abs(start - area_start) <= slack
            return abs(2 * start + length - 2 * area_start - area_length) <= 2 + 2 * slack
        return along(x, w, ax, aw) and along(y, h, ay, ah)

    def wait_placed(self, window, what, slack=0, timeout=10):
        try:
            wait_for("", lambda: self.placed(window, slack), timeout)
        except Failure:
            raise Failure("%s: the window did not come to its place (its frame %s, the area %s)" % (
                what, self.frame_of(window), self.work_area()))

    def outside(self, window, slack=0):
        """Why the window's frame leaves the screen's available area (None if it does not):
        it must lie inside, or start where the area starts along a side where it is the
        longer. At a scale above 1 the window's logical border may be a fraction of a logical
        pixel off, either way (a border of 22 screen pixels at scale 3 is 7 logical ones, 21
        on the screen): the slack allows that."""
        x, y, w, h = self.frame_of(window)
        ax, ay, aw, ah = self.work_area()

        def along(start, length, area_start, area_length):
            if length >= area_length:
                return abs(start - area_start) <= slack
            return area_start - slack <= start and start + length <= area_start + area_length + slack
        if not along(x, w, ax, aw):
            return "its frame (%d wide at x %d) leaves the screen's area (%d wide at x %d)" % (w, x, aw, ax)
        if not along(y, h, ay, ah):
            return "its frame (%d high at y %d) leaves the screen's area (%d high at y %d)" % (h, y, ah, ay)
        return None

    def wait_inside(self, window, what, slack=0, timeout=10):
        try:
            wait_for("", lambda: not self.outside(window, slack), timeout)
        except Failure:
            raise Failure("%s: %s" % (what, self.outside(window, slack)))

    def wait_maximised(self, window, what, timeout=10):
        """Waits for the window's frame to fill the screen's available area."""
        seen = {}

        def filled():
            seen["frame"], seen["area"] = self.frame_of(window), self.work_area()
            return seen["frame"] == seen["area"]
        try:
            wait_for("", filled, timeout)
        except Failure:
            raise Failure("%s: the window was not maximised (its frame %s, the area %s; %s '%s' %s)" % (
                what, seen.get("frame"), seen.get("area"), window, self.title(window),
                self.property(window, "_NET_WM_STATE").strip()))

    def title(self, window):
        return self.run("xdotool", "getwindowname", window, check=False).rstrip("\n")

    def wait_title(self, window, title, what=None, timeout=20):
        """Waits for the window's title to read exactly that (compared whole, any letters)."""
        try:
            wait_for("", lambda: self.title(window) == title, timeout)
        except Failure:
            raise Failure("%s: the title reads '%s', not '%s'" % (
                what or "the window's title did not change", self.title(window), title))

    def info(self, window):
        text = self.run("xwininfo", "-id", window)
        def field(name):
            return int(re.search(name + r":\s*(-?\d+)", text).group(1))
        return {"x": field("Absolute upper-left X"), "y": field("Absolute upper-left Y"),
                "width": field("Width"), "height": field("Height"), "border": field("Border width")}

    def origin(self, window):
        """The screen position of the window's client area."""
        info = self.info(window)
        return info["x"], info["y"]

    def frame_of(self, window):
        """The window's outer frame, title bar and borders included: (x, y, width, height)
        of the window the window manager put around it, just below the root."""
        root = re.search(r"Window id: (0x[0-9a-f]+)", self.run("xwininfo", "-root")).group(1)
        while True:
            parent = re.search(r"Parent window id: (0x[0-9a-f]+)", self.run("xwininfo", "-tree", "-id", window)).group(1)
            if parent == root:
                break
            window = parent
        info = self.info(window)
        return info["x"], info["y"], info["width"] + 2 * info["border"], info["height"] + 2 * info["border"]

    def work_area(self):
        values = re.findall(r"\d+", self.run("xprop", "-root", "_NET_WORKAREA").split("=", 1)[1])
        return tuple(int(v) for v in values[:4])

    def property(self, window, name):
        return self.run("xprop", "-id", window, name, check=False)

    # Input ---------------------------------------------------------------------------

    def click(self, x, y):
        """Clicks at a screen position. "mousemove --sync" waits for the pointer to move, so
        to where the pointer already is it would stall: click there without moving."""
        where = self.run("xdotool", "getmouselocation").split()[:2]
        if where == ["x:%d" % x, "y:%d" % y]:
            self.run("xdotool", "click", "1")
        else:
            self.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")

    def click_control(self, window, form, name, scale=1):
        """Clicks the middle of a control of a top-level window (form and control by
        objectName, as in control_places.txt), given the window's id."""
        left, top = self.origin(window)
        self.click(*centre(left, top, self.session.places().control(form, name), scale))

    def click_menu(self, frame, item, scale=1):
        """Clicks an item of the frame's menu bar, "<menu>/<objectName>" ("Form1/mnuExit")."""
        left, top = self.origin(frame)
        self.click(*centre(left, top, self.session.places().menu_item(item), scale))

    def focus(self, window):
        self.run("xdotool", "windowfocus", "--sync", window)

    def key(self, *keys, window=None, delay=40):
        """Types keys as a player does, into the window given (focused first) or the focused one."""
        if window:
            self.focus(window)
        self.run("xdotool", "key", "--delay", str(delay), *keys)

    def answer(self, window, key="Return"):
        """Focuses a window (a message box) and presses a key in it."""
        self.run("xdotool", "windowfocus", "--sync", window, "key", key)

    # Screenshots ---------------------------------------------------------------------

    def screenshot(self, name="screen.png"):
        path = os.path.join(self.session.tmp, name)
        self.run("import", "-window", "root", path)
        return Shot(path)

    def wait_screen(self, what, probe, timeout=10):
        """Takes screenshots until probe(shot) answers something true; returns (shot, answer)."""
        found = {}

        def look():
            shot = self.screenshot()
            answer = probe(shot)
            if answer:
                found["shot"] = shot
            return answer
        answer = wait_for(what, look, timeout)
        return found["shot"], answer


def box(left, top, place, scale):
    x, y, w, h = place
    return left + scale * x, top + scale * y, scale * w, scale * h


def centre(left, top, place, scale):
    x, y, w, h = box(left, top, place, scale)
    return x + w // 2, y + h // 2
