# Installation on Linux, and the Debian package (cpack -G DEB) with what
# Debian's checker asks of it: a gzipped manual page, the copyright file, a
# changelog, and one override for the deliberate static link.
#
# Three install components: "program" (the program and its documents, in both),
# "deb" (the lintian override: only the package has it, since a full
# `cmake --install` skips it) and "uninstall" (the uninstall script: only
# `cmake --install` writes it, since cpack installs just the other two).
#
# The uninstall script lists whatever the install rules install, wherever:
# a new install() needs nothing here.
set(uninstall_script ${CMAKE_INSTALL_DATADIR}/cubic/uninstall)
install(CODE "include(\"${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake\")
  cubic_uninstall_begin(\"${uninstall_script}\")" COMPONENT uninstall)

install(TARGETS cubic RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)

# gzip -n: no name or time stamp, so the file is the same on every build.
set(man_page ${CMAKE_CURRENT_BINARY_DIR}/cubic.1.gz)
add_custom_command(OUTPUT ${man_page}
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/docs/cubic.1 > ${man_page}
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/cubic.1 VERBATIM)
set(CUBIC_PACKAGE_MAINTAINER "cubic developers <cubic@example.org>"
  CACHE STRING "Maintainer named in the Debian package")
configure_file(packaging/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND gzip -9 -n -c ${CMAKE_CURRENT_BINARY_DIR}/changelog > ${changelog}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog VERBATIM)
add_custom_target(package_documents ALL DEPENDS ${man_page} ${changelog})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
install(FILES packaging/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cubic
  COMPONENT program)
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME cubic COMPONENT deb EXCLUDE_FROM_ALL)
install(CODE "cubic_uninstall_end()" COMPONENT uninstall)
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_BINARY_DIR};${PROJECT_NAME};program;/" "${CMAKE_BINARY_DIR};${PROJECT_NAME};deb;/")

set(CPACK_PACKAGE_CONTACT "${CUBIC_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CUBIC_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solve a cubic equation with real coefficients")
set(CPACK_PACKAGE_DESCRIPTION
  "cubic reads the four real coefficients of a*x^3 + b*x^2 + c*x + d = 0 from
its command line or from standard input, echoes each equation and prints
its three complex roots in a fixed text format meant for scripts.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds no shared library in the static release binary, so that
# package depends on nothing; a CUBIC_STATIC=OFF build gets libc6, libstdc++6...
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
