# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening a Debian package is built with (dpkg-buildflags with hardening=+all): a
# position-independent executable, full RELRO with immediate binding, stack protection and
# fortified C library calls. Left out of sanitized builds, where the sanitizers instrument the
# plain calls and the fortified ones would slip past them.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

function(lumiweave_harden)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON PARENT_SCOPE)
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
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endfunction()
