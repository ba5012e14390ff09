# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DEXECUTABLE=<Qt Test executable> -DOUTPUT=<file> [-DPREFIX=..] [-DTIMEOUT=..] [-DLABELS=..]
#       -P listTestFunctions.cmake
# Writes a ctest test for every test function the executable lists (see testFunctions.cmake).
execute_process(COMMAND ${EXECUTABLE} -functions
                OUTPUT_VARIABLE listed RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} -functions failed: ${result}")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listed}")
if(NOT functions)
    message(FATAL_ERROR "${EXECUTABLE} lists no test functions")
endif()
set(tests "")
foreach(function ${functions})
    string(REPLACE "()" "" name "${function}")
    string(APPEND tests "add_test([=[${PREFIX}${name}]=] [=[${EXECUTABLE}]=] [=[${name}]=])\n")
    if(TIMEOUT)
        string(APPEND tests "set_tests_properties([=[${PREFIX}${name}]=] PROPERTIES TIMEOUT ${TIMEOUT})\n")
    endif()
    if(LABELS)
        string(APPEND tests "set_tests_properties([=[${PREFIX}${name}]=] PROPERTIES LABELS ${LABELS})\n")
    endif()
endforeach()
file(WRITE ${OUTPUT} "${tests}")
