# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""The accessibility bus, as a desktop session has it, and the program read and driven
over it as a screen reader does (AT-SPI through Debian's python3-pyatspi, in this process,
which must be /usr/bin/python3's). Nothing here depends on the window system: the same
steps serve on X11 and on Wayland.

An accessible is named by its role and name ("push button", "Next >"); a name that starts
with "~" is a regular expression searched in the name. Names keep their blanks. Menu items
are found by their names like any control."""

import os
import re
import subprocess

from .core import Failure, wait_for


def session_bus(session, socket):
    """Starts a session bus listening on the socket given (made here); returns its address."""
    session.daemon(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:path=" + socket],
                   "dbus-%s.log" % os.path.basename(os.path.dirname(socket)))
    wait_for("the session bus did not start", lambda: os.path.exists(socket))
    return "unix:path=" + socket


class Accessibility:
    """A session bus of the test's own (its socket in the test's folder), the accessibility
    bus launcher and the AT-SPI registry on it; the program is told to speak to them, with
    settings kept in memory and its configuration folders the test's."""

    def __init__(self, session, app="zandrel"):
        self.session, self.app_name = session, app
        folder = session.folder("session")
        for name, part in (("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache")):
            session.env[name] = session.folder("session/" + part)
        session.env["GSETTINGS_BACKEND"] = "memory"
        address = session_bus(session, os.path.join(folder, "bus"))
        session.env["DBUS_SESSION_BUS_ADDRESS"] = address
        # The launcher starts the accessibility bus; the registry is started on it by the
        # first program that asks for it: this process, before the program.
        session.daemon(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "session/launcher.log")
        wait_for("the accessibility bus did not start", lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=session.env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL).returncode == 0)
        # pyatspi finds the bus through this process's environment, once, when first imported.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        import pyatspi
        from gi.repository import Atspi, GLib
        self.pyatspi, self.glib = pyatspi, GLib
        desktop = pyatspi.Registry.getDesktop(0)
        # Every answer fresh from the program: nothing kept from an earlier look.
        desktop.set_cache_mask(Atspi.Cache.NONE)
        desktop.childCount
        session.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        session.accessible = self
        self.events = None

    # The tree ------------------------------------------------------------------------

    def _pump(self):
        context = self.glib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def application(self):
        self._pump()
        for app in self.pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.name == self.app_name:
                    return app
            except Exception:
                continue
        return None

    @staticmethod
    def walk(node):
        """Every accessible under node, node first; objects that vanish meanwhile are skipped."""
        stack = [node]
        while stack:
            current = stack.pop()
            if current is None:
                continue
            yield current
            try:
                found = [current.getChildAtIndex(i) for i in range(current.childCount)]
            except Exception:
                continue
            stack.extend(reversed(found))

    @staticmethod
    def matches(accessible, role, name):
        try:
            if accessible.getRoleName() != role:
                return False
            actual = accessible.name
        except Exception:
            return False
        return re.search(name[1:], actual) is not None if name.startswith("~") else actual == name

    def showing(self, accessible):
        try:
            return accessible.getState().contains(self.pyatspi.STATE_SHOWING)
        except Exception:
            return False

    def find(self, role, name):
        """The first accessible of the program with that role and name, showing ones first."""
        app = self.application()
        if app is None:
            return None
        found = [a for a in self.walk(app) if self.matches(a, role, name)]
        found.sort(key=lambda a: not self.showing(a))
        return found[0] if found else None

    def states(self, accessible):
        return sorted(self.pyatspi.stateToString(s) for s in accessible.getState().getStates())

    def describe(self, accessible):
        return "%s '%s' (%s)" % (accessible.getRoleName(), accessible.name, " ".join(self.states(accessible)))

    def wait(self, role, name, what=None, timeout=10):
        """The accessible, once it exists and shows."""
        return wait_for(what or "no showing %s named '%s'" % (role, name),
                        lambda: (lambda a: a if a is not None and self.showing(a) else None)(self.find(role, name)),
                        timeout)

    def gone(self, role, name, what=None, timeout=10):
        wait_for(what or "%s '%s' still shows" % (role, name),
                 lambda: (lambda a: a is None or not self.showing(a))(self.find(role, name)), timeout)

    def checked(self, role, name):
        accessible = self.wait(role, name)
        return accessible.getState().contains(self.pyatspi.STATE_CHECKED)

    def actions(self, role, name):
        action = self.wait(role, name).queryAction()
        return [action.getName(i) for i in range(action.nActions)]

    def do(self, role, name, action=None, what=None, may_end=False):
        """Does the accessible's action (its first when none is named). may_end: the program
        may end before it answers (its "Exit"), which is no failure."""
        accessible = self.wait(role, name, what)
        interface = accessible.queryAction()
        names = [interface.getName(i) for i in range(interface.nActions)]
        wanted = action or (names[0] if names else None)
        if wanted not in names:
            raise Failure("%s: %s '%s' has no action %r, only %s" % (what or "an action", role, name, wanted, names))
        try:
            done = interface.doAction(names.index(wanted))
        except Exception as error:
            if may_end:
                return
            raise Failure("%s: %s '%s' %s failed: %s" % (what or "an action", role, name, wanted, error))
        if not done and not may_end:
            raise Failure("%s: %s '%s' refused %s" % (what or "an action", role, name, wanted))

    def description(self, role, name):
        return self.wait(role, name).description

    def focused(self):
        """The innermost accessible that has the focus, as a screen reader sees it: a control
        that can take the focus, or a menu item the keyboard is on (the window holding the
        focus, and parts of a control such as a text box's viewport, say focused too)."""
        app = self.application()
        if app is None:
            return None
        found = None
        for accessible in self.walk(app):
            try:
                state = accessible.getState()
                if state.contains(self.pyatspi.STATE_FOCUSED) and (
                        state.contains(self.pyatspi.STATE_FOCUSABLE)
                        or accessible.getRole() == self.pyatspi.ROLE_MENU_ITEM):
                    found = accessible
            except Exception:
                continue
        return found

    def focus_name(self):
        """(role, name) of the focused accessible; None if none."""
        accessible = self.focused()
        try:
            return (accessible.getRoleName(), accessible.name) if accessible else None
        except Exception:
            return None

    def wait_focus(self, role, name, what=None, timeout=10):
        """Waits for that accessible to have the focus."""
        try:
            wait_for("", lambda: (lambda f: f is not None and self.matches(f, role, name))(self.focused()), timeout)
        except Failure:
            now = self.focused()
            raise Failure("%s: the focus is on %s, not on %s '%s'" % (
                what or "the focus did not come", self.describe(now) if now else "nothing", role, name))

    # Events --------------------------------------------------------------------------

    def listen(self, name="events"):
        """Starts a listener: every event the program announces lands in a file of the
        session's, one a line ("<event>\\t<role>\\t<name>"); heard() reads it."""
        self.events = os.path.join(self.session.tmp, name)
        self.session.daemon(["/usr/bin/python3", "-B", os.path.join(os.path.dirname(__file__), "listen.py"),
                             self.events], name + ".err")
        wait_for("the accessibility listener did not start: %s" % self.events,
                 lambda: any(line.startswith("listening") for line in self.event_lines()))
        return self.events

    def event_lines(self):
        try:
            with open(self.events, encoding="utf-8", errors="replace") as lines:
                return [line.rstrip("\n") for line in lines]
        except OSError:
            return []

    def heard(self, pattern, what=None, since=0, timeout=10):
        """Waits for an event line matching the regular expression (after line `since`)."""
        try:
            wait_for("", lambda: any(re.search(pattern, line) for line in self.event_lines()[since:]), timeout)
        except Failure:
            raise Failure("%s: no event like '%s' came; heard: %s" % (
                what or "an event", pattern, " | ".join(self.event_lines()[-5:])))

    def count_events(self, pattern):
        return sum(1 for line in self.event_lines() if re.search(pattern, line))


class ScreenReader:
    """Debian's Orca on the accessibility bus, with settings of its own in the test's folder
    and no speech server: every utterance is logged as a "SPEECH OUTPUT:" line. Orca writes
    its log in blocks to a file, so it runs under script(1), writing to a terminal line by
    line. Orca refuses to start while another Orca of the same user runs anywhere on the
    machine: that one's end is waited for."""

    def __init__(self, session):
        self.session = session
        folder = session.folder("orca/prefs")
        self.speech = os.path.join(session.tmp, "orca", "speech.log")
        env = dict(session.env, SPEECHD_CMD=os.path.join(session.tmp, "orca", "no-speech-server"))

        def started():
            open(self.speech, "w").close()
            self.process = session.daemon(
                ["script", "-qfec", "orca -u %s --debug-file /dev/tty" % folder, self.speech], "orca/script.log",
                env=env)
            try:
                wait_for("", lambda: "SPEECH OUTPUT: 'Screen reader on" in self.text() or self.process.poll() is not None,
                         20)
            except Failure:
                pass
            if self.process.poll() is None and "Screen reader on" in self.text():
                return True
            self.stop()
            if "Another screen reader process is already running" not in self.text():
                raise Failure("Orca did not start: %s" % " ".join(self.text().splitlines()[-3:]))
            return False
        # Another test's Orca ends in its own time: each try waits for this one's start.
        wait_for("another Orca kept running", started, 120, every=2)
        session.at_end(self.stop)
        self.seen = 0

    def text(self):
        with open(self.speech, encoding="utf-8", errors="replace") as log:
            return log.read()

    def said(self):
        return [line for line in self.text().splitlines()[self.seen:] if "SPEECH OUTPUT: '" in line]

    def mark(self):
        """What Orca says from now on is what hear() looks at."""
        self.seen = len(self.text().splitlines())

    def hear(self, pattern, timeout=20):
        try:
            wait_for("", lambda: any(re.search(pattern, line) for line in self.said()), timeout)
        except Failure:
            raise Failure("Orca did not say '%s'; it said: %s" % (
                pattern, " ".join(m for line in self.said() for m in re.findall(r"SPEECH OUTPUT: '[^']*'", line))))

    def stop(self):
        """Ends Orca (it stops on the hang-up of its terminal) and every process under it."""
        from .core import process_tree
        if self.process.poll() is not None:
            return
        tree = process_tree(self.process.pid)
        self.session.stop_process(self.process)
        for pid in tree[1:]:
            self.session.stop_pid(pid)
