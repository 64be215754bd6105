# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""The installer under Wine: installed silently (/S) under Program Files with a Start menu
entry and an entry in the list of installed programs; the installed copy started from the
Start menu entry's target in a folder it may not write (made read-only here, as Program
Files is to a user), so its answer goes to %APPDATA%\\Zandrel\\agree.dat with the same
bytes; a second start goes straight to the frame; then a silent uninstall removes every
file, the entry and the shortcut, and leaves the user's answer.
    wine_installer.py <Linux build> <Windows build> <stub_tool.exe>"""

import os
import struct
import subprocess

import wine_steps  # first: it finds the harness
import harness
from harness import Failure, files_under, holds, steps, wait_for

# Tests run as root, whom no permission stops, make the installed folder read-only with a
# bind mount, in a mount namespace of the test's own.
OWN_MOUNTS = harness.own_mount_namespace()

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zandrel"
INSTALLED = r"C:\Program Files\Zandrel"
SHORTCUT = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Zandrel.lnk"


def shortcut_target(path):
    """The local path a Windows shortcut (.lnk) points to: its link information's base path."""
    data = open(path, "rb").read()
    if data[:4] != b"\x4c\0\0\0":
        raise Failure("%s is not a Windows shortcut" % path)
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & 0x1:  # a list of shell item ids comes first
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if not flags & 0x2:
        raise Failure("%s holds no local path" % path)
    base = at + struct.unpack_from("<I", data, at + 16)[0]
    return data[base:data.index(b"\0", base)].decode("latin-1")


def registry_values(wine, key):
    """The values of a key as wine reg query lists them: {name: (type, data)}."""
    values = {}
    for line in wine.run("reg", "query", key).splitlines():
        parts = line.strip().split(None, 2)
        if len(parts) >= 2 and parts[1].startswith("REG_"):
            values[parts[0]] = (parts[1], parts[2] if len(parts) > 2 else "")
    return values


def read_only(session, folder):
    """Makes the folder read-only to this user until undone: for root a read-only bind mount
    (no mode stops root), for anyone else its mode. Returns the undoing."""
    if os.getuid() != 0:
        os.chmod(folder, 0o555)
        undo = lambda: os.chmod(folder, 0o755)  # noqa: E731
    elif OWN_MOUNTS:
        subprocess.run(["mount", "--bind", "-o", "ro", folder, folder], check=True)
        undo = lambda: subprocess.run(["umount", folder], stderr=subprocess.DEVNULL)  # noqa: E731
    else:
        raise Failure("no mount namespace of the test's own, to make the installed folder read-only to root")
    session.at_end(undo)
    return undo


def test(session, windows_build, stub):
    x = harness.X(session)
    wine = wine_steps.prefix(session, x)
    version = harness.project_version(windows_build)
    installer = os.path.join(windows_build, "zandrel-%s-setup.exe" % version)
    installed = wine_steps.drive_c(wine, INSTALLED)
    before = files_under(os.path.join(wine.prefix, "drive_c"))

    session.row = "silent install"
    wine.run(installer, "/S", timeout=120)
    names = sorted(os.listdir(installed))
    want = sorted(session.program_files()[1:] + ["zandrel.exe", "uninstall.exe"])
    if names != want:
        raise Failure("the installed folder holds %s, not %s" % (names, want))
    values = registry_values(wine, UNINSTALL_KEY)
    for name, want in (("DisplayName", "Zandrel"), ("DisplayVersion", version),
                       ("Publisher", "Brindlemoor Software"), ("DisplayIcon", INSTALLED + r"\zandrel.exe,0"),
                       ("UninstallString", '"%s\\uninstall.exe"' % INSTALLED),
                       ("QuietUninstallString", '"%s\\uninstall.exe" /S' % INSTALLED)):
        if values.get(name, (None, None))[1] != want:
            raise Failure("the programs list's %s is %r, not %r" % (name, values.get(name), want))
    size = int(values.get("EstimatedSize", ("", "0"))[1], 16)
    on_disk = sum(os.path.getsize(os.path.join(installed, n)) for n in names) // 1024
    if not on_disk * 0.9 <= size <= on_disk * 1.1:
        raise Failure("the programs list gives %d KiB, the installed files take %d KiB" % (size, on_disk))
    target = shortcut_target(wine_steps.drive_c(wine, SHORTCUT))
    if target.lower() != (INSTALLED + r"\zandrel.exe").lower():
        raise Failure("the Start menu entry points to %s" % target)

    session.row = "installed, read-only"
    writable_again = read_only(session, installed)
    appdata = wine.run("cmd", "/c", "echo %APPDATA%").strip()
    answer = os.path.join(wine_steps.drive_c(wine, appdata), "Zandrel", "agree.dat")
    app = wine.launch([wine_steps.drive_c(wine, target)])
    license = wine_steps.license_window(x)
    wine_steps.accept_by_keyboard(x, license)
    frame = steps.frame(x, "accepting did not bring the frame", steps.WELCOME)
    wine_steps.expect_answer(answer, steps.YES, "accepting in a read-only folder")
    if not holds(os.path.join(installed, "agree.dat"), steps.NO):
        raise Failure("the installed agree.dat changed")
    wine_steps.menu(x, frame, "Exit")
    app.expect_end(0, "Exit")
    app = wine.launch([wine_steps.drive_c(wine, target)])
    frame = steps.frame(x, "the second start did not go straight to the frame", steps.WELCOME)
    wine_steps.menu(x, frame, "Exit")
    app.expect_end(0, "Exit")
    writable_again()

    session.row = "silent uninstall"
    wine.run(installed + "/uninstall.exe", "/S")
    # The uninstaller runs on from a copy of itself, so that it can remove itself.
    wait_for("the uninstaller did not remove the installed folder", lambda: not os.path.exists(installed), 60)
    if subprocess.run(["wine", "reg", "query", UNINSTALL_KEY], env=wine.env, capture_output=True).returncode == 0:
        raise Failure("the programs list still holds Zandrel")
    if os.path.exists(wine_steps.drive_c(wine, SHORTCUT)):
        raise Failure("the Start menu entry is still there")
    if not holds(answer, steps.YES):
        raise Failure("the uninstaller did not leave the user's answer %s" % answer)
    # What is there now and was not before: the answer, and the copy of itself the
    # uninstaller ran from, in the user's Temp folder, which NSIS leaves for Windows to
    # remove at the next start. Nothing else.
    drive = os.path.join(wine.prefix, "drive_c")
    added = set(files_under(drive).splitlines()) - set(before.splitlines())
    left = sorted(os.path.relpath(line.split(" ")[0], drive) for line in added)
    kept = os.path.relpath(os.path.dirname(answer), drive)
    temp = os.path.relpath(wine_steps.drive_c(wine, wine.run("cmd", "/c", "echo %TEMP%").strip()), drive)
    unexpected = [path for path in left if not path.startswith((kept, temp)) and "zandrel" in path.lower()]
    if unexpected:
        raise Failure("the uninstall left %s" % ", ".join(unexpected))


wine_steps.main(test)
