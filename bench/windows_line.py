# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""The Windows line of the benchmark: zandrel.exe under Wine against a bare Qt window built
the same way (static, a GUI program: bench/bare_window.cpp in the Windows build), from start
to the X server's MapNotify for the main window, over interleaved pairs on the benchmark's
X server with a fresh Wine prefix of the harness's; and the sizes of the program, the zip
and the installer. bench/run calls it when make windows has built the program."""

import os
import shutil
import subprocess
import zipfile

from harness import Failure, WinePrefix, project_version, steps


def megabytes(path):
    return "%.1f MB" % (os.path.getsize(path) / 1048576)


def measure(bench, x, windows, pairs, median, verdict):
    """Prints the Windows line; windows is the Windows build's folder."""
    program_file = os.path.join(windows, "zandrel.exe")
    if not os.path.isfile(program_file):
        print("\nWindows: no %s; make windows builds it, then make bench measures it." % program_file)
        return
    if subprocess.run(["cmake", "--build", windows, "--target", "bare_window"], stdout=subprocess.DEVNULL).returncode:
        raise Failure("the bare window for Windows did not build")
    wine = WinePrefix(bench.s, x, "bench-wine")
    unpacked = bench.s.folder("windows")
    version = project_version(windows)
    zip_file = os.path.join(windows, "zandrel-%s-windows-x64.zip" % version)
    with zipfile.ZipFile(zip_file) as opened:
        opened.extractall(unpacked)
    program = os.path.join(unpacked, "zandrel-%s" % version)
    with open(os.path.join(program, "agree.dat"), "wb") as answer:
        answer.write(steps.YES)
    bare = os.path.join(windows, "bare_window.exe")

    # map_watch starts a program by its path.
    wine_program = shutil.which("wine")

    def watch(exe, what):
        done = subprocess.run([bench.tool("map_watch"), wine_program, exe], env=wine.env, capture_output=True, text=True)
        if done.returncode != 0:
            raise Failure("%s did not show its window under Wine" % what)
        return float(done.stdout.split()[0])

    zandrel = (os.path.join(program, "zandrel.exe"), "zandrel.exe")
    plain = (bare, "the bare window")
    watch(*zandrel)
    watch(*plain)
    runs = []
    for i in range(pairs):
        if i % 2 == 0:
            p, b = watch(*zandrel), watch(*plain)
        else:
            b, p = watch(*plain), watch(*zandrel)
        runs.append((p, b))
    ratio = median([p / b for p, b in runs])
    wine_version = subprocess.run(["wine", "--version"], capture_output=True, text=True).stdout.strip()
    print("\nWindows, under Wine (%s): zandrel.exe against a bare static Qt window built the same way" % wine_version)
    print("%-40s %15s %15s %8s %8s" % ("", "zandrel.exe", "bare window", "ratio", "goal"))
    print("%-40s %15.1f %15.1f %8.3f %8s  %s" % ("wall time to MapNotify, ms (median)", median([p for p, _ in runs]),
                                                median([b for _, b in runs]), ratio, "<= 1.15", verdict(ratio, 1.15)))
    print("The ratio is the median of %d interleaved pairs' ratios. Pairs (zandrel ms; bare ms):" % pairs)
    for p, b in runs:
        print("    %.1f; %.1f" % (p, b))
    print("Sizes: zandrel.exe %s, bare_window.exe %s, %s %s, %s %s" % (
        megabytes(program_file), megabytes(bare), os.path.basename(zip_file), megabytes(zip_file),
        "zandrel-%s-setup.exe" % version, megabytes(os.path.join(windows, "zandrel-%s-setup.exe" % version))))
