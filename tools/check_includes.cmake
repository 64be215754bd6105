# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware

# The libraries see each other's headers only through what they link, so an include that
# names a header by a path ("../shell/main_frame.h", "/abs/board_window.h", "ui/board/board_window.h")
# would slip past that rule: every quoted include names a bare file.
#   cmake -DSOURCE_DIR=<top of the sources> -DFOLDERS="game;files;..." -P check_includes.cmake
set(found)
foreach(folder IN LISTS FOLDERS)
    file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.in)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*/")
        foreach(line IN LISTS lines)
            file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
            list(APPEND found "${name}: ${line}")
        endforeach()
    endforeach()
endforeach()
if(found)
    list(JOIN found "\n  " found)
    message(FATAL_ERROR "Includes that name a path, not a header of a linked library:\n  ${found}")
endif()
