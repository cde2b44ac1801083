# SPDX-License-Identifier: MIT
# The Debian package: cmake --build --preset release --target package
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vemro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${VEMRO_MAKER_NAME}")
set(CPACK_PACKAGE_CONTACT "${VEMRO_MAKER_NAME} <info@vemro.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Honorarrechner für Architekten und Ingenieure")
set(CPACK_PACKAGE_DESCRIPTION "VEMRO computes the fees of architects and engineers from fee tables,
interpolated between the table rows. The bundled tables are sample values, not the
statutory ones; vemro-data builds and checks a data file of your own.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the windows ask for by name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-liberation")
set(CPACK_STRIP_FILES ON)
include(CPack)
