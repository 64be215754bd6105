# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""What a dock or task bar reads from a window on X11: its class and its icon."""

import os
import re
import subprocess

from .core import Failure, wait_for


def window_icons(x, window):
    """The window's _NET_WM_ICON: {"WxH": [ARGB, ...]}."""
    text = x.run("xprop", "-len", "100000000", "-id", window, "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON",
                 check=False)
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
    """The window system keeps icons with premultiplied alpha, so a colour may be off by the
    rounding of that (one step of the premultiplied value); a fully transparent pixel's
    colour is nothing."""
    bad = abs(len(got) - len(want))
    for g, w in zip(got, want):
        alpha = g >> 24
        if alpha != w >> 24 or any(abs((g >> s & 255) - (w >> s & 255)) * alpha > 255 for s in (0, 8, 16)):
            bad += 1
    return bad


def sizes_of(shown):
    return " ".join(sorted(shown, key=lambda s: (int(s.split("x")[0]), s)))


def check_window_identity(x, row, window, wm_class, icons, want_sizes=""):
    """Checks a window's class and that its icon's pictures are those in the folder
    (<size>.png), with the sizes wanted ("48x48 64x64"; unless given, the folder's). The
    icon may change once the program runs: it is read until it has them (10 s)."""
    found = re.search(r'^WM_CLASS\(STRING\) = "[^"]*", "([^"]*)"$', x.property(window, "WM_CLASS"), re.M)
    actual = found.group(1) if found else ""
    if actual != wm_class:
        raise Failure("the window's class is '%s', the desktop entry's StartupWMClass '%s'" % (actual, wm_class))
    shown = {}

    def has_sizes():
        shown.clear()
        shown.update(window_icons(x, window))
        return shown and (not want_sizes or sizes_of(shown) == want_sizes)
    try:
        wait_for("", has_sizes, 10)
    except Failure:
        if not shown:
            raise Failure("the window has no icon")
        raise Failure("the window's icon has the sizes '%s', not '%s'" % (sizes_of(shown), want_sizes))
    for size, pixels in shown.items():
        w, h = size.split("x")
        picture = os.path.join(icons, "%s.png" % w)
        if w == h and os.path.isfile(picture):
            bad = differing_pixels(pixels, png_argb(picture))
            if bad:
                raise Failure("%d pixels of the window's %s icon differ from %s" % (bad, size, picture))
        elif not want_sizes:
            raise Failure("the window's icon of %s is none of the sizes in %s" % (size, icons))
    return "%s: class %s, icons %s" % (row, actual, sizes_of(shown))


def startup_wm_class(entry):
    with open(entry, encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("StartupWMClass="):
                return line.rstrip("\n").split("=", 1)[1]
    raise Failure("%s names no StartupWMClass" % entry)
