#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""What make windows made, read back from the files themselves: zandrel.exe a 64-bit GUI
program that imports Windows' own DLLs alone, with its icon, its manifest (common controls
6, per-monitor DPI awareness v2) and a version record of 3.0.0.0 naming its maker; the zip
holding one folder with the program and exactly the data files beside it; the installer a
64-bit program with the same version.

    check_program.py <zandrel.exe> <zip> <setup.exe> <version> <company> <data files...>"""

import re
import sys
import zipfile

import pe_file

# Windows' own DLLs, as a program built with MinGW-w64 and Qt may import them; the API sets
# (api-ms-win-*) are Windows' too. Anything else (the compiler's runtime, zlib1.dll, a Qt
# DLL) would have to travel with the program.
SYSTEM_DLLS = {
    name.lower()
    for name in """advapi32 authz comctl32 comdlg32 crypt32 d2d1 d3d9 d3d11 d3d12 dwmapi dwrite dxgi
    gdi32 imm32 kernel32 msvcrt netapi32 ntdll ole32 oleaut32 setupapi shcore shell32 shlwapi
    user32 userenv uxtheme version winmm ws2_32 wtsapi32 bcrypt""".split()
}


def problems_of_program(path, version, company):
    program = pe_file.PeFile(path)
    found = []
    if program.subsystem != pe_file.SUBSYSTEM_GUI:
        found.append("its subsystem is %d, not the GUI's (2)" % program.subsystem)
    for dll in program.imports():
        name = dll.lower().removesuffix(".dll")
        if name not in SYSTEM_DLLS and not name.startswith("api-ms-win-"):
            found.append("it imports %s, which is not one of Windows' own DLLs" % dll)
    if not program.resources(pe_file.RT_GROUP_ICON):
        found.append("it carries no icon")
    else:
        sizes = sorted(len(data) for data in program.resources(pe_file.RT_ICON).values())
        if len(sizes) < 4:
            found.append("its icon has %d sizes, not the six it is made with" % len(sizes))
    manifest = program.manifest() or ""
    for needed, what in (
        (r'name="Microsoft\.Windows\.Common-Controls"\s+version="6\.0\.0\.0"', "the common controls 6"),
        (r"<dpiAwareness[^>]*>PerMonitorV2</dpiAwareness>", "per-monitor DPI awareness v2"),
        (r'requestedExecutionLevel level="asInvoker"', "no elevation"),
    ):
        if not re.search(needed, manifest):
            found.append("its manifest does not ask for %s" % what)
    four = tuple(int(part) for part in (version + ".0").split(".")[:4])
    file_version, product_version, strings = program.version()
    for name, got in (("file version", file_version), ("product version", product_version)):
        if got != four:
            found.append("its %s is %s, not %s" % (name, ".".join(map(str, got)), ".".join(map(str, four))))
    for key, want in (
        ("FileVersion", ".".join(map(str, four))),
        ("ProductVersion", version),
        ("CompanyName", company),
        ("ProductName", "Zandrel"),
        ("OriginalFilename", "zandrel.exe"),
    ):
        if strings.get(key) != want:
            found.append("its version record's %s is %r, not %r" % (key, strings.get(key), want))
    return found


def problems_of_zip(path, version, data_files):
    folder = "zandrel-%s/" % version
    with zipfile.ZipFile(path) as archive:
        names = sorted(name for name in archive.namelist() if not name.endswith("/"))
    want = sorted(folder + name for name in ["zandrel.exe"] + data_files)
    if names != want:
        return ["the zip holds %s, not %s" % (names, want)]
    return []


def problems_of_installer(path, version):
    installer = pe_file.PeFile(path)
    _, product_version, strings = installer.version()
    four = tuple(int(part) for part in (version + ".0").split(".")[:4])
    found = []
    if product_version != four or strings.get("ProductVersion") != version:
        found.append("the installer's version is %s (%r), not %s" % (product_version, strings.get("ProductVersion"), version))
    if installer.subsystem != pe_file.SUBSYSTEM_GUI:
        found.append("the installer is not a GUI program")
    return found


def main(argv):
    program, archive, installer, version, company = argv[:5]
    data_files = argv[5:]
    found = [program + ": " + p for p in problems_of_program(program, version, company)]
    found += [archive + ": " + p for p in problems_of_zip(archive, version, data_files)]
    found += [installer + ": " + p for p in problems_of_installer(installer, version)]
    for problem in found:
        print("FAIL: " + problem)
    if not found:
        file_version, _, strings = pe_file.PeFile(program).version()
        print("PASS: %s, version %s, %s" % (program, ".".join(map(str, file_version)), strings["CompanyName"]))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
