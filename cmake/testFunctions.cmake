# SPDX-License-Identifier: GPL-3.0-or-later
# Every test function of a Qt Test executable as a ctest test of its own: after each build the
# executable lists its functions (-functions) and the list becomes the tests, so a function
# added to the source cannot be left out of ctest.
#   lumiweave_add_test_functions(target PREFIX e2e_ TIMEOUT 180 LABELS e2e)
function(lumiweave_add_test_functions target)
    cmake_parse_arguments(ARG "" "PREFIX;TIMEOUT;LABELS" "" ${ARGN})
    set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:${target}> -DOUTPUT=${tests_file}
                "-DPREFIX=${ARG_PREFIX}" "-DTIMEOUT=${ARG_TIMEOUT}" "-DLABELS=${ARG_LABELS}"
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/listTestFunctions.cmake
        COMMENT "Listing the test functions of ${target}"
        VERBATIM)
    # ctest reads the list when it runs; before the first build there is none to read.
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
    file(WRITE ${include_file}
         "if(EXISTS \"${tests_file}\")\n"
         "    include(\"${tests_file}\")\n"
         "else()\n"
         "    add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
         "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
