#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""Runs a command with a fresh Wine prefix of its own, WINEPREFIX set for it and what it
starts, and a home of its own; the prefix's server is started here in the foreground, so
that it is ended by its process id afterwards. The command's status is ours:

    tests/windows/with_wine.py ctest --test-dir build-windows -R tst_board

CTest runs the cross-built tests through tests/windows/wine-run, which uses that prefix."""

import glob
import os
import shutil
import subprocess
import sys
import tempfile


def windows_fonts(env):
    """The fonts a Windows machine has: Wine's own (Tahoma, the system's message face),
    which Debian's Wine does not find where fonts-wine puts them, linked into the prefix's
    Fonts folder; Times New Roman, which Wine lacks, drawn by Liberation Serif, made with
    its metrics. The end-to-end tests' prefixes get the same (wine_steps.prefix)."""
    fonts = os.path.join(env["WINEPREFIX"], "drive_c", "windows", "Fonts")
    for font in glob.glob("/usr/share/wine/fonts/*"):
        target = os.path.join(fonts, os.path.basename(font))
        if not os.path.exists(target):
            os.symlink(font, target)
    subprocess.run(["wine", "reg", "add", r"HKCU\Software\Wine\Fonts\Replacements", "/v", "Times New Roman",
                    "/d", "Liberation Serif", "/f"], env=env, capture_output=True, check=True)


def main(argv):
    if not argv:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    work = tempfile.mkdtemp(prefix="zandrel-wine.")
    env = dict(os.environ, WINEPREFIX=os.path.join(work, "prefix"), WINEDEBUG="-all", HOME=os.path.join(work, "home"),
               # No Mono or Gecko installer asked for, no menu entries written.
               WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"):
        env.pop(name, None)
    os.makedirs(env["HOME"])
    server = subprocess.Popen(["wineserver", "--foreground", "--persistent"], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        boot = subprocess.run(["wineboot", "--init"], env=env, capture_output=True, text=True, timeout=180)
        if boot.returncode != 0:
            print("with_wine: wineboot --init failed: %s" % boot.stderr[-800:], file=sys.stderr)
            return 1
        windows_fonts(env)
        return subprocess.run(argv, env=env).returncode
    finally:
        subprocess.run(["wineserver", "-k"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            server.wait(15)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
