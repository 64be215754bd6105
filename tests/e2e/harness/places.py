# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""control_places.txt, the table the build writes from the program's own code: where each
window's controls sit, which menu the frame's bar shows under each title, and the
constants of the drawing. Nothing in the tests knows a place or a number of the layout."""

from .core import Failure


class Places:
    def __init__(self, path):
        self.path = path
        self.places = {}
        self.order = []
        self.titles = {}
        self.constants = {}
        with open(path, encoding="utf-8") as lines:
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
        """The control's (x, y, width, height) in logical pixels from its window's client area."""
        place = self.places.get((window, name))
        if place is None:
            raise Failure("%s has no control %s in %s" % (window, name, self.path))
        return place

    def controls(self, window, prefix):
        """The places of the window's controls whose names start so, in the table's order."""
        return [self.places[key] for key in self.order if key[0] == window and key[1].startswith(prefix)]

    def constant(self, name):
        if name not in self.constants:
            raise Failure("no constant %s in %s" % (name, self.path))
        return self.constants[name]

    def colour(self, name):
        return tuple(int(v) for v in self.constant(name).split(","))

    def menu_item(self, item):
        """The place of a menu item on the frame's bar, named "<menu>/<objectName>"."""
        for (window, control), place in self.places.items():
            if window == "MDIForm1" and control == item:
                return place
        raise Failure("no menu item %s in %s" % (item, self.path))

    def menu_of(self, title):
        """The menu the frame's bar shows under the frame's title."""
        return self.titles.get(title, "MDIForm1")
