#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""Runs a command with a fresh Wine prefix of its own (WINEPREFIX set for it and what it
starts), ended by its server's process id afterwards, and the command's status as ours:

    tests/windows/with_wine.py ctest --test-dir build-windows -R tst_board
"""

import subprocess
import sys

import wine_session


def main(argv):
    if not argv:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    with wine_session.session(display=False) as (_, _, prefix):
        return subprocess.run(argv, env=prefix.env).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
