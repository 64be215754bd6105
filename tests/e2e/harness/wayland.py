# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""A Wayland desktop of the test's own: weston's headless compositor drawing with pixman
(real pixels, no graphics card), its socket in the test's runtime folder, and its screen read
back with weston-screenshooter (--debug allows that). The desktop holds still for
screenshots: a plain background, a panel without a clock, no fading, no screen lock, no
on-screen keyboard. WAYLAND_DISPLAY is the socket's full path, which holds whatever
XDG_RUNTIME_DIR says, and DISPLAY is unset: the program cannot fall back on X."""

import os
import shutil
import subprocess
import tempfile

from .core import Failure, wait_for
from .x11 import Shot


class Weston:
    def __init__(self, session, size="1024x768"):
        self.session = session
        self.socket = os.path.join(session.runtime, "wayland-e2e")
        config = os.path.join(session.tmp, "weston.ini")
        with open(config, "w") as out:
            out.write("[core]\nidle-time=0\n[shell]\nbackground-color=0xff203040\nclock-format=none\n"
                      "locking=false\nanimation=none\nclose-animation=none\nstartup-animation=none\n"
                      "[input-method]\npath=\n")
        width, height = size.split("x")
        session.env.pop("DISPLAY", None)
        self.log = os.path.join(session.tmp, "weston.log")
        self.process = session.daemon(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--width=" + width, "--height=" + height,
             "--socket=wayland-e2e", "--config=" + config, "--debug", "--log=" + self.log], "weston.out")
        try:
            wait_for("", lambda: os.path.exists(self.socket) or self.process.poll() is not None)
        except Failure:
            pass
        if self.process.poll() is not None or not os.path.exists(self.socket):
            raise Failure("weston did not start: %s" % open(self.log, errors="replace").read()[-600:])
        session.env["WAYLAND_DISPLAY"] = self.socket

    def screenshot(self, name="screen.png"):
        """The whole screen, through weston-screenshooter (which writes
        wayland-screenshot-<time>.png into its working folder)."""
        folder = tempfile.mkdtemp(prefix="shot.", dir=self.session.tmp)
        done = subprocess.run(["weston-screenshooter"], cwd=folder, env=self.session.env, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
        pictures = [f for f in os.listdir(folder) if f.startswith("wayland-screenshot-") and f.endswith(".png")]
        if done.returncode != 0 or not pictures:
            raise Failure("weston-screenshooter wrote no picture: %s" % done.stdout)
        path = os.path.join(self.session.tmp, name)
        shutil.move(os.path.join(folder, pictures[0]), path)
        shutil.rmtree(folder)
        return Shot(path)
