# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""A fresh Wine prefix for one test run, on an X server of the run's own, and nothing of
the developer's touched: a home of its own, no menu entries or file associations written
to the desktop, no Mono or Gecko asked for. Its wineserver runs in the foreground as our
child, so the run ends it by its process id and waits for it."""

import contextlib
import os
import shutil
import subprocess
import tempfile
import time


class Timeout(Exception):
    pass


def wait_for(what, check, seconds=30.0, every=0.05):
    """Polls check() until it gives something true, or fails naming what it waited for."""
    deadline = time.monotonic() + seconds
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"waited {seconds:g} s for {what}")
        time.sleep(every)


def _end(process, seconds=10.0):
    """Ends a child by its id: asked first, killed if it does not go."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(seconds)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class XServer:
    """Xvfb on a display number it picks itself, with openbox when asked for."""

    def __init__(self, work, window_manager=True, size="1024x768"):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{size}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=[write],
            stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(work, "xvfb.log"), "wb"),
        )
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            _end(self.server)
            raise RuntimeError("Xvfb did not start (see xvfb.log)")
        self.display = f":{number}"
        self.window_manager = None
        if window_manager:
            home = os.path.join(work, "home")
            self.window_manager = subprocess.Popen(
                ["openbox", "--sm-disable"],
                env=dict(os.environ, DISPLAY=self.display, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config")),
                stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL,
            )
            wait_for(
                "openbox to manage the screen",
                lambda: b"_NET_SUPPORTING_WM_CHECK(WINDOW)"
                in subprocess.run(
                    ["xprop", "-root", "-display", self.display, "_NET_SUPPORTING_WM_CHECK"],
                    capture_output=True,
                ).stdout,
            )

    def close(self):
        if self.window_manager:
            _end(self.window_manager)
        _end(self.server)


class WinePrefix:
    """A fresh prefix: made with wineboot, its server our child, ended by its id."""

    def __init__(self, work, display=None, language=None):
        self.work = work
        self.path = os.path.join(work, "prefix")
        home = os.path.join(work, "home")
        os.makedirs(home, exist_ok=True)
        self.env = dict(os.environ)
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "WINEDLLPATH", "WINELOADER", "WINESERVER"):
            self.env.pop(name, None)
        self.env.update(
            WINEPREFIX=self.path,
            WINEARCH="win64",
            WINEDEBUG="-all",
            HOME=home,
            XDG_CONFIG_HOME=os.path.join(home, ".config"),
            XDG_DATA_HOME=os.path.join(home, ".local", "share"),
            XDG_CACHE_HOME=os.path.join(home, ".cache"),
            # No Mono or Gecko installer on the first start, no menu entries or file
            # associations written for the desktop.
            WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
            LANG=language or "C.UTF-8",
        )
        if display:
            self.env["DISPLAY"] = display
        else:
            self.env.pop("DISPLAY", None)
        self.server = subprocess.Popen(
            ["wineserver", "--foreground", "--persistent"],
            env=self.env,
            stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(work, "wineserver.log"), "wb"),
        )
        self.run(["wineboot", "--init"], timeout=120)
        wait_for("the prefix's registry", lambda: os.path.exists(os.path.join(self.path, "system.reg")))

    def windows_path(self, host_path):
        """A host path as this prefix's programs see it (Z: is /)."""
        return "Z:" + os.path.abspath(host_path).replace("/", "\\")

    def host_path(self, drive_c_path):
        """C:\\... inside the prefix, on the host."""
        assert drive_c_path[:3].upper() == "C:\\", drive_c_path
        return os.path.join(self.path, "drive_c", *drive_c_path[3:].split("\\"))

    def run(self, args, timeout=60, check=True, **kwargs):
        """Runs wine (or a Wine tool) to its end."""
        kwargs.setdefault("stdout", subprocess.PIPE)
        kwargs.setdefault("stderr", subprocess.PIPE)
        program = args[0] if args[0] in ("wineboot", "wineserver") else "wine"
        command = args if program != "wine" else ["wine"] + list(args)
        result = subprocess.run(command, env=kwargs.pop("env", self.env), timeout=timeout, **kwargs)
        if check and result.returncode != 0:
            raise RuntimeError(f"{' '.join(command)} ended with {result.returncode}: {result.stderr[-2000:]!r}")
        return result

    def start(self, args, **kwargs):
        """Starts a Windows program under Wine and returns the process."""
        return subprocess.Popen(["wine"] + list(args), env=kwargs.pop("env", self.env), **kwargs)

    def reg(self, *args, check=True):
        return self.run(["reg"] + list(args), check=check)

    def wait_idle(self, seconds=60):
        """Waits until no Windows program is left in the prefix (the server stays)."""

        def idle():
            out = subprocess.run(
                ["ps", "-eo", "pid=,args="], capture_output=True, text=True
            ).stdout
            ours = [line for line in out.splitlines() if self._in_prefix(line.split(None, 1)[0])]
            return not ours

        wait_for("the prefix's programs to end", idle, seconds, every=0.1)

    def _in_prefix(self, pid):
        if int(pid) in (self.server.pid, os.getpid()):
            return False
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                environment = f.read().split(b"\0")
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                command = f.read()
        except OSError:
            return False
        return b"WINEPREFIX=" + self.path.encode() in environment and b"wineserver" not in command

    def close(self):
        # Ends every program of this prefix, then the server: our child, by its id.
        subprocess.run(["wineserver", "-k"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            self.server.wait(15)
        except subprocess.TimeoutExpired:
            _end(self.server)


@contextlib.contextmanager
def session(display=True, window_manager=True, language=None, keep=False):
    """Yields (work folder, X server or None, prefix); everything ends and goes afterwards."""
    work = tempfile.mkdtemp(prefix="zandrel-wine-")
    x = prefix = None
    try:
        if display:
            x = XServer(work, window_manager)
        prefix = WinePrefix(work, x.display if x else None, language)
        yield work, x, prefix
    finally:
        if prefix:
            prefix.close()
        if x:
            x.close()
        if not keep:
            shutil.rmtree(work, ignore_errors=True)
