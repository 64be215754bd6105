# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""Writes the accessibility events it hears to a file as they come, one a line, until it is
ended: "<event>\\t<role>\\t<name>" (a state change as "<event>=<0 or 1>"); first a line
"listening". Run by the harness with /usr/bin/python3, which has pyatspi.
    listen.py FILE"""

import sys

import pyatspi

EVENTS = [
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:state-changed:checked",
    "window:activate",
]


def main(path):
    out = open(path, "a", buffering=1, encoding="utf-8")

    def record(event):
        try:
            role, name = event.source.getRoleName(), event.source.name
        except Exception:
            role, name = "?", "?"
        kind = event.type
        if kind.startswith("object:state-changed:"):
            kind = "%s=%d" % (kind, event.detail1)
        out.write("%s\t%s\t%s\n" % (kind, role, name))

    pyatspi.Registry.registerEventListener(record, *EVENTS)
    out.write("listening\t\t\n")
    pyatspi.Registry.start()


if __name__ == "__main__":
    main(sys.argv[1])
