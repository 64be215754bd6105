# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""What a dock or task bar reads from the program's windows on X11: each top-level window's
class (WM_CLASS) is the one the desktop entry names as StartupWMClass, so the windows are
grouped under their launcher, and its icon (_NET_WM_ICON) is the program's own copy of the
shipped one, size for size, where no icon theme has it (not installed). One row for each
kind of top-level window: the agreement, the frame, a message box; and one where the
desktop's icon theme has an icon of the desktop entry's id (as once installed, or drawn by
the theme), which the windows then show.
    desktop_identity.py <build folder> <packaging folder>"""

import os
import subprocess

import harness
from harness import identity, steps, write


def test(session, packaging):
    x = harness.X(session)
    wm_class = identity.startup_wm_class(packaging + "/example.brindlemoor.Zandrel.desktop")
    no_data = os.path.join(session.tmp, "no-data")

    def themed_icon(program):
        """An icon theme of one folder of 32 x 32 icons, first on the desktop's data path,
        whose picture of the program is not the shipped one."""
        data = session.folder("data")
        theme = session.folder("data/icons/hicolor/32x32/apps")
        themed = session.folder("themed")
        write(data + "/icons/hicolor/index.theme", "[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps\n\n"
              "[32x32/apps]\nSize=32\nType=Fixed\n")
        subprocess.run(["/usr/bin/convert", "-size", "32x32", "xc:#3060c0", "-fill", "#ffd000", "-draw",
                        "circle 16,16 16,6", "PNG32:" + themed + "/32.png"], check=True)
        subprocess.run(["cp", themed + "/32.png", theme + "/example.brindlemoor.Zandrel.png"], check=True)
        return data + ":/usr/share", themed, "32x32"

    # Each row sets up a fresh copy of the program's folder; it names the window it brings
    # and the icon that window shows, where it is not the program's own.
    rows = [("agreement", steps.NO, "^License$", None), ("frame", steps.YES, steps.WELCOME, None),
            ("message_box", steps.NO, "^Zandrel$", "license.txt"), ("themed_icon", steps.YES, steps.WELCOME, None)]
    for row, answer, window, remove in rows:
        session.row = row
        program = session.copy_program(answer=answer)
        if remove:
            os.remove(os.path.join(program, remove))
        # No icon theme on the data path has the program's icon, even where it is installed.
        data_dirs, icons, sizes = no_data, packaging + "/icons", "48x48 64x64"
        if row == "themed_icon":
            data_dirs, icons, sizes = themed_icon(program)
        app = session.launch([program + "/zandrel"], extra={"XDG_DATA_DIRS": data_dirs, "XDG_DATA_HOME": no_data})
        found = x.wait_window(window, "the window did not appear")
        print(identity.check_window_identity(x, row, found, wm_class, icons, sizes))
        app.stop()
    session.row = ""


harness.main(test)
