# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the packages it made: completes the -dbgsym package the way Debian's own are.
# Its md5sums name the debug file by its path in the package (CPack 3.25 writes the staging
# folder's absolute path), the file is not executable, its documentation folder is a link to
# lumiweave's, which holds the copyright file and the changelog, and it names the source both
# packages come from, which makes that link one within the same source.
find_program(dpkgDeb dpkg-deb REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "-dbgsym_[^/]*\\.ddeb$")
        continue()
    endif()
    set(tree "${package}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND ${dpkgDeb} --raw-extract "${package}" "${tree}"
                    COMMAND_ERROR_IS_FATAL ANY)

    file(READ "${tree}/DEBIAN/md5sums" sums)
    string(REGEX REPLACE "  [^\n]*/(usr/lib/debug/)" "  \\1" sums "${sums}")
    file(WRITE "${tree}/DEBIAN/md5sums" "${sums}")

    file(GLOB_RECURSE debugFiles "${tree}/usr/lib/debug/*.debug")
    file(CHMOD ${debugFiles} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

    file(MAKE_DIRECTORY "${tree}/usr/share/doc")
    file(CREATE_LINK lumiweave "${tree}/usr/share/doc/lumiweave-dbgsym" SYMBOLIC)
    file(READ "${tree}/DEBIAN/control" control)
    string(STRIP "${control}" control)
    file(WRITE "${tree}/DEBIAN/control" "${control}\nSource: lumiweave\n")

    execute_process(COMMAND ${dpkgDeb} --root-owner-group --build "${tree}" "${package}"
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
endforeach()
