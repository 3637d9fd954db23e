# The C library: libcubic.so.1 (cubic.dll on Windows) and libcubic.a, from
# the program's sources built again position-independent, so that the
# program itself keeps its plain static objects. Only the functions named in
# libcubic.symbols are exported.
set(cubic_public_include ${PROJECT_SOURCE_DIR}/include)
set(cubic_generated_include ${CMAKE_CURRENT_BINARY_DIR}/include)
configure_file(${cubic_public_include}/cubic/version.h.in
               ${cubic_generated_include}/cubic/version.h @ONLY)

add_library(cubic_library_objects OBJECT ${cubic_core_sources} src/capi.cpp)
set_target_properties(cubic_library_objects PROPERTIES POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_include_directories(cubic_library_objects PRIVATE src ${CMAKE_CURRENT_BINARY_DIR}/generated
                           ${cubic_public_include} ${cubic_generated_include})
target_link_libraries(cubic_library_objects PRIVATE cubic_options cubic_boost)
if(CUBIC_HAVE_FLOAT_CHARCONV)
  target_compile_definitions(cubic_library_objects PRIVATE CUBIC_HAVE_FLOAT_CHARCONV=1)
endif()

# The exported names, once: the linker's version script and the Windows
# module definition both come from the list.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/libcubic.symbols cubic_symbols)
list(JOIN cubic_symbols ";\n    " symbol_lines)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/libcubic.map
  CONTENT "{\n  global:\n    ${symbol_lines};\n  local:\n    *;\n};\n")
list(JOIN cubic_symbols "\n  " symbol_lines)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/cubic.def
  CONTENT "LIBRARY cubic.dll\nEXPORTS\n  ${symbol_lines}\n")

set(cubic_interface_include $<BUILD_INTERFACE:${cubic_public_include}>
    $<BUILD_INTERFACE:${cubic_generated_include}> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
if(WIN32)
  add_library(cubic_shared SHARED $<TARGET_OBJECTS:cubic_library_objects>
              ${CMAKE_CURRENT_BINARY_DIR}/cubic.def)
  # The DLL carries its C++ runtime, so that it stands alone beside a program.
  target_link_options(cubic_shared PRIVATE -static)
else()
  add_library(cubic_shared SHARED $<TARGET_OBJECTS:cubic_library_objects>)
  target_link_options(cubic_shared PRIVATE
    -Wl,--version-script=${CMAKE_CURRENT_BINARY_DIR}/libcubic.map -Wl,--no-undefined)
  set_property(TARGET cubic_shared APPEND PROPERTY LINK_DEPENDS
               ${CMAKE_CURRENT_BINARY_DIR}/libcubic.map)
endif()
set_target_properties(cubic_shared PROPERTIES OUTPUT_NAME cubic EXPORT_NAME cubic
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
target_link_libraries(cubic_shared PRIVATE cubic_options $<$<NOT:$<BOOL:${WIN32}>>:m>)
target_include_directories(cubic_shared INTERFACE ${cubic_interface_include})

add_library(cubic_static STATIC $<TARGET_OBJECTS:cubic_library_objects>)
set_target_properties(cubic_static PROPERTIES OUTPUT_NAME cubic EXPORT_NAME cubic_static)
# A C program that links the archive needs the C++ runtime the objects use.
target_link_libraries(cubic_static INTERFACE $<$<NOT:$<BOOL:${WIN32}>>:m>)
target_include_directories(cubic_static INTERFACE ${cubic_interface_include})
add_library(cubic::cubic ALIAS cubic_shared)
add_library(cubic::cubic_static ALIAS cubic_static)

# Installed: the runtime (the .so.1 or the DLL) in component "library", the
# rest in "development".
set(cubic_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/cubic)
install(TARGETS cubic_shared cubic_static EXPORT cubic_targets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT library
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library
          NAMELINK_COMPONENT development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
install(FILES ${cubic_public_include}/cubic/cubic.h ${cubic_public_include}/cubic/cubic.hpp
              ${cubic_generated_include}/cubic/version.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/cubic COMPONENT development)
install(EXPORT cubic_targets NAMESPACE cubic:: FILE cubic-targets.cmake
        DESTINATION ${cubic_cmake_dir} COMPONENT development)
include(CMakePackageConfigHelpers)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/cubic-config.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/cubic-config.cmake INSTALL_DESTINATION ${cubic_cmake_dir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/cubic-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/cubic-config.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/cubic-config-version.cmake
        DESTINATION ${cubic_cmake_dir} COMPONENT development)
# pkg-config: the prefix found from the file's own place, so that the same
# file serves an install, a package and a copied tree.
file(RELATIVE_PATH pc_to_prefix ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig
     ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/cubic.pc.in ${CMAKE_CURRENT_BINARY_DIR}/cubic.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/cubic.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT development)
