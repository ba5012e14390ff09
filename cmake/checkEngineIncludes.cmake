# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DQT_CORE_DIR=<QtCore header folder> -DSOURCES=<files> -P checkEngineIncludes.cmake
# Fails when one of the engine's sources includes a Qt header that Qt Core does not provide, even
# by a path such as <QtGui/QPainter> that the compiler would find, or one of the program's headers
# from the raster canvas or the window (src/raster, src/app), which the engine's include path
# reaches as well.
set(outside "")
foreach(source ${SOURCES})
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
    foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]*)>.*" "\\1" header "${line}")
        string(REGEX REPLACE "^QtCore/" "" header "${header}")
        if(NOT EXISTS "${QT_CORE_DIR}/${header}")
            list(APPEND outside "${source}: <${header}>")
        endif()
    endforeach()
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(app|raster)/")
    foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*(\"[^\"]*\").*" "\\1" header "${line}")
        list(APPEND outside "${source}: ${header}")
    endforeach()
endforeach()
if(outside)
    list(JOIN outside "\n  " lines)
    message(FATAL_ERROR "Headers outside Qt Core and the engine in the engine:\n  ${lines}")
endif()
message(STATUS "The engine includes Qt Core and its own headers only")
