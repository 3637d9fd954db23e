# Installation on Linux, and the Debian packages (cpack -G DEB) cubic,
# libcubic1 and libcubic-dev, with what Debian's checker asks of them:
# gzipped manual pages, the copyright file, a changelog, the library's
# shlibs, symbols and ldconfig trigger, and one override for the program's
# deliberate static link.
#
# Install components: "program" (the program and its documents, in both),
# "deb" (the lintian override: only the package has it, since a full
# `cmake --install` skips it), "library" (the .so.1), "development" (the
# headers, the .so link, the archive, the CMake and pkg-config files, the
# library's manual) and "uninstall" (the uninstall script: only
# `cmake --install` writes it, since cpack installs just the others).
#
# The uninstall script lists whatever the install rules install, wherever:
# a new install() needs nothing here.
set(uninstall_script ${CMAKE_INSTALL_DATADIR}/cubic/uninstall)
install(CODE "include(\"${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake\")
  cubic_uninstall_begin(\"${uninstall_script}\")" COMPONENT uninstall)

install(TARGETS cubic RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)

if(TARGET cubic_shared)
  cubic_install_library(${CMAKE_INSTALL_BINDIR})
endif()

# gzip -n: no name or time stamp, so the file is the same on every build.
set(man_page ${CMAKE_CURRENT_BINARY_DIR}/cubic.1.gz)
add_custom_command(OUTPUT ${man_page}
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/docs/cubic.1 > ${man_page}
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/cubic.1 VERBATIM)
set(library_man_page ${CMAKE_CURRENT_BINARY_DIR}/cubic.3.gz)
add_custom_command(OUTPUT ${library_man_page}
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/docs/cubic.3 > ${library_man_page}
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/cubic.3 VERBATIM)
set(CUBIC_PACKAGE_MAINTAINER "cubic developers <cubic@example.org>"
  CACHE STRING "Maintainer named in the Debian package")
configure_file(packaging/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND gzip -9 -n -c ${CMAKE_CURRENT_BINARY_DIR}/changelog > ${changelog}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog VERBATIM)
add_custom_target(package_documents ALL DEPENDS ${man_page} ${library_man_page} ${changelog})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
install(FILES ${library_man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man3 COMPONENT development)
# Each package carries the copyright and the changelog of the one source.
foreach(documented IN ITEMS "cubic;program" "libcubic1;library" "libcubic-dev;development")
  list(GET documented 0 doc_package)
  list(GET documented 1 doc_component)
  install(FILES packaging/copyright ${changelog}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${doc_package} COMPONENT ${doc_component})
endforeach()
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME cubic COMPONENT deb EXCLUDE_FROM_ALL)
install(CODE "cubic_uninstall_end()" COMPONENT uninstall)

# One package per group of components; the uninstall script is in none.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program deb library development)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_COMPONENT_PROGRAM_GROUP tool)
set(CPACK_COMPONENT_DEB_GROUP tool)
set(CPACK_COMPONENT_LIBRARY_GROUP runtime)
set(CPACK_COMPONENT_DEVELOPMENT_GROUP dev)
set(CPACK_DEBIAN_TOOL_PACKAGE_NAME cubic)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libcubic${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libcubic-dev)
set(CPACK_DEBIAN_PACKAGE_SOURCE cubic)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
    "libcubic${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION})")
# The library's shlibs and symbols, so that dependents get the right Depends,
# and ldconfig as a trigger; cmake/repack-deb.cmake takes out the ldconfig
# scripts that cpack adds for any library in /usr/lib.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/libcubic1/shlibs
    ${PROJECT_SOURCE_DIR}/packaging/libcubic1/symbols
    ${PROJECT_SOURCE_DIR}/packaging/libcubic1/triggers)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/repack-deb.cmake)

set(CPACK_PACKAGE_CONTACT "${CUBIC_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CUBIC_PACKAGE_MAINTAINER}")
# Each package's description starts with its own summary line. cpack puts
# CPACK_PACKAGE_DESCRIPTION_SUMMARY before every one unless it is cpack's own
# default text, which is therefore what it holds.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_NAME} built using CMake")
set(CPACK_DEBIAN_TOOL_DESCRIPTION "solve a cubic equation with real coefficients
cubic reads the four real coefficients of a*x^3 + b*x^2 + c*x + d = 0 from
its command line or from standard input, echoes each equation and prints
its three complex roots in a fixed text format meant for scripts.")
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "roots of cubic equations - shared library
libcubic solves a*x^3 + b*x^2 + c*x + d = 0 for C and C++ programs: the
closed formula's roots, bit for bit those that the cubic program prints,
the certified exact roots rounded to the nearest doubles, and the
program's report as text. It is thread-safe and independent of the locale.
.
This package holds the shared library.")
set(CPACK_DEBIAN_DEV_DESCRIPTION "roots of cubic equations - development files
libcubic solves a*x^3 + b*x^2 + c*x + d = 0 for C and C++ programs: the
closed formula's roots, bit for bit those that the cubic program prints,
the certified exact roots rounded to the nearest doubles, and the
program's report as text.
.
This package holds the C and C++ headers, the static library, the files
for CMake's find_package and for pkg-config, and the manual page cubic(3).")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds no shared library in the static release binary, so that
# package depends on nothing; a CUBIC_STATIC=OFF build gets libc6, libstdc++6...
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A cross build's package is for its target, not for the machine building it:
# the program's alone, which is static. The library's packages would need
# dpkg-shlibdeps to know the target's C and C++ libraries as packages, which
# takes that architecture installed beside this one.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
  set(CPACK_COMPONENTS_ALL program deb)
endif()
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
