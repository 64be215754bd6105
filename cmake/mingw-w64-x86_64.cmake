# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
# 64-bit Windows, cross-built with Debian's MinGW-w64 compilers (the posix threads flavour,
# which C++'s std::thread and Qt need). Used for Qt itself (tools/build-qt-windows) and for
# the program (make windows); the Qt for Windows is found through ZANDREL_QT_WINDOWS_PREFIX.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZANDREL_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${ZANDREL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZANDREL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZANDREL_MINGW_TRIPLE}-windres)

# Libraries, headers and CMake packages come from the target's folders only; programs
# (moc, rcc, lrelease) are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${ZANDREL_MINGW_TRIPLE})
# try_compile runs this file again in a project of its own: hand the setting on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZANDREL_QT_WINDOWS_PREFIX)
if(ZANDREL_QT_WINDOWS_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${ZANDREL_QT_WINDOWS_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
