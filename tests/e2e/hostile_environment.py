# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""The real program in a hostile environment, a row per kind of trouble, each on a fresh
copy of the program's folder: a folder named in bytes that are not UTF-8; a named pipe
swapped in and out under a file's name while the program starts and while "Get a Stone"
is pressed; root and a read-only agree.dat; a user without HOME; a relative XDG_DATA_HOME;
every stone file broken in the middle of a game; files within the size limits that once
took seconds; no display at all; a small screen and a large scale; no session bus, with
nothing left running after the program ends, and a session bus that is there; closed
standard streams, a file-size limit, few open files, too little memory or stack, a signal
in the middle of a save and a save killed outright, two copies making the user's folder at
once, umask 000, a user's folder that cannot be trusted, no XDG_RUNTIME_DIR, and a message
naming a path of 4,000 bytes.
    hostile_environment.py <build> <swap_names> <make_slow_inputs> <hold_call.so> [row...]
The rows named, or in E2E_ROWS, run alone (all by default); E2E_STARTS and E2E_CLICKS set
how often the pipe is raced (20 and 40).

"HOME unset" needs a user whose home in the password database is a folder of the test's
own: the test runs in a mount namespace of its own, where a copy of /etc/passwd with that
user is mounted over the real one, seen by nothing outside the test."""

import fcntl
import hashlib
import os
import re
import resource
import select
import shutil
import signal
import socket
import subprocess
import time

import harness
from harness import Failure, files_under, holds, steps, wait_for, write
from harness.steps import NO, YES, WELCOME


def locked(path):
    """Whether another process holds a lock on the file."""
    try:
        with open(path, "rb") as file:
            fcntl.flock(file, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        return True
    except FileNotFoundError:
        pass
    return False


OWN_MOUNTS = harness.own_mount_namespace()


class Rows:
    def __init__(self, session, swap_names, make_slow_inputs, hold_call):
        self.s = session
        self.swap_names, self.make_slow_inputs, self.hold_call = swap_names, make_slow_inputs, hold_call
        self.screens = {}
        self.starts = int(os.environ.get("E2E_STARTS") or 20)
        self.clicks = int(os.environ.get("E2E_CLICKS") or 40)

    # Shared steps ----------------------------------------------------------------------

    def screen(self, size="1024x768"):
        """An X server with openbox whose screen has that size, started the first time a row
        asks for it; the session's display from then on."""
        if size not in self.screens:
            self.screens[size] = harness.X(self.s, size)
        return self.screens[size].use()

    def fresh_program(self, read_only=False):
        """A copy of the program whose agree.dat says "no", its folder read-only when asked
        so that the answer goes to the user's data folder."""
        program = self.s.copy_program(answer=NO)
        os.chmod(os.path.join(program, "agree.dat"), 0o644)
        if read_only:
            os.chmod(program, 0o555)
        return program

    def tmp(self, name):
        return os.path.join(self.s.tmp, name)

    def accept_and_next(self, command, **launch):
        return steps.accept_and_next(self.s, command, **launch)

    def answer_file(self, home):
        return os.path.join(home, ".local/share/zandrel/agree.dat")

    def expect_data_folder(self, home):
        want = "\n".join([
            "%s/.local 700 dir" % home, "%s/.local/share 700 dir" % home,
            "%s/.local/share/zandrel 700 dir" % home, "%s/.local/share/zandrel/agree.dat 600 5" % home])
        if files_under(home) != want:
            raise Failure("the data folder holds: %s" % files_under(home))

    def state(self, path):
        with open(path, "rb") as file:
            return "%s %o" % (hashlib.md5(file.read()).hexdigest(), os.stat(path).st_mode & 0o777)

    def race(self, one, other):
        """The renaming helper on the two names, on the first processor at a higher
        priority; a program started with self.racer runs on the second, so that the two truly
        run at once even on a busy machine."""
        return self.s.daemon(["taskset", "-c", "0", "nice", "-n", "-10", self.swap_names, one, other], "swap.log")

    @property
    def racer(self):
        return ["taskset", "-c", "1"] if os.cpu_count() >= 2 else []

    # The rows --------------------------------------------------------------------------

    def odd_byte_folder(self):
        """Its folder is "café" in Windows-1252: the byte E9 is not UTF-8. The agreement is
        read from there and the answer written there: nothing is read or written in /."""
        self.screen()
        folder = os.fsdecode(os.fsencode(self.s.tmp) + b"/caf\xe9")
        self.s.copy_program(folder, answer=NO)

        def root_answer():
            try:
                info = os.stat("/agree.dat")
                return (info.st_ino, info.st_mtime_ns)
            except OSError:
                return None
        before = root_answer()
        app, _ = self.accept_and_next([folder + "/zandrel"])
        if not holds(folder + "/agree.dat", YES):
            raise Failure("the answer was not kept in the program's own folder")
        if root_answer() != before:
            raise Failure("/agree.dat was touched")
        app.stop()

    def pipe_swap_at_start(self):
        """A named pipe and agree.dat trade names as fast as a helper can rename them while
        the program starts: each start reads the answer or refuses the pipe, and none waits
        on it."""
        x = self.screen()
        program = self.s.copy_program(answer=YES)
        os.mkfifo(program + "/other")
        swapper = self.race(program + "/agree.dat", program + "/other")
        for i in range(1, self.starts + 1):
            app = self.s.launch(self.racer + [program + "/zandrel"])
            x.wait_window("^Zandrel", "start %d of %d showed nothing (waiting on the pipe?)" % (i, self.starts))
            app.stop()
        self.s.stop_process(swapper)
        print("%s: %d starts" % (self.s.row, self.starts))

    def pipe_swap_get_a_stone(self):
        """The same with GREEN's stone file while "Get a Stone" is pressed again and again:
        the program stays with the players, who end the board with its "Exit"."""
        x = self.screen()
        program = self.s.copy_program(answer=YES)
        os.mkfifo(program + "/other")
        app = self.s.launch(self.racer + [program + "/zandrel"])
        frame = steps.frame(x)
        board = harness.Board.open(x, frame)
        swapper = self.race(program + "/stone3.bmp", program + "/other")
        # Each press either brings the other player's stone or a message box refusing the
        # pipe (answered here); a press that brings neither waits on the pipe.
        shown = board.stone(x.screenshot(), "current")
        for i in range(1, self.clicks + 1):
            board.click("Command2")

            def answered(shot):
                boxes = x.windows("^Zandrel$")
                return ("box", boxes[0]) if boxes else (board.stone(shot, "current") != shown and
                                                        ("stone", board.stone(shot, "current")))
            _, (kind, what) = x.wait_screen("press %d of %d brought neither a stone nor a message "
                                            "(waiting on the pipe?)" % (i, self.clicks), answered)
            if kind == "box":
                x.answer(what)
                x.wait_gone(what, "Enter did not close the message box")
            else:
                shown = what
        self.s.stop_process(swapper)
        app.expect_running("after the presses")
        x.click_menu(frame, "Form1/mnuExit")
        x.wait_title(frame, "Zandrel - [Welcome]", "the program no longer answers (waiting on the pipe?)")
        app.stop()
        print("%s: %d presses" % (self.s.row, self.clicks))

    def root_read_only_answer(self):
        """Root is not stopped by a read-only agree.dat, but keeps to its mark: the answer
        goes to root's own data folder. A writable agree.dat that is replaced keeps its mode."""
        if os.getuid() != 0:
            print("%s: skipped (not run as root)" % self.s.row)
            return
        self.screen()
        for mode in (0o444, 0o640):
            home = self.tmp("root-home-%o" % mode)
            program = self.s.copy_program(answer=NO)
            os.chmod(program + "/agree.dat", mode)
            app, _ = self.accept_and_next([program + "/zandrel"], extra={"HOME": home})
            app.stop()
            if mode == 0o444:
                if self.state(program + "/agree.dat") != "%s 444" % hashlib.md5(NO).hexdigest():
                    raise Failure("the read-only agree.dat was changed: %s" % self.state(program + "/agree.dat"))
                if not holds(self.answer_file(home), YES):
                    raise Failure("the answer was not kept in root's data folder")
            else:
                if self.state(program + "/agree.dat") != "%s 640" % hashlib.md5(YES).hexdigest():
                    raise Failure("the answer did not replace agree.dat keeping its mode: %s" %
                                  self.state(program + "/agree.dat"))
                if os.path.exists(home + "/.local/share/zandrel"):
                    raise Failure("an answer was kept for root though agree.dat could be written")

    def home_unset(self):
        """A user started without HOME, in a folder it may not write: the answer goes to the
        data folder under the home the password database gives, not to //.local/share."""
        if not OWN_MOUNTS:
            print("%s: skipped (no mount namespace of its own)" % self.s.row)
            return
        self.screen()
        user = 64999
        home, runtime = self.tmp("home-of-%d" % user), self.tmp("runtime-of-%d" % user)
        os.chmod(self.s.tmp, 0o711)
        for path in (home, runtime):
            os.makedirs(path)
            os.chown(path, user, user)
        os.chmod(runtime, 0o700)
        passwd = self.tmp("passwd")
        shutil.copy("/etc/passwd", passwd)
        with open(passwd, "a") as out:
            out.write("zandrel-e2e:x:%d:%d::%s:/usr/sbin/nologin\n" % (user, user, home))
        if subprocess.run(["mount", "--bind", passwd, "/etc/passwd"]).returncode != 0:
            raise Failure("cannot mount the password file")
        self.s.at_end(lambda: subprocess.run(["umount", "/etc/passwd"], stderr=subprocess.DEVNULL))
        program = self.s.copy_program(answer=NO)
        subprocess.run(["chmod", "-R", "a+rX,a-w", program], check=True)
        app, _ = self.accept_and_next(["setpriv", "--reuid=%d" % user, "--regid=%d" % user, "--clear-groups",
                                       "env", "-u", "HOME", "-u", "XDG_DATA_HOME", "XDG_RUNTIME_DIR=" + runtime,
                                       program + "/zandrel"])
        subprocess.run(["umount", "/etc/passwd"], check=True)
        if not holds(self.answer_file(home), YES):
            raise Failure("the answer was not kept in the home from the password database")
        app.stop()

    def relative_xdg_data_home(self):
        """XDG_DATA_HOME=share, relative, is invalid: the answer goes to ~/.local/share, not
        to a share folder in whatever folder the program was started from."""
        self.screen()
        home, started = self.tmp("home-xdg"), self.tmp("started-here")
        as_user = steps.unprivileged_user(self.s, home)
        os.makedirs(started)
        os.chown(started, 65534, 65534)
        program = self.s.copy_program(answer=NO)
        subprocess.run(["chmod", "-R", "a+rX,a-w", program], check=True)
        app, _ = self.accept_and_next(as_user + ["XDG_DATA_HOME=share", program + "/zandrel"], cwd=started)
        if not holds(self.answer_file(home), YES):
            raise Failure("the answer was not kept in ~/.local/share")
        if os.path.exists(started + "/share"):
            raise Failure("the answer went to the folder the program was started from")
        app.stop()

    def broken_stone_mid_game(self):
        """Three stones down and wins counted, then every stone file breaks: "Get a Stone"
        brings a message box titled "Zandrel", and after it the caption, the stone, the
        spaces and the scores are as they were, and the game goes on."""
        x = self.screen()
        program = self.s.copy_program(answer=YES)
        app = self.s.launch([program + "/zandrel"])
        frame = steps.frame(x)
        board = harness.Board.open(x, frame)
        board.click("Command2")
        board.wait_stone("current", {harness.RED, harness.GREEN}, "Get a Stone brought no stone")
        # Two wins for red and one for blue, then spaces 12, 33 and 11: the program takes the
        # clicks in order, so once space 11 shows its stone every count is drawn too.
        for add in ("Command4", "Command4", "Command7"):
            board.click(add)
        for space in (12, 33, 11):
            board.click_space(space)
        shot, _ = board.wait_stone(11, {harness.RED, harness.GREEN}, "space 11 shows no stone")
        parts = [("Label1", None), ("Picture2", None), ("Label3", "Command4"), ("Label4", "Command5"),
                 ("Label5", "Command6"), ("Label6", "Command7")]

        def game(shot):
            """The caption, the current stone, the counters and the spaces, as shown."""
            return [board.look(shot, name, below) for name, below in parts] + [board.spaces_look(shot)]
        before = game(shot)
        for n in (2, 3, 4, 5):
            write(program + "/stone%d.bmp" % n, "not a picture\n")
        board.click("Command2")
        box = steps.message_box(x)
        if self.s.shots:
            self.s.keep(x.screenshot().path, self.s.row + ".png")
        x.answer(box)
        x.wait_gone(box, "Enter did not close the message box")
        app.expect_running("after the message")
        # Where the box stood is drawn again once it is gone.
        x.wait_screen("the game changed", lambda shot: game(shot) == before)
        # Mended, the stone comes: the game goes on from where it was.
        shutil.copy(self.s.build + "/stone3.bmp", program)
        board.click("Command2")
        board.wait_stone("current", {harness.GREEN}, "GREEN's stone did not come once its file was mended")
        app.stop()

    def slow_inputs(self):
        """Files within the size limits that once took seconds: a JPEG of 80,000 scans as
        GREEN's stone and an agreement of 500,000 lines, refused with a message; an
        agreement of mixed directions in long lines, shown. make bench measures their times."""
        x = self.screen()
        slow = self.tmp("slow")
        if subprocess.run([self.make_slow_inputs, slow], stdout=subprocess.DEVNULL).returncode != 0:
            raise Failure("the slow inputs could not be made")
        program = self.s.copy_program(answer=YES)
        shutil.copy(slow + "/stones/jpeg-80000-scans.jpg", program + "/stone3.bmp")
        app = self.s.launch([program + "/zandrel"])
        frame = steps.frame(x)
        board = harness.Board.open(x, frame)
        board.click("Command2")
        box = steps.message_box(x, "the JPEG of 80,000 scans was not refused")
        x.answer(box)
        x.wait_gone(box, "Enter did not close the message box")
        app.expect_running("over a stone file")
        app.stop()

        program = self.s.copy_program(answer=NO)
        shutil.copy(slow + "/agreements/500000-lines.txt", program + "/license.txt")
        steps.expect_error_box(self.s, self.s.launch([program + "/zandrel"]), "500,000 lines",
                               self.s.row + "-500000-lines")

        program = self.s.copy_program(answer=NO)
        shutil.copy(slow + "/agreements/mixed-directions-in-lines-of-10000.txt", program + "/license.txt")
        app = self.s.launch([program + "/zandrel"])
        license = steps.license_window(x, "the agreement of mixed directions was not shown")
        x.click_control(license, "frmAgree", "Command2")  # Cancel
        app.expect_end(0, "Cancel")

    def no_display(self):
        """No X server at all, and one named that does not answer: one plain line and
        status 1, not Qt's advice to reinstall and an abort."""
        program = self.s.copy_program()
        env = {k: v for k, v in self.s.env.items() if k != "DISPLAY"}
        done = subprocess.run([program + "/zandrel"], env=env, capture_output=True, text=True, timeout=20)
        out = (done.stdout + done.stderr).strip()
        if done.returncode != 1:
            raise Failure("without DISPLAY the program ended with status %d, not 1" % done.returncode)
        if out != "Zandrel: cannot open a display: DISPLAY is not set":
            raise Failure("without DISPLAY it said: %s" % out)
        display = next(":%d" % n for n in range(900, 1000)
                       if not os.path.exists("/tmp/.X%d-lock" % n) and not os.path.exists("/tmp/.X11-unix/X%d" % n))
        done = subprocess.run([program + "/zandrel"], env=dict(env, DISPLAY=display), capture_output=True, text=True,
                              timeout=20)
        out = (done.stdout + done.stderr).strip()
        if done.returncode != 1:
            raise Failure("with DISPLAY=%s the program ended with status %d, not 1" % (display, done.returncode))
        if out != 'Zandrel: cannot open the display "%s"' % display:
            raise Failure("with DISPLAY=%s it said: %s" % (display, out))

    def lines_of_x(self, x, box, scale):
        """The lines of text in a message box that hold nothing but x's: short runs of dark
        rows (the letter's height, no capital, slash or quote) in the box's text area, right
        of its icon and above its button."""
        bx, by = x.origin(box)
        info = x.info(box)
        shot = x.screenshot("box.png")
        left, width = bx + 60 * scale, info["width"] - 60 * scale
        rows = []
        for y in range(by, by + info["height"] - 45 * scale):
            row = shot.region(left, y, width, 1)
            # Grey as ImageMagick reckons it (Rec. 709 luma) below 110: ink.
            rows.append(any(0.2126 * row[i] + 0.7152 * row[i + 1] + 0.0722 * row[i + 2] < 110
                            for i in range(0, len(row), 3)))
        lines, start = 0, None
        for at, ink in enumerate(rows + [False]):
            if ink and start is None:
                start = at
            elif not ink and start is not None:
                lines += at - start <= 8 * scale
                start = None
        return lines

    def every_window_inside(self, size, scale):
        """The agreement, the frame, and a message box naming a long path, each started on
        its own on the given screen at the given scale: every frame inside the screen, and
        the long name in the box wrapped onto lines of its own, none of it cut off."""
        x = self.screen(size)
        program = self.s.copy_program()
        extra = {"QT_SCALE_FACTOR": str(scale)}

        def look_at(name, window, shot):
            x.wait_inside(window, "the %s" % name, slack=scale - 1)
            if self.s.shots:
                self.s.keep(x.screenshot().path, "%s-%s.png" % (self.s.row, shot))

        write(program + "/agree.dat", NO)
        app = self.s.launch([program + "/zandrel"], extra=extra)
        look_at("License screen", x.wait_window("^License$", "the License screen did not appear"), "agreement")
        app.stop()

        write(program + "/agree.dat", YES)
        app = self.s.launch([program + "/zandrel"], extra=extra)
        frame = x.wait_window(r"^Zandrel - \[", "the frame did not appear")
        x.wait_maximised(frame, "main frame")
        look_at("main frame", frame, "frame")
        app.stop()

        # A folder name of 250 x's, with no blank or slash to break it at:
        # "Cannot read ".../xxx...xxx/license.txt"".
        deep = program + "/" + "x" * 250
        os.mkdir(deep)
        for name in ["zandrel"] + [n for n in os.listdir(program) if re.fullmatch(r"stone.*\.bmp", n)]:
            shutil.copy(program + "/" + name, deep)
        write(deep + "/agree.dat", NO)
        app = self.s.launch([deep + "/zandrel"], extra=extra)
        box = x.wait_window("^Zandrel$", "no message box for the missing license.txt")
        look_at("message box", box, "message")
        # Cut off, the name would fill one line at most.
        lines = []
        try:
            wait_for("", lambda: lines.append(self.lines_of_x(x, box, scale)) or lines[-1] >= 2)
        except Failure:
            raise Failure("the long name shows on %d line(s) of its own: it is cut off" % lines[-1])
        x.answer(box)
        app.expect_end(1, "the message box")

    def small_screen(self):
        self.every_window_inside("640x480", 1)

    def large_scale(self):
        """1920 x 1080 at three times the size: a screen of 640 x 360 logical pixels."""
        self.every_window_inside("1920x1080", 3)

    def start_with_home(self, program, home, runtime, extra=None):
        """Starts the program with the given home and runtime folder, straight to its frame."""
        os.makedirs(home, exist_ok=True)
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        write(program + "/agree.dat", YES)
        return self.s.launch([program + "/zandrel"], extra=dict(extra or {}, HOME=home, XDG_RUNTIME_DIR=runtime))

    def no_session_bus(self):
        """No session bus: libdbus would start one (dbus-launch and a dbus-daemon) that
        outlives the program and writes ~/.dbus. Where dbus-x11 is not installed, a stand-in
        on PATH, which libdbus runs in its place, leaves the same behind."""
        x = self.screen()
        program = self.s.copy_program()
        home, bin_folder = self.tmp("bus-home"), self.s.folder("bus-bin")
        # The stand-in starts a process that outlives the program, as dbus-launch would.
        write(bin_folder + "/dbus-launch",
              '#!/bin/sh\nmkdir -p "$HOME/.dbus/session-bus" && echo "started by the program" >'
              '"$HOME/.dbus/session-bus/stand-in"\nexec 0</dev/null 1>/dev/null 2>&1\n'
              'tail -f /dev/null &\nexit 1\n', 0o755)
        app = self.start_with_home(program, home, self.tmp("bus-runtime"),
                                   {"PATH": bin_folder + ":" + self.s.env["PATH"]})
        frame = steps.frame(x, pattern=WELCOME)
        steps.exit_program(x, frame, app)
        steps.expect_nothing_running(self.s, home, "left running after the program ended")
        if os.path.exists(home + "/.dbus"):
            raise Failure("%s/.dbus was written" % home)

    def session_bus_kept(self):
        """A session bus of the user's own, found at its usual place ($XDG_RUNTIME_DIR/bus)
        or by its address: the program still joins it, as a screen reader needs."""
        x = self.screen()
        program = self.s.copy_program()
        runtime = self.s.folder("kept-runtime", 0o700)
        bus = harness.session_bus(self.s, runtime + "/bus")

        def joined(pid):
            names = re.findall(r'string "([^"]*)"', self.s.run(
                "dbus-send", "--bus=" + bus, "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                "org.freedesktop.DBus.ListNames", check=False))
            for name in names:
                owner = self.s.run("dbus-send", "--bus=" + bus, "--print-reply", "--dest=org.freedesktop.DBus",
                                   "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                                   "string:" + name, check=False)
                if re.search(r"uint32 %d$" % pid, owner, re.M):
                    return True
            return False
        for how in ("place", "address"):
            if how == "address":
                app = self.start_with_home(program, self.tmp("kept-home"), self.tmp("other-runtime"),
                                           {"DBUS_SESSION_BUS_ADDRESS": bus})
            else:
                app = self.start_with_home(program, self.tmp("kept-home"), runtime)
            frame = steps.frame(x, pattern=WELCOME)
            wait_for("the program did not join the session bus found by its %s" % how, lambda: joined(app.pid))
            steps.exit_program(x, frame, app)

    def closed_standard_streams(self):
        """Standard error closed, and then all three standard streams, with Qt's logging of
        its display plugin on so that it writes once the display's connection is open (as a
        warning would): the agreement shows, and the answer is kept."""
        x = self.screen()
        home = self.tmp("closed-home")
        os.makedirs(home)
        env = {k: v for k, v in self.s.env.items() if k != "XDG_RUNTIME_DIR"}
        env.update(QT_LOGGING_RULES="qt.qpa.*=true", HOME=home)
        for closed, keep in (("error", (0, 1)), ("all", ())):
            program = self.fresh_program()

            def close_streams(keep=keep):
                null = os.open("/dev/null", os.O_RDWR)
                for stream in (0, 1, 2):
                    if stream in keep:
                        os.dup2(null, stream)
                    else:
                        os.close(stream)
            app = self.s.launch([program + "/zandrel"], env=env, stdin=None, stdout=None, stderr=None,
                                preexec_fn=close_streams)
            license = steps.license_window(x, "%s closed: no window (hung on the display's connection?)" % closed)
            steps.accept(x, license)
            frame = steps.frame(x, pattern=WELCOME)
            steps.exit_program(x, frame, app, "%s closed" % closed)
            if not holds(program + "/agree.dat", YES):
                raise Failure("%s closed: the answer was not kept" % closed)
            steps.expect_nothing_running(self.s, home)

    def limited(self, limit, soft, hard, umask=None):
        def apply():
            if limit is not None:
                resource.setrlimit(limit, (soft, hard))
            if umask is not None:
                os.umask(umask)
        return apply

    def file_size_limit(self):
        """A file-size limit of 0 (ulimit -f 0): "Next >" brings a message box, not a kill
        by SIGXFSZ; nothing is written in either folder, and no folder is made."""
        x = self.screen()
        program, home = self.fresh_program(), self.tmp("fsize-home")
        os.makedirs(home)
        before = files_under(program, home)
        app = self.s.launch([program + "/zandrel"], extra={"HOME": home},
                            preexec_fn=self.limited(resource.RLIMIT_FSIZE, 0, 0))
        steps.accept(x, steps.license_window(x))
        steps.expect_error_box(self.s, app, "ulimit -f 0", self.s.row)
        if files_under(program, home) != before:
            raise Failure("the files changed: %s" % files_under(program, home))
        steps.expect_nothing_running(self.s, home)

    def few_open_files(self):
        """Few open files allowed (ulimit -n 12, soft and hard): one line on standard error
        and status 1 before any window, nothing written. At the fewest the program needs,
        it plays."""
        x = self.screen()
        program, home = self.fresh_program(read_only=True), self.tmp("nofile-home")
        os.makedirs(home)
        before = files_under(program, home)
        done = subprocess.run([program + "/zandrel"], env=dict(self.s.env, HOME=home), capture_output=True, text=True,
                              timeout=20, preexec_fn=self.limited(resource.RLIMIT_NOFILE, 12, 12))
        out = (done.stdout + done.stderr).strip()
        if done.returncode != 1:
            raise Failure("with ulimit -n 12 the program ended with status %d, not 1" % done.returncode)
        if out != "Zandrel: only 12 files may be open at once (ulimit -n); the program needs 64":
            raise Failure("with ulimit -n 12 it said: %s" % out)
        if files_under(program, home) != before:
            raise Failure("the files changed")
        app, frame = self.accept_and_next([program + "/zandrel"], extra={"HOME": home},
                                          preexec_fn=self.limited(resource.RLIMIT_NOFILE, 64, 64))
        board = harness.Board.open(x, frame)
        board.click("Command2")
        board.wait_stone("current", {harness.RED, harness.GREEN}, "Get a Stone brought no stone with 64 files allowed")
        app.expect_running("with 64 files allowed")
        app.stop()
        if not holds(self.answer_file(home), YES):
            raise Failure("the answer was not kept with 64 files allowed")
        steps.expect_nothing_running(self.s, home)

    def low_memory_and_stack(self):
        """Too little memory (ulimit -v) or stack (ulimit -s) for Qt: one line on standard
        error and status 1, not a hang or a crash. As soft limits only, they are raised,
        and the program runs."""
        self.screen()
        program, home = self.fresh_program(), self.tmp("memory-home")
        os.makedirs(home)
        sanitized = "libasan" in subprocess.run(["ldd", program + "/zandrel"], capture_output=True, text=True).stdout
        for name, limit, amount, want in (
                ("-v 100000", resource.RLIMIT_AS, 100000 * 1024,
                 "Zandrel: only 100000 KiB of memory may be used (ulimit -v); the program needs 262144"),
                ("-s 64", resource.RLIMIT_STACK, 64 * 1024,
                 "Zandrel: the stack may grow to only 64 KiB (ulimit -s); the program needs 256")):
            # AddressSanitizer reserves terabytes of address space before the program starts.
            if limit == resource.RLIMIT_AS and sanitized:
                print("%s: ulimit -v skipped (built with AddressSanitizer)" % self.s.row)
                continue
            done = subprocess.run([program + "/zandrel"], env=dict(self.s.env, HOME=home), capture_output=True,
                                  text=True, timeout=20, preexec_fn=self.limited(limit, amount, amount))
            out = (done.stdout + done.stderr).strip()
            if done.returncode != 1:
                raise Failure("with ulimit %s the program ended with status %d, not 1" % (name, done.returncode))
            if out != want:
                raise Failure("with ulimit %s it said: %s" % (name, out))
            hard = resource.getrlimit(limit)[1]
            app, _ = self.accept_and_next([program + "/zandrel"], extra={"HOME": home},
                                          preexec_fn=self.limited(limit, amount, hard))
            app.stop()
            write(program + "/agree.dat", NO)
        steps.expect_nothing_running(self.s, home)

    def held_save(self, program, home, name):
        """Starts the program with its save held where the new file is put on the disk,
        before it is renamed into place, accepts, and waits until the save is held there:
        returns (program, hold)."""
        x = self.s.x
        hold = steps.Hold(self.s, self.hold_call, "fdatasync", name=name)

        def default_interrupt():
            # A program started from a shell's background ignores SIGINT; this one must not.
            signal.signal(signal.SIGINT, signal.SIG_DFL)
        app = self.s.launch([program + "/zandrel"], extra=dict(hold.env, HOME=home), preexec_fn=default_interrupt)
        steps.accept(x, steps.license_window(x))
        hold.wait_held("no save under way to interrupt")
        return app, hold

    def signal_mid_save(self):
        """SIGTERM, SIGHUP and SIGINT in the middle of the save: the save is finished first,
        and then the program ends by the signal. Nothing is left but the answer, whole, and
        the folders made for it."""
        self.screen()
        for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            # Beside the program, and in the user's data folder, which the save makes first.
            for place in ("beside", "user"):
                what = "%s, %s" % (number.name, place)
                home = self.tmp("signal-home-%s-%s" % (number.name, place))
                os.makedirs(home)
                program = self.fresh_program(read_only=place == "user")
                before = files_under(program, home)
                app, hold = self.held_save(program, home, "hold-%s-%s" % (number.name, place))
                saving = program if place == "beside" else home + "/.local/share/zandrel"
                os.kill(app.pid, number)
                # Let go once the held call waits for it (it may not have opened its pipe yet).
                wait_for("%s: the held save was not let go" % what, lambda: hold.release() or not app.running())
                app.expect_end(128 + number, "%s, not by the signal" % what)
                if not holds(saving + "/agree.dat", YES):
                    raise Failure("%s: the answer is not whole" % what)
                if place == "beside":
                    after = files_under(program, home).replace(program + "/agree.dat 644 5",
                                                               program + "/agree.dat 644 4")
                    if after != before:
                        raise Failure("%s left: %s" % (what, files_under(program, home)))
                else:
                    self.expect_data_folder(home)
                steps.expect_nothing_running(self.s, home)

    def leftover_from_crash(self):
        """A save killed outright (SIGKILL) leaves nothing: its new file had no name yet, and
        agree.dat is the old one, whole. What a save under a name leaves (on a disk without
        unnamed files, or killed between naming its file and renaming it) is removed at the
        next start, and one an earlier version left, and only those: not a file so named
        that a running copy is writing (it holds a lock on it), one that holds what no save
        writes (a user's copy), a link, or a file of another name."""
        x = self.screen()
        program, home = self.fresh_program(), self.tmp("crash-home")
        os.makedirs(home)
        before = files_under(program)
        app, _ = self.held_save(program, home, "hold-crash")
        os.kill(app.pid, signal.SIGKILL)
        app.wait()
        if files_under(program) != before:
            raise Failure("the killed save left: %s" % files_under(program))
        # Cut short by the kill, and one an earlier version named, with its pid in it.
        left = ["agree.dat.KilLed", "agree.dat.saving-4242-abcd1234"]
        for name in left:
            write(program + "/" + name, "ye")
        # A writer that holds its lock for as long as it runs.
        busy = program + "/agree.dat.BusyXy"
        alive = self.s.daemon(["flock", "--no-fork", busy, "tail", "-f", "/dev/null"], "alive.log")
        wait_for("the writer did not take its lock", lambda: locked(busy))
        # A user's copy named as a save's holds what no save writes.
        kept = ["agree.dat.BusyXy", "agree.dat.LinkXy", "agree.dat.saving-notes", "agree.dat.backup"]
        os.symlink("agree.dat", program + "/" + kept[1])
        write(program + "/" + kept[2], "kept\n")
        write(program + "/" + kept[3], "no\r\n")
        app = self.s.launch([program + "/zandrel"], extra={"HOME": home})
        steps.license_window(x)
        app.stop()
        for name in left:
            if os.path.lexists(program + "/" + name):
                raise Failure("%s was not removed" % name)
        for name in kept:
            if not os.path.lexists(program + "/" + name):
                raise Failure("%s was removed" % name)
        self.s.stop_process(alive)
        if not holds(program + "/agree.dat", NO):
            raise Failure("agree.dat changed")

    def racing_copies(self):
        """Two copies make the user's data folder at the same moment: the first is held just
        before it makes the first missing folder, while the second makes them all and saves;
        then the first goes on, finds them made, and saves too. Both go on to the frame."""
        x = self.screen()
        program, home = self.fresh_program(read_only=True), self.tmp("race-home")
        os.makedirs(home)
        hold = steps.Hold(self.s, self.hold_call, "mkdir", path=home + "/.local", name="hold-race")
        first = self.s.launch([program + "/zandrel"], extra=dict(hold.env, HOME=home), log="first.log")
        steps.accept(x, steps.license_window(x, "the first License screen did not appear", pid=first.pid))
        hold.wait_held("the first copy did not come to make the data folder")
        second = self.s.launch([program + "/zandrel"], extra={"HOME": home}, log="second.log")
        window = steps.license_window(x, "the second License screen did not appear", pid=second.pid)
        # The first copy's agreement may still stand where the second's does: the second's on top.
        x.run("xdotool", "windowactivate", "--sync", window)
        steps.accept(x, window)
        steps.frame(x, "the second copy did not go on", pid=second.pid)
        if not holds(self.answer_file(home), YES):
            raise Failure("the second copy did not save the answer: %s" % files_under(home))
        hold.release()
        steps.frame(x, "the first copy did not go on once the folder was made", pid=first.pid)
        for app in (first, second):
            app.expect_running("a copy ended instead of going on")
            app.stop()
        self.expect_data_folder(home)
        if not holds(self.answer_file(home), YES):
            raise Failure("the answer is not whole")

    def umask_000(self):
        """umask 000: the user's folders are 0700 and the answer 0600; an agree.dat replaced
        beside the program keeps its mode (0640)."""
        self.screen()
        program, home = self.fresh_program(read_only=True), self.tmp("umask-home")
        os.makedirs(home)
        app, _ = self.accept_and_next([program + "/zandrel"], extra={"HOME": home},
                                      preexec_fn=self.limited(None, 0, 0, umask=0))
        app.stop()
        self.expect_data_folder(home)
        program = self.fresh_program()
        os.chmod(program + "/agree.dat", 0o640)
        app, _ = self.accept_and_next([program + "/zandrel"], extra={"HOME": home + "-2"},
                                      preexec_fn=self.limited(None, 0, 0, umask=0))
        app.stop()
        if self.state(program + "/agree.dat") != "%s 640" % hashlib.md5(YES).hexdigest():
            raise Failure("agree.dat did not keep its mode: %s" % self.state(program + "/agree.dat"))
        extra = set(os.listdir(program)) - set(self.s.program_files())
        if extra:
            raise Failure("files were left beside agree.dat: %s" % " ".join(sorted(extra)))

    def untrusted_user_folder(self):
        """A per-user folder that cannot be trusted is not written: a link to nothing, a link
        to another user's folder that anyone may write, a folder of another user's, and one
        of the user's own that others may write. Each is refused with a message, status 1,
        as it was."""
        if os.getuid() != 0:
            print("%s: skipped (not run as root)" % self.s.row)
            return
        x = self.screen()
        home, other, nowhere = self.tmp("trust-home"), self.tmp("other-users"), self.tmp("nowhere")
        data = home + "/.local/share/zandrel"
        for kind in ("dangling-link", "link-to-others", "others-folder", "open-to-others"):
            shutil.rmtree(home, ignore_errors=True)
            shutil.rmtree(other, ignore_errors=True)
            os.makedirs(home + "/.local/share")
            os.makedirs(other)
            os.chmod(other, 0o777)
            os.chown(other, 65534, 65534)
            if kind == "dangling-link":
                os.symlink(nowhere, data)
            elif kind == "link-to-others":
                os.symlink(other, data)
            elif kind == "others-folder":
                os.mkdir(data, 0o700)
                os.chown(data, 65534, 65534)
            else:
                os.mkdir(data)
                os.chmod(data, 0o777)
            program = self.fresh_program(read_only=True)
            before = files_under(program, home, other, nowhere)
            app = self.s.launch([program + "/zandrel"], extra={"HOME": home})
            steps.accept(x, steps.license_window(x, "%s: the License screen did not appear" % kind))
            steps.expect_error_box(self.s, app, kind, "%s-%s" % (self.s.row, kind))
            if files_under(program, home, other, nowhere) != before:
                raise Failure("%s: the files changed" % kind)

    def no_runtime_folder(self):
        """XDG_RUNTIME_DIR unset: nothing is made in the temporary folder (TMPDIR, here one
        of the row's own, and /tmp) nor anywhere but agree.dat's folder, neither while the
        program starts nor when the link is clicked and the system information tool started
        (stand-ins for xdg-open and the tool, which only leave a mark in the row's folder)."""
        x = self.screen()
        user = subprocess.run(["id", "-un"], capture_output=True, text=True).stdout.strip()
        program, home, tmp = self.fresh_program(), self.tmp("runtime-home"), self.tmp("tmpdir")
        os.makedirs(home)
        os.makedirs(tmp)
        runtime = "/tmp/runtime-" + user
        had = os.path.exists(runtime)
        if had:
            print("%s: %s is there already; the row looks in TMPDIR" % (self.s.row, runtime))
        tools, marks = self.s.folder("runtime-tools"), self.s.folder("runtime-marks")
        for name in ("xdg-open", "hardinfo"):
            write(os.path.join(tools, name), '#!/bin/sh\necho "$@" > "%s/%s"\n' % (marks, name), 0o755)
        before = files_under(home, tmp)
        env = {k: v for k, v in self.s.env.items() if k != "XDG_RUNTIME_DIR"}
        app, frame = self.accept_and_next([program + "/zandrel"], env=env, extra={
            "HOME": home, "TMPDIR": tmp, "PATH": tools + ":" + env["PATH"]})
        self.link_clicked(x, frame)
        wait_for("a click on the link did not run xdg-open", lambda: os.path.exists(marks + "/xdg-open"))
        x.click_menu(frame, "MDIForm1/mnuabout")
        x.wait_title(frame, "Zandrel", "About did not open the About box")
        x.key("alt+s", window=frame)
        wait_for("System Info did not start the hardinfo on PATH", lambda: os.path.exists(marks + "/hardinfo"))
        app.stop()
        if files_under(home, tmp) != before:
            raise Failure("made: %s" % files_under(home, tmp))
        if not had and os.path.exists(runtime):
            shutil.rmtree(runtime, ignore_errors=True)
            raise Failure("%s was made" % runtime)
        if not holds(program + "/agree.dat", YES):
            raise Failure("the answer was not kept")

    def run_to_its_end(self, command, env, what, timeout=30):
        """Runs the program to its end: its status, what it printed and how long it took;
        a program still running after the timeout is killed, and that is the failure."""
        started = time.monotonic()
        try:
            done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("%s: the program was still waiting after %d s" % (what, timeout))
        return done.returncode, (done.stdout + done.stderr).strip(), time.monotonic() - started

    def silent_display(self):
        """A display that takes the connection and never answers: an X server that is
        stopped, and a socket that takes the connection and says nothing. Within a few
        seconds, the same line and status 1 as for a display that is not there, not a wait
        without end."""
        program = self.s.copy_program(answer=YES)
        stopped = harness.X(self.s, "800x600", window_manager=False)
        os.kill(stopped.server.pid, signal.SIGSTOP)
        self.s.at_end(lambda: os.kill(stopped.server.pid, signal.SIGCONT))
        number = next(n for n in range(900, 1000)
                      if not os.path.exists("/tmp/.X%d-lock" % n) and not os.path.exists("/tmp/.X11-unix/X%d" % n))
        path = "/tmp/.X11-unix/X%d" % number
        mute = socket.socket(socket.AF_UNIX)
        mute.bind(path)
        mute.listen(8)
        self.s.at_end(lambda: (mute.close(), os.unlink(path)))
        for what, display in (("a stopped X server", stopped.display), ("a socket that never answers", ":%d" % number)):
            status, out, took = self.run_to_its_end([program + "/zandrel"], dict(self.s.env, DISPLAY=display), what)
            if status != 1 or out != 'Zandrel: cannot open the display "%s"' % display:
                raise Failure("%s: status %d after %.1f s, and it said: %s" % (what, status, took, out))
            if took > 15:
                raise Failure("%s: the program waited %.1f s before it ended" % (what, took))
            print("%s: %s, ended after %.1f s" % (self.s.row, what, took))

    def link_clicked(self, x, frame):
        """Opens the general information screen, clicks its link and closes the screen."""
        x.click_menu(frame, "MDIForm1/mnuHelp")
        x.wait_title(frame, "Zandrel - [Help 1 -- General Information]", "Help did not open the information screen")
        link_colour = self.s.places().colour("linkColour")

        def link_box(shot):
            found = shot.bounds(link_colour)
            return found if found and found[2] - found[0] + 1 < shot.width else None
        _, (left, top, right, bottom) = x.wait_screen("the link is not on the screen", link_box)
        x.click((left + right) // 2, (top + bottom) // 2)
        # The click is taken before the menu's: Exit closes the screen once it is handled.
        x.click_menu(frame, "frmhelp/mnuExit")
        x.wait_title(frame, "Zandrel - [Welcome]", "Exit did not close the information screen")

    def output_nobody_reads(self):
        """Standard output and error a pipe whose reader has gone: the warning Qt gives at
        start (about a runtime folder others may enter), and whatever a click on the link
        where no xdg-open is installed brings, are dropped, not the end of the program by
        SIGPIPE."""
        x = self.screen()
        program = self.s.copy_program(answer=YES)
        runtime = self.s.folder("open-runtime", 0o755)
        bin_folder = self.s.folder("no-opener-bin")
        for name in ("sh", "env"):
            os.symlink(shutil.which(name), os.path.join(bin_folder, name))
        read_end, write_end = os.pipe()
        os.close(read_end)
        app = self.s.launch([program + "/zandrel"], extra={"XDG_RUNTIME_DIR": runtime, "PATH": bin_folder},
                            stdout=write_end, stderr=write_end)
        os.close(write_end)
        frame = steps.frame(x, pattern=WELCOME, pid=app.pid)
        self.link_clicked(x, frame)
        app.expect_running("after the warnings")
        app.stop()

    def process_limit(self):
        """A user who may run only two processes and threads (ulimit -u 2), too few for
        the threads Qt starts; and three, enough for the frame but not for the agreement's
        painting: a line and status 1, not a wait without end."""
        self.screen()
        home = self.tmp("nproc-home")
        as_user = steps.unprivileged_user(self.s, home)
        for answer, processes in ((YES, 2), (NO, 3)):
            program = self.s.copy_program(answer=answer)
            subprocess.run(["chmod", "-R", "a+rX", program], check=True)
            what = "with ulimit -u %d" % processes
            status, out, _ = self.run_to_its_end(
                as_user + ["prlimit", "--nproc=%d" % processes, program + "/zandrel"], self.s.env, what)
            want = "Zandrel: the system would not start a thread for the program: Resource temporarily unavailable"
            if status != 1 or out != want:
                raise Failure("%s: status %d, and it said: %s" % (what, status, out))

    def impossible_scales(self):
        """Scales the program cannot draw at. A QT_SCALE_FACTOR that is no scale (0, nan,
        -2) is dropped with a line that says so, and the agreement shows at its usual size;
        one too large or too small, or a font DPI of 100,000, ends the start with a line
        naming the setting and status 1, before any window."""
        x = self.screen()
        program = self.s.copy_program(answer=NO)
        for value in ("0", "nan", "-2"):
            app = self.s.launch([program + "/zandrel"], extra={"QT_SCALE_FACTOR": value}, log="scale.log")
            window = steps.license_window(x, "QT_SCALE_FACTOR=%s: the License screen did not appear" % value,
                                          pid=app.pid)
            size = (x.info(window)["width"], x.info(window)["height"])
            app.stop()
            if size != (628, 566):
                raise Failure("QT_SCALE_FACTOR=%s: the License screen is %dx%d, not 628x566" % ((value,) + size))
            want = "Zandrel: QT_SCALE_FACTOR=%s is not a scale; the program draws at its usual size" % value
            if app.output().strip() != want:
                raise Failure("QT_SCALE_FACTOR=%s: it said: %s" % (value, app.output().strip()))
        for setting, value, scale in (("QT_SCALE_FACTOR", "1000", "1000"), ("QT_SCALE_FACTOR", "0.001", "0.001"),
                                      ("QT_FONT_DPI", "100000", "1041.67")):
            what = "%s=%s" % (setting, value)
            status, out, _ = self.run_to_its_end([program + "/zandrel"], dict(self.s.env, **{setting: value}), what)
            want = ("Zandrel: the screen would be drawn at %s times the usual size (%s); the program draws "
                    "at 0.5 to 8 times" % (scale, what))
            if status != 1 or out != want:
                raise Failure("%s: status %d, and it said: %s" % (what, status, out))

    def eight_bit_display(self):
        """A display of 8-bit colour, where Qt's painter has no engine and the agreement
        crashed: a line naming the display and status 1, before any window."""
        program = self.s.copy_program(answer=NO)
        read_end, write_end = os.pipe()
        self.s.daemon(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x8", "-nolisten", "tcp",
                       "-noreset"], "xvfb-8-bit.log", pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], 20)
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                raise Failure("the 8-bit X server did not start")
            number += chunk
        os.close(read_end)
        display = ":%d" % int(number)
        status, out, _ = self.run_to_its_end([program + "/zandrel"], dict(self.s.env, DISPLAY=display), "8-bit colour")
        want = 'Zandrel: the display "%s" shows 8-bit colour; the program needs at least 15-bit colour' % display
        if status != 1 or out != want:
            raise Failure("on 8-bit colour: status %d, and it said: %s" % (status, out))

    def frozen_icon_theme(self):
        """A named pipe as the user's icon theme index (~/.local/share/icons/hicolor/
        index.theme), which Qt's icon loader would wait on for ever once the first window
        has painted: the agreement's Cancel still ends the program, and the frame's menus
        still answer; the windows keep the program's own icon."""
        x = self.screen()
        home = self.tmp("icons-home")
        os.makedirs(home + "/.local/share/icons/hicolor")
        os.mkfifo(home + "/.local/share/icons/hicolor/index.theme")
        program = self.s.copy_program(answer=NO)
        app = self.s.launch([program + "/zandrel"], extra={"HOME": home, "XDG_DATA_HOME": home + "/.local/share"})
        license = steps.license_window(x, pid=app.pid)
        x.click_control(license, "frmAgree", "Command2")  # Cancel
        app.expect_end(0, "Cancel over a frozen icon theme")
        write(program + "/agree.dat", YES)
        app = self.s.launch([program + "/zandrel"], extra={"HOME": home, "XDG_DATA_HOME": home + "/.local/share"})
        frame = steps.frame(x, pattern=WELCOME, pid=app.pid)
        x.click_menu(frame, "MDIForm1/mnuHelp")
        x.wait_title(frame, "Zandrel - [Help 1 -- General Information]", "the menu did not answer over a frozen icon theme")
        x.click_menu(frame, "frmhelp/mnuExit")
        x.wait_title(frame, "Zandrel - [Welcome]", "Exit did not close the information screen")
        steps.exit_program(x, frame, app)

    def frozen_desktop_settings(self):
        """A named pipe as the user's fontconfig file, which fontconfig would wait on for
        ever for the first text drawn, before any window: a line naming it and status 1."""
        self.screen()
        home = self.tmp("fonts-home")
        os.makedirs(home + "/.config/fontconfig")
        pipe = home + "/.config/fontconfig/fonts.conf"
        os.mkfifo(pipe)
        program = self.s.copy_program(answer=NO)
        env = {k: v for k, v in self.s.env.items() if k not in ("XDG_CONFIG_HOME", "FONTCONFIG_FILE")}
        status, out, _ = self.run_to_its_end([program + "/zandrel"], dict(env, HOME=home), "a pipe as fonts.conf")
        want = ('Zandrel: "%s", a file of the desktop\'s settings, is not an ordinary file; the program would wait '
                'on it for ever' % pipe)
        if status != 1 or out != want:
            raise Failure("a pipe as fonts.conf: status %d, and it said: %s" % (status, out))

    def answer_of_zero_bytes(self):
        """agree.dat as a power cut leaves a file being written, 4 KiB of zero bytes: no
        answer, so a message box and status 1, not the frame; agree.dat as it was."""
        x = self.screen()
        program, home = self.s.copy_program(), self.tmp("zeros-home")
        os.makedirs(home)
        write(program + "/agree.dat", b"\0" * 4096)
        before = files_under(program, home)
        app = self.s.launch([program + "/zandrel"], extra={"HOME": home})
        steps.expect_error_box(self.s, app, "an agree.dat of zero bytes")
        if x.windows(r"^Zandrel - \["):
            raise Failure("the frame opened over an agree.dat of zero bytes")
        if files_under(program, home) != before or not holds(program + "/agree.dat", b"\0" * 4096):
            raise Failure("the files changed: %s" % files_under(program, home))

    def long_path_message(self):
        """A message naming a path of about 4,000 bytes on a 640 x 480 screen: the box fits
        on the screen, and Enter (its OK) closes it."""
        x = self.screen("640x480")
        program = self.s.copy_program()
        deep = program
        while len(deep) < 3800:
            deep += "/" + "folder-" * 27
        os.makedirs(deep)
        for name in ["zandrel"] + [n for n in os.listdir(program) if re.fullmatch(r"stone.*\.bmp", n)]:
            shutil.copy(program + "/" + name, deep)
        write(deep + "/agree.dat", NO)
        app = self.s.launch([deep + "/zandrel"])
        box = steps.message_box(x, "no message box for the missing license.txt")
        if self.s.shots:
            self.s.keep(x.screenshot().path, self.s.row + ".png")
        x.wait_inside(box, "the message box")
        # Inside means whole here: no side longer than the screen's area, OK included.
        _, _, w, h = x.frame_of(box)
        _, _, aw, ah = x.work_area()
        if w > aw or h > ah:
            raise Failure("the box (%dx%d) is larger than the screen's area (%dx%d)" % (w, h, aw, ah))
        x.answer(box)
        app.expect_end(1, "the message box")


ALL = """odd_byte_folder pipe_swap_at_start pipe_swap_get_a_stone root_read_only_answer home_unset
      relative_xdg_data_home broken_stone_mid_game slow_inputs no_display small_screen large_scale
      no_session_bus session_bus_kept closed_standard_streams file_size_limit few_open_files
      low_memory_and_stack signal_mid_save leftover_from_crash racing_copies umask_000
      untrusted_user_folder no_runtime_folder long_path_message
      answer_of_zero_bytes silent_display output_nobody_reads process_limit impossible_scales
      eight_bit_display frozen_icon_theme frozen_desktop_settings""".split()


def test(session, swap_names, make_slow_inputs, hold_call, *rows):
    table = Rows(session, swap_names, make_slow_inputs, hold_call)
    for row in rows or (os.environ.get("E2E_ROWS") or "").split() or ALL:
        if row not in ALL:
            raise Failure("no row %s; the rows are: %s" % (row, " ".join(ALL)))
        session.row = row
        getattr(table, row)()
        print("%s: passed" % row, flush=True)
    session.row = ""


harness.main(test)
