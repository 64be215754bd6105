#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
# Fails, naming each file, when a C or C++ source does not follow .clang-format, or when a
# source file (C, C++, shell, Python, CMake) lacks the licence header in its first lines.
#   tools/check_format.sh <top of the sources>
set -eu
cd "$1"
command -v clang-format >/dev/null || { echo "clang-format is missing (make test installs it)"; exit 1; }
status=0
sources() {
    find main.cpp game platform files result data packaging ui tests bench tools fuzz -path fuzz/corpus -prune -o -type f "$@" -print | sort
}
for file in $(sources \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \)); do
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        echo "$file: not laid out as .clang-format says (clang-format -i $file shows how)"
        status=1
    fi
done
for file in $(sources \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.in' -o -name '*.sh' \
        -o -name '*.py' -o -name '*.cmake' -o -name CMakeLists.txt \)) CMakeLists.txt Makefile; do
    case "$file" in *.desktop.in|*.xml.in|*.6.in|*copyright.in) continue ;; esac
    if ! head -n 4 "$file" | grep -q 'SPDX-License-Identifier: LicenseRef-freeware'; then
        echo "$file: no SPDX licence header in its first lines"
        status=1
    fi
done
exit $status
