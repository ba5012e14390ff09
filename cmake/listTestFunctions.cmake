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
        # Qt Test's watchdog ends a test function after 300 s, data rows included, whatever
        # ctest allows: it fires 10 s before ctest's timeout instead, with its stack trace.
        math(EXPR watchdog "(${TIMEOUT} - 10) * 1000")
        string(APPEND tests "set_tests_properties([=[${PREFIX}${name}]=] PROPERTIES TIMEOUT ${TIMEOUT} ENVIRONMENT QTEST_FUNCTION_TIMEOUT=${watchdog})\n")
    endif()
    if(LABELS)
        string(APPEND tests "set_tests_properties([=[${PREFIX}${name}]=] PROPERTIES LABELS ${LABELS})\n")
    endif()
endforeach()
file(WRITE ${OUTPUT} "${tests}")
