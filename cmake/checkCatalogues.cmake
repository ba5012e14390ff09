# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a catalogue in translations/ is behind the program's texts: lupdate is run over the
# sources into a copy of each catalogue, and any entry it leaves unfinished (a text new in the
# code, or one whose translation was never finished) or marks vanished or obsolete (a text no
# longer in the code) is named. `cmake --build build --target lupdate` brings the catalogues up
# to date; then the English is filled in (Qt Linguist).
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<src> -DCATALOGUES="<a.ts>;<b.ts>" -DWORK_DIR=<dir>
#         [-DPLURAL_ONLY="<a.ts>"] -P checkCatalogues.cmake
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${WORK_DIR})
set(faults "")
foreach(catalogue ${CATALOGUES})
    get_filename_component(name ${catalogue} NAME)
    set(copy ${WORK_DIR}/${name})
    file(COPY_FILE ${catalogue} ${copy})
    set(options "")
    if(name IN_LIST PLURAL_ONLY)
        set(options -pluralonly)
    endif()
    execute_process(COMMAND ${LUPDATE} -silent -locations none ${options} ${SOURCE_DIR} -ts ${copy}
                    RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}: ${errors}")
    endif()
    file(READ ${copy} text)
    # One message at a time: its source and the type of its translation.
    string(REGEX MATCHALL "<message[^>]*>.*</message>" messages "${text}")
    string(REPLACE "</message>" "</message>;" messages "${messages}")
    foreach(message ${messages})
        if(message MATCHES "<translation type=\"(unfinished|vanished|obsolete)\"")
            set(kind ${CMAKE_MATCH_1})
            string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
            string(SUBSTRING "${CMAKE_MATCH_1}" 0 100 source)
            string(APPEND faults "\n  ${name}: ${kind}: ${source}")
        endif()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "The catalogues are behind the program's texts (run the lupdate target, "
                        "then translate):${faults}")
endif()
message(STATUS "Every text of the program is translated in: ${CATALOGUES}")
