# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""The test's session: its folder, its private home, its environment, every process it
starts (stopped by its process id at the end), waits with a deadline, and failures that
name the case."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


class Failure(Exception):
    """A step of the test failed; the message says what."""


def wait_for(what, probe, timeout=10.0, every=0.05):
    """Asks probe until it answers something true, and returns that answer; fails naming
    what was awaited when the deadline passes first. A probe that raises Failure counts
    as a no until the deadline, when its message is given."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            answer = probe()
            last = None
        except Failure as failure:
            answer, last = None, failure
        if answer:
            return answer
        if time.monotonic() >= deadline:
            raise Failure("%s (waited %g s)%s" % (what, timeout, ": %s" % last if last else ""))
        # The one pause of the harness: between two looks at the thing awaited, which
        # tells nothing when it comes (a window's title, a file, a pixel, another program).
        time.sleep(every)


def holds(path, data):
    """Whether the file holds exactly these bytes."""
    try:
        with open(path, "rb") as file:
            return file.read() == data
    except OSError:
        return False


def read(path, default=b""):
    try:
        with open(path, "rb") as file:
            return file.read()
    except OSError:
        return default


def write(path, data, mode=None):
    with open(path, "wb") as file:
        file.write(data if isinstance(data, bytes) else data.encode())
    if mode is not None:
        os.chmod(path, mode)


def project_version(build):
    """The project's version, as the build folder's CMake cache holds it."""
    for line in read(os.path.join(build, "CMakeCache.txt")).decode(errors="replace").splitlines():
        if line.startswith("CMAKE_PROJECT_VERSION:"):
            return line.split("=", 1)[1].strip()
    raise Failure("%s holds no CMakeCache.txt with the project's version" % build)


def alive(pid):
    """Whether the process runs (a zombie does not)."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (OSError, IndexError):
        return False


def children(pid):
    try:
        with open("/proc/%d/task/%d/children" % (pid, pid)) as found:
            return [int(p) for p in found.read().split()]
    except OSError:
        return []


def process_tree(pid):
    tree, more = [], [pid]
    while more:
        tree += more
        more = [c for p in more for c in children(p)]
    return tree


def processes_with(variable, program=None):
    """The ids of the processes whose environment holds that "NAME=value" (and whose
    program's name starts so, when given)."""
    found = []
    want = variable.encode()
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            if program:
                with open("/proc/%s/comm" % entry) as comm:
                    if not comm.read().startswith(program):
                        continue
            with open("/proc/%s/environ" % entry, "rb") as environ:
                if want in environ.read().split(b"\0"):
                    found.append(int(entry))
        except OSError:
            continue
    return found


def shell_status(returncode):
    """A process's end as the shell gives it: its status, or 128 + the signal that ended it."""
    return 128 - returncode if returncode < 0 else returncode


class Launched:
    """A program the session started: its process id, how it ended and what it printed."""

    def __init__(self, session, process, log):
        self.session, self.process, self.log = session, process, log
        self.pid = process.pid

    def running(self):
        return self.process.poll() is None

    def output(self):
        return read(self.log).decode("utf-8", "replace") if self.log else ""

    def wait(self, timeout=10, what="the program did not end"):
        """Waits for the end; returns the status as the shell gives it."""
        try:
            self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("%s within %g s" % (what, timeout))
        return shell_status(self.process.returncode)

    def expect_end(self, status, what, timeout=10):
        got = self.wait(timeout, "%s: the program did not end" % what)
        if got != status:
            raise Failure("%s: the program ended with status %d, not %d; it printed: %s" % (
                what, got, status, self.output()[-800:]))

    def expect_running(self, what):
        if not self.running():
            raise Failure("%s: the program ended (status %d): %s" % (
                what, shell_status(self.process.returncode), self.output()[-800:]))

    def stop(self):
        """Ends the program (SIGTERM, then SIGKILL) and waits for it."""
        self.session.stop_process(self.process)


class Session:
    """The folder, home and environment of one test, and what it started.

        session = Session(build)            # or harness.main(body), which makes one
        program = session.copy_program()
        app = session.launch([program + "/zandrel"])

    Children get session.env (LANG=C.UTF-8, the session's HOME, the display and buses
    once started); the test's own process environment is left alone except where a
    library in this process needs it (the accessibility bus)."""

    def __init__(self, build, tables=None):
        self.build = os.path.abspath(build)
        self.tables = tables or os.environ.get("E2E_TABLES") or os.path.join(self.build, "tests", "e2e")
        self.tmp = tempfile.mkdtemp(prefix="zandrel-e2e.")
        self.home = os.path.join(self.tmp, "home")
        os.makedirs(self.home)
        env = dict(os.environ)
        # The developer's desktop stays out: their language, home, display, buses, scale.
        for name in ("LC_ALL", "LC_MESSAGES", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                     "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "WAYLAND_DISPLAY",
                     "XDG_SESSION_TYPE", "DISPLAY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
            env.pop(name, None)
        env.update(LANG="C.UTF-8", LANGUAGE="", HOME=self.home)
        self.env = env
        self.runtime = self.folder("runtime", 0o700)
        self.env["XDG_RUNTIME_DIR"] = self.runtime
        self.shots = os.environ.get("E2E_SHOTS") or None
        self.row = ""
        self._processes = []
        self._cleanups = []
        self._places = None
        self.x = None
        self.accessible = None

    # Folders and files ---------------------------------------------------------------

    def folder(self, name, mode=None):
        """A folder of the session's, made (with its parents) if need be."""
        path = os.path.join(self.tmp, name)
        os.makedirs(path, exist_ok=True)
        if mode is not None:
            os.chmod(path, mode)
        return path

    def table(self, name):
        path = os.path.join(self.tables, name)
        if not os.path.isfile(path) or os.path.getsize(path) == 0:
            raise Failure("no table %s in %s: build the e2e_tables target" % (name, self.tables))
        return path

    def program_files(self):
        with open(self.table("program_files.txt"), encoding="utf-8") as files:
            return [line.strip() for line in files if line.strip()]

    def copy_program(self, dest=None, answer=None):
        """A fresh copy of the program's folder, as the build lists its files: in dest
        (made here) or a new folder of the session's. answer, when given, is written as
        its agree.dat (b"yes\\r\\n")."""
        if dest:
            os.makedirs(dest, exist_ok=True)
        else:
            dest = tempfile.mkdtemp(prefix="program.", dir=self.tmp)
        for name in self.program_files():
            source = os.path.join(self.build, name)
            if not os.path.exists(source):
                raise Failure("%s is missing: build the program and its data" % source)
            shutil.copy(source, dest)
        if answer is not None:
            write(os.path.join(dest, "agree.dat"), answer)
        return dest

    def places(self):
        if self._places is None:
            from .places import Places
            self._places = Places(self.table("control_places.txt"))
        return self._places

    def keep(self, source, name):
        """Keeps a copy of a file (a screenshot, a log) in E2E_SHOTS, when that is set."""
        if self.shots:
            os.makedirs(self.shots, exist_ok=True)
            shutil.copy(source, os.path.join(self.shots, name))

    # Processes -------------------------------------------------------------------------

    def run(self, *command, check=True, env=None, input=None, timeout=60):
        """A command's standard output (text); a failure names the command."""
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                              env=env or self.env, input=input, timeout=timeout)
        if check and done.returncode != 0:
            raise Failure("%s failed (%d): %s" % (" ".join(command[:3]), done.returncode, done.stderr.strip()))
        return done.stdout

    def daemon(self, command, log, env=None, **options):
        """Starts a process that lives until the session ends (or stop_process)."""
        with open(os.path.join(self.tmp, log), "ab") as out:
            process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT,
                                       env=env or self.env, **options)
        self._processes.append(process)
        return process

    def launch(self, command, env=None, extra=None, log="program.log", **options):
        """Starts the program (or a runner before it): a Launched. extra adds to the
        environment; what it prints lands in the log, in the session's folder."""
        environment = dict(env or self.env)
        environment.update(extra or {})
        path = os.path.join(self.tmp, log)
        streams = {"stdin": subprocess.DEVNULL}
        out = None
        if "stdout" not in options:
            out = open(path, "wb")
            streams.update(stdout=out, stderr=subprocess.STDOUT)
        streams.update(options)
        try:
            process = subprocess.Popen(command, env=environment, **streams)
        finally:
            if out:
                out.close()
        self._processes.append(process)
        return Launched(self, process, path if out else None)

    def stop_process(self, process, timeout=5):
        if process.poll() is None:
            try:
                process.terminate()
                process.wait(timeout)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(timeout)
            except OSError:
                pass

    def stop_pid(self, pid, timeout=5):
        """Ends a process the session did not start itself (a child of one it did)."""
        try:
            os.kill(pid, signal.SIGTERM)
        except OSError:
            return
        try:
            wait_for("process %d to end" % pid, lambda: not alive(pid), timeout)
        except Failure:
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass

    def at_end(self, cleanup):
        """Something to undo when the session ends, before its processes stop."""
        self._cleanups.append(cleanup)

    def close(self):
        for cleanup in reversed(self._cleanups):
            try:
                cleanup()
            except Exception as error:  # the session's end goes on
                print("cleanup: %s" % error, file=sys.stderr)
        for process in reversed(self._processes):
            self.stop_process(process)
        shutil.rmtree(self.tmp, ignore_errors=True)


def main(body, argv=None, passed="PASS"):
    """Runs a test: body(session, *arguments after the build folder). Prints PASS, or
    FAIL: <row>: <message> and ends with status 1. Every process the session started is
    stopped and its folder removed, whatever happens."""
    argv = list(sys.argv if argv is None else argv)
    if len(argv) < 2:
        print("usage: %s <build folder> [arguments]" % argv[0], file=sys.stderr)
        sys.exit(2)
    session = Session(argv[1])
    try:
        body(session, *argv[2:])
    except Failure as failure:
        print("FAIL: %s%s" % (session.row + ": " if session.row else "", failure), file=sys.stderr)
        session.close()
        sys.exit(1)
    except BaseException:
        session.close()
        raise
    session.close()
    if passed:
        print(passed)


def own_mount_namespace():
    """Runs the rest of the test in a mount namespace of its own (as root, where allowed),
    so that no mount it makes outlives it. Returns whether it has one."""
    if "E2E_OWN_MOUNTS" not in os.environ:
        if os.getuid() == 0 and subprocess.run(["unshare", "--mount", "--propagation", "private", "true"],
                                               stderr=subprocess.DEVNULL).returncode == 0:
            os.environ["E2E_OWN_MOUNTS"] = "1"
            os.execvp("unshare", ["unshare", "--mount", "--propagation", "private", sys.executable, "-B"] + sys.argv)
        os.environ["E2E_OWN_MOUNTS"] = ""
    return os.environ["E2E_OWN_MOUNTS"] == "1"


def files_under(*folders):
    """Everything under the folders, "path mode size" a line ("dir" for a folder), sorted."""
    lines = []
    for folder in folders:
        if not os.path.lexists(folder):
            continue
        for root, dirs, files in os.walk(folder):
            for name in dirs + files:
                path = os.path.join(root, name)
                info = os.lstat(path)
                kind = "dir" if os.path.isdir(path) and not os.path.islink(path) else str(info.st_size)
                lines.append("%s %o %s" % (path, info.st_mode & 0o7777, kind))
    return "\n".join(sorted(lines))

