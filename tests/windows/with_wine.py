#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""Runs a command with a fresh Wine prefix of its own, WINEPREFIX set for it and what it
starts, and a home of its own; the prefix's server is started here in the foreground, so
that it is ended by its process id afterwards. The command's status is ours:

    tests/windows/with_wine.py ctest --test-dir build-windows -R tst_board

CTest runs the cross-built tests through tests/windows/wine-run, which uses that prefix."""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from harness.wine import windows_fonts  # noqa: E402 (the end-to-end tests' prefixes get the same)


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
