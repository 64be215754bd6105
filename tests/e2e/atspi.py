#!/usr/bin/python3
"""Reads and drives a running program over the accessibility bus (AT-SPI), as a screen
reader does. Nothing here depends on the window system: the same steps serve on X11 and
on Wayland.

    atspi.py [--app NAME] [--timeout S] COMMAND ...

Commands (an accessible is given by its role and name, e.g. "push button" "Next >"):
    find ROLE NAME          print the accessible's role, name and states; status 1 if none
    wait ROLE NAME          wait until such an accessible exists (and shows)
    gone ROLE NAME          wait until no such accessible shows
    actions ROLE NAME       print its actions, one a line
    do ROLE NAME [ACTION]   do its action (the first when none is named)
    focused                 print the role and name of the accessible that has the focus
    wait-focus ROLE NAME    wait until that accessible has the focus
    description ROLE NAME   print its description
    listen FILE             write events to FILE as they come, one a line, until killed:
                            "<event>\t<role>\t<name>"

NAME is matched whole; a NAME that starts with "~" is a regular expression searched in
the name. Names keep their blanks. Run it with /usr/bin/python3, which has pyatspi.
"""

import argparse
import re
import sys
import time

import pyatspi

EVENTS = [
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:state-changed:checked",
    "window:activate",
]


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.name == name:
                return app
        except Exception:
            continue
    return None


def walk(node):
    """Every accessible under node, node first. Objects that vanish meanwhile are skipped."""
    stack = [node]
    while stack:
        current = stack.pop()
        if current is None:
            continue
        yield current
        try:
            children = [current.getChildAtIndex(i) for i in range(current.childCount)]
        except Exception:
            continue
        stack.extend(reversed(children))


def matches(accessible, role, name):
    try:
        if accessible.getRoleName() != role:
            return False
        actual = accessible.name
    except Exception:
        return False
    if name.startswith("~"):
        return re.search(name[1:], actual) is not None
    return actual == name


def showing(accessible):
    try:
        return accessible.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find(app_name, role, name):
    """The first accessible of the program with that role and name, showing ones first."""
    app = application(app_name)
    if app is None:
        return None
    found = [a for a in walk(app) if matches(a, role, name)]
    found.sort(key=lambda a: not showing(a))
    return found[0] if found else None


def focused(app_name):
    """The innermost accessible that has the focus, as a screen reader sees it: a control
    that can take the focus, or a menu item the keyboard is on. The window that holds the
    focus, and parts of a control such as a text box's viewport, report the focused state
    too."""
    app = application(app_name)
    if app is None:
        return None
    found = None
    for accessible in walk(app):
        try:
            state = accessible.getState()
        except Exception:
            continue
        if state.contains(pyatspi.STATE_FOCUSED) and (
                state.contains(pyatspi.STATE_FOCUSABLE) or accessible.getRole() == pyatspi.ROLE_MENU_ITEM):
            found = accessible
    return found


def states(accessible):
    return " ".join(sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates()))


def describe(accessible):
    return "%s\t%s\t%s" % (accessible.getRoleName(), accessible.name, states(accessible))


def until(timeout, probe):
    """Calls probe until it gives something true or the time is up; returns its last answer."""
    deadline = time.monotonic() + timeout
    while True:
        answer = probe()
        if answer or time.monotonic() >= deadline:
            return answer
        time.sleep(0.1)


def listen(path):
    out = open(path, "a", buffering=1, encoding="utf-8")

    def record(event):
        try:
            role = event.source.getRoleName()
            name = event.source.name
        except Exception:
            role, name = "?", "?"
        kind = event.type
        if kind.startswith("object:state-changed:"):
            kind = "%s=%d" % (kind, event.detail1)
        out.write("%s\t%s\t%s\n" % (kind, role, name))

    pyatspi.Registry.registerEventListener(record, *EVENTS)
    out.write("listening\t\t\n")
    pyatspi.Registry.start()


class Request:
    """One command line: the application, how long to wait, the command and its arguments."""

    def __init__(self, parser, options):
        self.parser = parser
        self.app, self.timeout = options.app, options.timeout
        self.command, self.args = options.command, options.args

    def need(self, count):
        if len(self.args) < count:
            self.parser.error("%s needs %d arguments" % (self.command, count))

    def target(self):
        """The accessible the first two arguments name, once it is there; else the run ends."""
        self.need(2)
        args = self.args
        accessible = until(self.timeout, lambda: find(self.app, args[0], args[1]))
        if accessible is None:
            print("no %s named %r in %s" % (args[0], args[1], self.app), file=sys.stderr)
            sys.exit(1)
        return accessible


def command_find(request):
    request.need(2)
    accessible = find(request.app, request.args[0], request.args[1])
    if accessible is None:
        sys.exit(1)
    print(describe(accessible))


def command_wait(request):
    request.need(2)
    app, args = request.app, request.args
    if not until(request.timeout, lambda: (a := find(app, args[0], args[1])) and showing(a)):
        print("no showing %s named %r in %s" % (args[0], args[1], app), file=sys.stderr)
        sys.exit(1)


def command_gone(request):
    request.need(2)
    app, args = request.app, request.args
    if not until(request.timeout, lambda: not ((a := find(app, args[0], args[1])) and showing(a))):
        print("%s %r still shows" % (args[0], args[1]), file=sys.stderr)
        sys.exit(1)


def command_actions(request):
    action = request.target().queryAction()
    for i in range(action.nActions):
        print(action.getName(i))


def command_do(request):
    args = request.args
    action = request.target().queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    wanted = args[2] if len(args) > 2 else (names[0] if names else None)
    if wanted not in names:
        print("%s %r has no action %r, only %s" % (args[0], args[1], wanted, names), file=sys.stderr)
        sys.exit(1)
    if not action.doAction(names.index(wanted)):
        sys.exit(1)


def command_focused(request):
    accessible = until(request.timeout, lambda: focused(request.app))
    if accessible is None:
        sys.exit(1)
    print("%s\t%s" % (accessible.getRoleName(), accessible.name))


def command_wait_focus(request):
    request.need(2)
    app, args = request.app, request.args
    if not until(request.timeout, lambda: (a := focused(app)) and matches(a, args[0], args[1])):
        now = focused(app)
        print("the focus is on %s, not on %s %r" % (
            describe(now) if now else "nothing", args[0], args[1]), file=sys.stderr)
        sys.exit(1)


def command_description(request):
    print(request.target().description)


def command_listen(request):
    request.need(1)
    listen(request.args[0])


COMMANDS = {
    "find": command_find,
    "wait": command_wait,
    "gone": command_gone,
    "actions": command_actions,
    "do": command_do,
    "focused": command_focused,
    "wait-focus": command_wait_focus,
    "description": command_description,
    "listen": command_listen,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", default="zandrel", help="the application's accessible name")
    parser.add_argument("--timeout", type=float, default=10.0, help="seconds to wait")
    parser.add_argument("command")
    parser.add_argument("args", nargs="*")
    options = parser.parse_args()
    run = COMMANDS.get(options.command)
    if run is None:
        parser.error("unknown command %s" % options.command)
    run(Request(parser, options))


if __name__ == "__main__":
    main()
