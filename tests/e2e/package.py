# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""Builds the Debian package as `make package` does and checks it with lintian; installs it
on this machine, plays the installed program as an unprivileged user started from the
desktop entry (licence, board, one stone) and checks the window's class and icon; then
removes the package and checks that only that user's own answer is left. Needs root;
skipped (status 77) otherwise, or when the package is installed already.
    package.py <build folder>"""

import glob
import os
import re
import subprocess
import sys

import harness
from harness import RED, Failure, holds, identity, steps

ENTRY = "/usr/share/applications/example.brindlemoor.Zandrel.desktop"
GAME = "/usr/lib/games/zandrel"


def field(deb, name):
    return subprocess.run(["dpkg-deb", "-f", deb, name], capture_output=True, text=True, check=True).stdout.strip()


def test(session):
    source = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    package_dir = session.folder("package")
    log = os.path.join(session.tmp, "build-deb.log")
    with open(log, "wb") as out:
        if subprocess.run([source + "/packaging/build-deb", session.build + "/deb", package_dir], stdout=out,
                          stderr=subprocess.STDOUT).returncode != 0:
            sys.stderr.write(open(log, errors="replace").read()[-4000:])
            raise Failure("packaging/build-deb could not build the package")
    deb = glob.glob(package_dir + "/*.deb")[0]
    if field(deb, "Section") != "games":
        raise Failure("the package's section is not games")
    depends, recommends = field(deb, "Depends"), field(deb, "Recommends")
    for needed in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6", "fonts-liberation"):
        if needed not in depends:
            raise Failure("the package does not depend on %s: %s" % (needed, depends))
    for wanted in ("qt6-wayland", "qt6-translations-l10n"):
        if not re.search(r"\b%s\b" % re.escape(wanted), recommends):
            raise Failure("the package does not recommend %s: %s" % (wanted, recommends))

    # An ordinary user with a home of its own, who may not write the installed folder;
    # lintian runs as that user too, as it should not run as root, in that home: the user
    # may not enter the build folder, whose place may be private to root.
    x = harness.X(session)
    home = os.path.join(session.tmp, "user-home")
    as_user = steps.unprivileged_user(session, home)
    lintian = subprocess.run(as_user + ["env", "--chdir=" + home, "TMPDIR=" + home, "lintian", "--fail-on",
                                        "error,warning,info", "--tag-display-limit", "0", "--display-info",
                                        "--display-experimental", "--pedantic", deb],
                             env=session.env, capture_output=True, text=True)
    if lintian.returncode != 0:
        raise Failure("lintian finds fault with the package:\n%s%s" % (lintian.stdout, lintian.stderr))
    if lintian.stdout.strip():
        print("lintian's remarks:\n" + lintian.stdout)

    session.at_end(lambda: subprocess.run(["dpkg", "--purge", "zandrel"], capture_output=True))
    done = subprocess.run(["dpkg", "-i", deb], capture_output=True, text=True)
    if done.returncode != 0:
        raise Failure("the package did not install: %s" % done.stdout + done.stderr)
    installed = subprocess.run(["dpkg", "-L", "zandrel"], capture_output=True, text=True, check=True).stdout.split()
    # The program's files, as the build lists them, in the game's folder.
    for path in ["/usr/games/zandrel"] + [GAME + "/" + name for name in session.program_files()] + [
            ENTRY, "/usr/share/metainfo/example.brindlemoor.Zandrel.metainfo.xml",
            "/usr/share/icons/hicolor/scalable/apps/example.brindlemoor.Zandrel.svg",
            "/usr/share/icons/hicolor/48x48/apps/example.brindlemoor.Zandrel.png",
            "/usr/share/man/man6/zandrel.6.gz", "/usr/share/doc/zandrel/copyright",
            "/usr/share/doc/zandrel/changelog.gz"]:
        if not os.path.exists(path):
            raise Failure("the package did not install %s" % path)
    if subprocess.run(as_user + ["test", "-w", GAME], env=session.env).returncode == 0:
        raise Failure("the unprivileged user may write %s" % GAME)

    # Started as a launcher starts it: the desktop entry's command, in the user's home, on a
    # user's PATH (Debian's for users, which holds the games' folder that root's lacks).
    command = next(line[5:].strip() for line in open(ENTRY, encoding="utf-8") if line.startswith("Exec="))
    app = session.launch(as_user + ["env", "--chdir=" + home,
                                    "PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games"] + command.split())
    steps.accept(x, steps.license_window(x, "the installed program did not show its licence"))
    frame = steps.frame(x, "accepting did not open the frame")
    # The installed icon, as the icon theme has it: every installed size. Debian's hicolor
    # theme lets the 256 x 256 folder serve any size from 64 up, so the 64 and 128 pictures
    # may be the 256 one scaled down; the 48 and 256 ones are the installed pictures.
    icons = session.folder("installed-icons")
    for size in (48, 256):
        os.symlink("/usr/share/icons/hicolor/%dx%d/apps/example.brindlemoor.Zandrel.png" % (size, size),
                   "%s/%d.png" % (icons, size))
    session.row = "the installed frame"
    print(identity.check_window_identity(x, session.row, frame, identity.startup_wm_class(ENTRY), icons,
                                         "48x48 64x64 128x128 256x256"))
    session.row = ""
    board = harness.Board.open(x, frame)
    # Space 12 (row 0, column 4) takes the red stone the board starts with.
    board.click_space(12)
    board.wait_stone(12, {RED}, "the clicked space does not show the red stone")
    x.click_menu(frame, "Form1/mnuExit")
    x.wait_title(frame, "Zandrel - [Welcome]", "the board's Exit did not close it")
    steps.exit_program(x, frame, app, "the installed program")

    answer = home + "/.local/share/zandrel/agree.dat"
    if not holds(answer, steps.YES):
        raise Failure("the user's answer was not kept in %s" % answer)
    if not holds(GAME + "/agree.dat", steps.NO):
        raise Failure("the installed agree.dat changed")
    done = subprocess.run(["dpkg", "--purge", "zandrel"], capture_output=True, text=True)
    if done.returncode != 0:
        raise Failure("the package did not remove: %s" % done.stdout + done.stderr)
    for path in installed:
        if not os.path.isdir(path) and os.path.lexists(path):
            raise Failure("%s is left after removing the package" % path)
    if os.path.exists(GAME):
        raise Failure("%s is left after removing the package" % GAME)
    if not os.path.isfile(answer):
        raise Failure("removing the package took the user's own answer")


if os.getuid() != 0:
    print("SKIP: installing a package needs root")
    sys.exit(77)
if subprocess.run(["dpkg", "-s", "zandrel"], capture_output=True).returncode == 0:
    print("SKIP: zandrel is already installed on this machine")
    sys.exit(77)
harness.main(test)
