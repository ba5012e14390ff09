# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DCHECK=<checkIncludes.cmake> -DQT_DIRS=<...> -DWORK_DIR=<folder> -P includeRuleCases.cmake
# The include check run on a small tree of one file to each place, with one file more per case:
# a case that crosses the layers or the rooms the wrong way must fail and name that file and its
# include; a case that keeps to them must pass.
cmake_minimum_required(VERSION 3.25)

# Each case: name | the file added | its include | the text the check's failure must hold ("" for
# a case that must pass).
set(cases
    "run names the window by a relative path|run/added.cpp|\"../app/window/Window.h\"|added.cpp: \"../app/window/Window.h\" is in app/window"
    "run names the raster canvas|run/added.cpp|\"raster.h\"|added.cpp: \"raster.h\" is in raster"
    "run includes Qt Gui by its folder|run/added.h|<QtGui/QPainter>|added.h: <QtGui/QPainter> is QtGui's"
    "raster includes Qt Widgets|raster/added.cpp|<QWidget>|added.cpp: <QWidget> is QtWidgets's"
    "raster names the program|raster/added.cpp|\"view/view.h\"|added.cpp: \"view/view.h\" is in app/view"
    "the view names the window|app/view/added.cpp|\"window/Window.h\"|added.cpp: \"window/Window.h\" is in app/window"
    "the lesson tools name the window by a relative path|app/lesson/added.cpp|\"../window/Window.h\"|added.cpp: \"../window/Window.h\" is in app/window"
    "the records name a lesson tool|app/records/added.cpp|\"lesson/lesson.h\"|added.cpp: \"lesson/lesson.h\" is in app/lesson"
    "the records include Qt Widgets|app/records/added.h|<QWidget>|added.h: <QWidget> is QtWidgets's"
    "what is shared names the records|app/shared/added.h|\"records/records.h\"|added.h: \"records/records.h\" is in app/records"
    "a quoted name finds no file|app/form/added.cpp|\"nowhere.h\"|added.cpp: \"nowhere.h\" names no file"
    "the window uses every room and the engine|app/window/added.cpp|\"lesson/lesson.h\"|"
    "the lesson tools use the records by a relative path|app/lesson/added.cpp|\"../records/records.h\"|"
    "the raster canvas uses Qt Gui|raster/added.cpp|<QPainter>|"
    "the program uses the window|app/added.cpp|\"window/Window.h\"|"
)

# One file to each place, each including nothing.
set(skeleton surface/surface.h raster/raster.h run/run.h app/shared/shared.h
    app/records/records.h app/startup/startup.h app/form/form.h app/view/view.h
    app/lesson/lesson.h app/window/Window.h app/main.cpp)
set(places surface raster run app/shared app/records app/startup app/form app/view app/lesson
    app/window app)

set(failed "")
set(number 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 file)
    list(GET fields 2 include)
    list(LENGTH fields length)
    set(expected "")
    if(length GREATER 3)
        list(GET fields 3 expected)
    endif()
    math(EXPR number "${number} + 1")
    set(tree "${WORK_DIR}/case${number}")
    file(REMOVE_RECURSE "${tree}")
    foreach(part ${skeleton})
        file(WRITE "${tree}/${part}" "#pragma once\n")
    endforeach()
    file(WRITE "${tree}/${file}" "#include ${include}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} "-DSOURCE_DIR=${tree}" "-DPLACES=${places}"
                            "-DQT_DIRS=${QT_DIRS}" -P "${CHECK}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(expected STREQUAL "")
        if(NOT result EQUAL 0)
            list(APPEND failed "${name}: failed where it should pass:\n${output}")
        endif()
    else()
        string(FIND "${output}" "${expected}" at)
        if(result EQUAL 0 OR at EQUAL -1)
            list(APPEND failed "${name}: wanted a failure saying ${expected}, got:\n${output}")
        endif()
    endif()
endforeach()
if(failed)
    list(JOIN failed "\n" lines)
    message(FATAL_ERROR "${lines}")
endif()
message(STATUS "${number} cases of the include check as expected")
