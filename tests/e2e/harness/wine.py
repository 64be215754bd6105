# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""Windows programs under Wine, on the test's X server: a fresh WINEPREFIX of the test's
own (wineboot --init, WINEDEBUG=-all), programs run in it, and at the end that prefix's
wineserver ended (wineserver -k with the same WINEPREFIX) and waited for by its process id.

    x = harness.X(session)
    wine = harness.WinePrefix(session, x)         # about 5 s: the prefix is made
    app = wine.launch([build + "/zandrel.exe"])   # a Launched, on x's display
    ...
    wine.close()                                  # or left to the session's end

The prefix has the fonts a Windows machine has (windows_fonts), so that a program draws in
the faces it would draw in on Windows."""

import glob
import os
import subprocess

from .core import Failure, alive, processes_with, wait_for


def windows_fonts(env):
    """Gives the prefix in env the fonts a Windows machine has: Wine's own (Tahoma, the
    system's message face), which Debian's Wine does not find where fonts-wine puts them,
    linked into the prefix's Fonts folder; and Times New Roman, which Wine lacks, drawn by
    Liberation Serif, made with its metrics."""
    fonts = os.path.join(env["WINEPREFIX"], "drive_c", "windows", "Fonts")
    for font in glob.glob("/usr/share/wine/fonts/*"):
        target = os.path.join(fonts, os.path.basename(font))
        if not os.path.exists(target):
            os.symlink(font, target)
    subprocess.run(["wine", "reg", "add", r"HKCU\Software\Wine\Fonts\Replacements", "/v", "Times New Roman",
                    "/d", "Liberation Serif", "/f"], env=env, capture_output=True, check=True)


class WinePrefix:
    def __init__(self, session, x, name="wine", timeout=180):
        self.session = session
        self.prefix = os.path.join(session.tmp, name)
        self.env = dict(session.env, WINEPREFIX=self.prefix, WINEDEBUG="-all", DISPLAY=x.display,
                        # No Mono or Gecko installer asked for, no menu entries written.
                        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        boot = session.launch(["wineboot", "--init"], env=self.env, log=name + "-boot.log")
        status = boot.wait(timeout, "wineboot --init did not end")
        if status != 0:
            raise Failure("wineboot --init failed (%d): %s" % (status, boot.output()[-600:]))
        # wineboot leaves the new prefix's services still starting, and a program started
        # while they settle can be ended with them: wait until the prefix's server has ended.
        settle = session.launch(["wineserver", "-w"], env=self.env, log=name + "-settle.log")
        settle.wait(timeout, "the new prefix's wineserver did not end after wineboot --init")
        session.at_end(self.close)
        windows_fonts(self.env)

    def launch(self, command, extra=None, log="wine-program.log", **options):
        """Runs a Windows program (its path on this machine, then its arguments) under wine."""
        return self.session.launch(["wine"] + list(command), env=self.env, extra=extra, log=log, **options)

    def run(self, *command, timeout=60):
        """Runs a command in the prefix (wine reg ..., wine cmd /c ...) to its end: its output."""
        done = subprocess.run(["wine"] + list(command), env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              text=True, errors="replace", timeout=timeout)
        if done.returncode != 0:
            raise Failure("wine %s failed (%d): %s" % (" ".join(command[:2]), done.returncode, done.stderr[-400:]))
        return done.stdout

    def servers(self):
        """The process ids of this prefix's wineserver."""
        return processes_with("WINEPREFIX=" + self.prefix, "wineserver")

    def close(self):
        """Ends this prefix's wineserver (and with it every program still running in the
        prefix), and waits for it by its process id."""
        servers = self.servers()
        subprocess.run(["wineserver", "-k"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for("", lambda: not any(alive(pid) for pid in servers), 15)
        except Failure:
            for pid in servers:
                self.session.stop_pid(pid)
