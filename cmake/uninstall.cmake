# Run by `cmake --install` (not by cpack): writes PREFIX/share/cubic/uninstall,
# a script that removes the files this install wrote, then the directories it
# created, each only where it is then empty. A directory that existed before,
# such as /usr/local/bin, is never removed, and neither is a file that cpack or
# dpkg put elsewhere: the list is of this prefix's install alone.
set(cubic_uninstall_template "${CMAKE_CURRENT_LIST_DIR}/uninstall.sh.in")

# Before the first file is installed: of the destinations and their parents,
# the directories that do not exist yet (/usr/local/share/doc/cubic, and
# /usr/local/share/doc where it is new too). Reinstalling over an earlier
# install keeps the lines that one wrote. Sets cubic_uninstall_lines.
# Into a DESTDIR the staged tree starts empty, and which directories the
# target system has is unknown there: no directory is listed, only files.
function(cubic_uninstall_begin script destinations)
  cubic_uninstall_check_path("${CMAKE_INSTALL_PREFIX}" "the install prefix")
  cubic_uninstall_check_path("$ENV{DESTDIR}" "DESTDIR")
  set(lines "")
  if(NOT "$ENV{DESTDIR}" STREQUAL "")
    set(destinations "")
  endif()
  foreach(dir IN LISTS destinations)
    if(NOT IS_ABSOLUTE "${dir}")
      set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
    endif()
    get_filename_component(dir "${dir}" ABSOLUTE)
    get_filename_component(parent "${dir}" DIRECTORY)
    while(NOT EXISTS "$ENV{DESTDIR}${dir}" AND NOT parent STREQUAL dir)
      list(APPEND lines "dir ${dir}")
      set(dir "${parent}")
      get_filename_component(parent "${dir}" DIRECTORY)
    endwhile()
  endforeach()
  if(EXISTS "$ENV{DESTDIR}${script}")
    file(STRINGS "$ENV{DESTDIR}${script}" earlier REGEX "^(file|dir) /")
    list(APPEND lines ${earlier})
  endif()
  set(cubic_uninstall_lines "${lines}" PARENT_SCOPE)
endfunction()

# The script lists one path a line, and CMake's lists split at ';': a path
# with either would list pieces of itself, which may name other files
# ("/tmp/a;b" lists "/tmp/a"). Stops the install before its first file.
function(cubic_uninstall_check_path path what)
  if(path MATCHES "[;\n]")
    message(FATAL_ERROR "${what} holds a ';' or a line break, which the uninstall "
                        "script cannot list: choose another")
  endif()
endfunction()

# After the last file: the script, listing the files installed (the
# manifest's paths, which leave out DESTDIR) and then the created
# directories, each before its parents. Adds the script to the manifest.
function(cubic_uninstall_end script)
  set(files "${cubic_uninstall_lines}")
  list(FILTER files INCLUDE REGEX "^file ")
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES ITEMS "${script}")
    list(APPEND files "file ${file}")
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(dirs "${cubic_uninstall_lines}")
  list(FILTER dirs INCLUDE REGEX "^dir ")
  list(REMOVE_DUPLICATES dirs)
  list(SORT dirs ORDER DESCENDING)  # /a/b sorts before /a
  list(JOIN files "\n" file_lines)
  list(JOIN dirs "\n" dir_lines)
  file(READ "${cubic_uninstall_template}" body)
  string(REPLACE "@LIST@" "${file_lines}\n${dir_lines}" body "${body}")
  message(STATUS "Installing: $ENV{DESTDIR}${script}")
  file(WRITE "$ENV{DESTDIR}${script}" "${body}")
  file(CHMOD "$ENV{DESTDIR}${script}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
       GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} "${script}" PARENT_SCOPE)
endfunction()
