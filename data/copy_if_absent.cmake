# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware

# cmake -DSOURCE=<file> -DDEST=<file> -P copy_if_absent.cmake
# Copies the file unless the destination already exists: an answer given while trying the
# program in the build folder survives the next build.
if(NOT EXISTS "${DEST}")
    file(COPY_FILE "${SOURCE}" "${DEST}")
endif()
