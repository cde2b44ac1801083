# SPDX-License-Identifier: MIT
# The Debian package: cmake --build --preset release --target package
# On Windows: an NSIS installer and a portable .zip (scripts/windows/build.sh).
set(CPACK_PACKAGE_NAME vemro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${VEMRO_MAKER_NAME}")
set(CPACK_PACKAGE_CONTACT "${VEMRO_MAKER_NAME} <info@vemro.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Honorarrechner für Architekten und Ingenieure")
# The long description as Debian shows it: lines of at most 80 characters, the summary
# (CPACK_PACKAGE_DESCRIPTION_SUMMARY) first.
set(CPACK_PACKAGE_DESCRIPTION "VEMRO computes the fees of architects and engineers from fee
tables, interpolated between the table rows. The bundled tables are the fee
schedule's of its 2002 edition, for contracts made until 17 August 2009,
recovered from the 2009 text; vemro-data builds and checks a data file of your
own, and the menu entry starts VEMRO on it in ~/.local/share/vemro.")
if(WIN32)
    set(CPACK_GENERATOR NSIS ZIP)
    set(CPACK_PACKAGE_NAME VEMRO)
    set(CPACK_PACKAGE_INSTALL_DIRECTORY VEMRO)
    set(CPACK_NSIS_DISPLAY_NAME VEMRO)
    set(CPACK_NSIS_PACKAGE_NAME VEMRO)
    set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/res/vemro.ico)
    # A 64-bit installer for the 64-bit program, into "Program Files".
    set(CPACK_NSIS_DEFINES "Target amd64-unicode")
    set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\\\Programs") # the user's own programs folder: no administrator rights
    set(CPACK_NSIS_INSTALLED_ICON_NAME vemro.exe)
    # The Start-menu shortcut starts the program in the installation folder, which holds
    # the tables.
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
    set(CPACK_PACKAGE_EXECUTABLES vemro VEMRO)
    set(CPACK_PACKAGE_FILE_NAME VEMRO-${PROJECT_VERSION}-win64)
    set(CPACK_STRIP_FILES ON)
    # A German installer of the project's own (cmake/nsis/NSIS.template.in), with the
    # project's licence on its licence page.
    list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/nsis)
    set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
    set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY VEMRO)
    include(CPack)
    return()
endif()
set(CPACK_GENERATOR DEB)
# What Debian asks of every package: the copyright in its machine-readable format and the
# changelog, compressed as Debian keeps it, in /usr/share/doc/vemro.
set(vemro_changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${vemro_changelog}
                   COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/cmake/debian/changelog > ${vemro_changelog}
                   DEPENDS ${PROJECT_SOURCE_DIR}/cmake/debian/changelog)
add_custom_target(debian_changelog ALL DEPENDS ${vemro_changelog})
# The user's guide, in German, beside them.
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${vemro_changelog} ${PROJECT_SOURCE_DIR}/docs/Anleitung.md
              ${PROJECT_SOURCE_DIR}/docs/beispiel.honorar
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vemro)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the windows ask for by name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-liberation")
set(CPACK_STRIP_FILES ON)
include(CPack)
