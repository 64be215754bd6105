# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""Steps many tests share on the program's windows: the agreement, the frame, the message
box, the exit; an unprivileged user; what a run left running."""

import os
import subprocess

from .core import Failure, processes_with, wait_for

YES = b"yes\r\n"
NO = b"no\r\n"
WELCOME = r"^Zandrel - \[Welcome\]$"


def license_window(x, what="the License screen did not appear", pid=None, timeout=20):
    """The agreement's window, once it stands where the program places it."""
    window = x.wait_window("^License$", what, pid=pid, timeout=timeout)
    x.wait_placed(window, what)
    return window


def accept(x, license):
    """"I accept", then "Next >", clicked."""
    x.click_control(license, "frmAgree", "Option1")
    x.click_control(license, "frmAgree", "Command1")


def frame(x, what="the Zandrel frame did not appear", pattern=r"^Zandrel - \[", pid=None, timeout=20):
    """The program's frame, maximised."""
    window = x.wait_window(pattern, what, pid=pid, timeout=timeout)
    x.wait_maximised(window, what)
    return window


def accept_and_next(session, command, what="", **launch):
    """Starts the program, accepts the agreement and presses "Next >"; expects the frame
    with the welcome screen. Returns (program, frame)."""
    app = session.launch(command, **launch)
    license = license_window(session.x, "%sthe License screen did not appear" % what)
    accept(session.x, license)
    return app, frame(session.x, "%saccepting did not bring the frame" % what, WELCOME)


def exit_program(x, frame_window, app, what="Exit"):
    """Ends the program through the frame's "Exit"; expects status 0."""
    x.click_menu(frame_window, "MDIForm1/mnuExit")
    app.expect_end(0, what)


def message_box(x, what="no message box titled Zandrel", other_than=(), timeout=20):
    """A message box of the program's, once it stands where the program places it:
    centred on the screen for its final size."""
    window = x.wait_window("^Zandrel$", what, other_than=other_than, timeout=timeout)
    x.wait_placed(window, what)
    return window


def expect_error_box(session, app, what, shot=None):
    """Waits for the program's message box, keeps a screenshot of it (E2E_SHOTS), presses
    Enter and expects the program to end with status 1."""
    box = message_box(session.x, "%s: no message box titled Zandrel" % what)
    if session.shots:
        session.keep(session.x.screenshot().path, "%s.png" % (shot or what))
    session.x.answer(box)
    app.expect_end(1, what)


def unprivileged_user(session, home):
    """The command to put before a program to run it as the unprivileged user "nobody",
    as a user's session would start it: its home is the folder given, made here and owned
    by that user; its runtime folder lies outside it. Tests run as root, whom permissions
    do not stop: this user is stopped by them."""
    os.chmod(session.tmp, 0o711)
    runtime = session.folder("nobody-runtime")
    os.makedirs(home, exist_ok=True)
    for path in (home, runtime):
        os.chown(path, 65534, 65534)
    os.chmod(runtime, 0o700)
    command = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
               "env", "-u", "XDG_DATA_HOME", "-u", "XDG_CONFIG_HOME", "HOME=" + home, "XDG_RUNTIME_DIR=" + runtime]
    if subprocess.run(command + ["xdpyinfo"], env=session.env, stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL).returncode != 0:
        raise Failure("the unprivileged user may not use the X server %s" % session.env.get("DISPLAY"))
    return command


def processes_of(home):
    """Every process still running whose environment holds this home: what a run left."""
    return processes_with("HOME=" + home)


def expect_nothing_running(session, home, what="still running after the program ended"):
    left = [pid for pid in processes_of(home) if pid != os.getpid()]
    if left:
        names = []
        for pid in left:
            try:
                with open("/proc/%d/cmdline" % pid, "rb") as cmdline:
                    names.append(cmdline.read().replace(b"\0", b" ").decode(errors="replace"))
            except OSError:
                pass
            session.stop_pid(pid)
        raise Failure("%s: %s" % (what, "; ".join(names)))


class Hold:
    """One call of the program held until released (the preloaded hold_call helper): the
    environment to start the program with, a wait for the program to be inside the call,
    and the release."""

    def __init__(self, session, helper, call, path=None, name="hold"):
        self.folder = session.folder(name)
        os.mkfifo(os.path.join(self.folder, "release"))
        self.env = {"LD_PRELOAD": helper, "ZANDREL_HOLD": call, "ZANDREL_HOLD_FOLDER": self.folder,
                    # The sanitizers' runtime wants to come first; the helper is small.
                    "ASAN_OPTIONS": "verify_asan_link_order=0:" + os.environ.get("ASAN_OPTIONS", "")}
        if path:
            self.env["ZANDREL_HOLD_PATH"] = path

    def wait_held(self, what, timeout=20):
        wait_for(what, lambda: os.path.exists(os.path.join(self.folder, "held")), timeout)

    def release(self):
        """Lets the held call go on; nothing happens if no one waits in it any more."""
        try:
            pipe = os.open(os.path.join(self.folder, "release"), os.O_WRONLY | os.O_NONBLOCK)
        except OSError:
            return
        os.write(pipe, b"\n")
        os.close(pipe)
