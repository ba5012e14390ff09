# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening a Debian package is built with (dpkg-buildflags with hardening=+all): a
# position-independent executable, full RELRO with immediate binding, stack protection and
# fortified C library calls. Left out of sanitized builds, where the sanitizers instrument the
# plain calls and the fortified ones would slip past them. The flags are GCC's and Clang's, and
# RELRO is a property of ELF files: other compilers and linkers get what they understand of it.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

function(lumiweave_harden)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON PARENT_SCOPE)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        return()
    endif()
    set(flags -fstack-protector-strong -Wformat -Werror=format-security)
    foreach(optional -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "lumiweave_has${optional}" known)
        check_cxx_compiler_flag(${optional} ${known})
        if(${known})
            list(APPEND flags ${optional})
        endif()
    endforeach()
    # Fortification needs the optimiser: a Debug build would only warn about it.
    add_compile_options(${flags} $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    check_linker_flag(CXX "LINKER:-z,relro,-z,now" lumiweave_links_elf_relro)
    if(lumiweave_links_elf_relro)
        add_link_options(LINKER:-z,relro LINKER:-z,now)
    endif()
endfunction()
