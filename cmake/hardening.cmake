# SPDX-License-Identifier: MIT
# The hardening Debian builds its packages with (what dpkg-buildflags gives on amd64): a
# stack protector, checked buffer calls, control-flow protection, and a read-only
# relocation table bound at start-up. Not under the sanitizers, whose own checks of the
# same calls the checked variants would bypass. On Windows, MinGW's runtime brings the stack
# protector and the checked calls (libssp); ASLR, DEP and high-entropy addresses are its
# linker's defaults. VEMRO_SANITIZED tells the rest of the build whether the sanitizers
# are on.
string(FIND "${CMAKE_CXX_FLAGS}" "-fsanitize" sanitizer_flag)
if(sanitizer_flag EQUAL -1)
    set(VEMRO_SANITIZED OFF)
else()
    set(VEMRO_SANITIZED ON)
endif()
if(NOT VEMRO_SANITIZED)
    add_compile_options(-fstack-protector-strong $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    if(WIN32)
        add_link_options(-fstack-protector-strong)
    else()
        add_compile_options(-fcf-protection)
        add_link_options(-Wl,-z,relro,-z,now)
    endif()
endif()
