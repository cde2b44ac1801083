# SPDX-License-Identifier: MIT
# The hardening Debian builds its packages with (what dpkg-buildflags gives on amd64): a
# stack protector, checked buffer calls, stack clash protection, control-flow protection,
# and a read-only relocation table bound at start-up. Not under the sanitizers (the option
# VEMRO_SANITIZED, which their presets set), whose own checks of the same calls the checked
# variants would bypass. On Windows, MinGW's runtime brings the stack protector and the
# checked calls (libssp); ASLR, DEP and high-entropy addresses are its linker's defaults,
# and Windows probes the stack itself.
# The programs linked on Debian 12 carry no CET note all the same (hardening-check: "Control
# flow integrity: no"): glibc's start files there (Scrt1.o, crti.o, crtn.o) have none, and
# the linker keeps the note only where every input object has it
# (-Wl,-z,cet-report=warning names them).
if(NOT VEMRO_SANITIZED)
    add_compile_options(-fstack-protector-strong $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    if(WIN32)
        add_link_options(-fstack-protector-strong)
    else()
        add_compile_options(-fstack-clash-protection -fcf-protection)
        add_link_options(-Wl,-z,relro,-z,now)
    endif()
endif()
