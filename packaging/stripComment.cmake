# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged files, before it packs them: takes the compiler's identification
# (the .comment section) out of the binary, as Debian's own packaging does. The debug information
# stays, for CPack to move into the -dbgsym package.
find_program(objcopy objcopy REQUIRED)
execute_process(
    COMMAND ${objcopy} --remove-section=.comment
            "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/lumiweave"
    COMMAND_ERROR_IS_FATAL ANY)
