# SPDX-License-Identifier: MIT
# Installs the calculator under a prefix (bin/, share/) and packs the same
# install tree as a Debian package: cpack in the build directory writes
# kalkulacka_<version>_<architecture>.deb.
set(KALKULACKA_PACKAGE_NAME kalkulacka)
set(KALKULACKA_MAINTAINER "Kalkulacka developers <kalkulacka@kalkulacka.invalid>")

install(TARGETS kalkulacka RUNTIME DESTINATION bin)

# Debian keeps a copyright file and a compressed changelog beside every
# package; gzip -n keeps the compressed file free of names and time stamps.
set(changelog ${CMAKE_CURRENT_LIST_DIR}/debian/changelog)
set(compressed_changelog ${CMAKE_BINARY_DIR}/debian/changelog.gz)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/debian)
execute_process(COMMAND gzip -9 -n -c ${changelog}
  OUTPUT_FILE ${compressed_changelog}
  COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${compressed_changelog}
  DESTINATION share/doc/${KALKULACKA_PACKAGE_NAME})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${KALKULACKA_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KALKULACKA_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KALKULACKA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the executable itself (dpkg-shlibdeps); the X11
# and offscreen platforms and the JPEG reader ship with Qt's GUI library.
# The Wayland platform is a plugin loaded at run time, which no library
# dependency reveals; the fonts stand in for the window's faces, which
# Debian does not ship.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross build's package is of the architecture it was built for, named as
# Debian names it (arm64 for aarch64-linux-gnu), and its libraries are that
# architecture's.
if(CMAKE_CROSSCOMPILING)
  execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-urw-base35, fonts-dejavu-core")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "currency calculator from euros to four currencies")
# CPack puts the summary on the Description line and this text beneath it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Kalkulacka is a small desktop calculator with a Slovak interface. It converts
an amount of euros into Polish zloty, US dollars, pounds sterling or Czech
koruna at four fixed rates and shows the result in one line of its window.
Numbers are read and written with the decimal separator of the user's locale.")
include(CPack)
