# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware

# Draws the pictures afresh and checks that the stored ones are exactly what the tool draws.
#   cmake -DTOOL=<make_pictures> -DOUT=<scratch folder> -DSTORED="<name>=<path>;..." -P check_pictures.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${TOOL} ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "make_pictures failed: ${result}")
endif()
foreach(entry IN LISTS STORED)
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 name)
    list(GET pair 1 stored)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${stored} RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${stored} is not what make_pictures draws as ${name}: run make_pictures and store its output")
    endif()
endforeach()
