# Run by `cmake --install` (not by cpack): writes PREFIX/share/cubic/uninstall,
# a script that removes the files this install wrote, each only while it is
# still the file that was written (its SHA-256 then), then the directories it
# created, each only where it is then empty. A directory that existed before,
# such as /usr/local/bin, is never removed, and neither is a file that cpack or
# dpkg put elsewhere or later over one of these: the list is of this prefix's
# install alone, as it was written.
#
# Paths are handled as text, never as CMake lists: a list splits at every ';'
# outside brackets only, so that a '[' in a path would join pieces of it.
set(cubic_uninstall_template "${CMAKE_CURRENT_LIST_DIR}/uninstall.sh.in")

# What the script cannot list, or a shell or CMake would read otherwise.
set(cubic_uninstall_unlisted "[;\n\r\\\\]")

# Before the first file is installed. Makes the install prefix absolute and
# normal, so that every listed path is (`--prefix rel/../p` is installed as
# $PWD/p), and stops the install where a path could not be listed. Then finds
# which destination directories, and which of their parents, do not exist
# yet: the destinations are those of the install rules themselves, read from
# the install scripts, so that each new install() is covered. Reinstalling
# over an earlier install keeps the lines that one wrote for other paths.
# Into a DESTDIR the staged tree starts empty, and which directories the
# target system has is unknown there: no directory is listed, only files.
# Sets CMAKE_INSTALL_PREFIX, cubic_uninstall_script and cubic_uninstall_earlier
# in the install script's scope.
macro(cubic_uninstall_begin script)
  cubic_uninstall_check_path("${CMAKE_INSTALL_PREFIX}" "the install prefix")
  cubic_uninstall_check_path("$ENV{DESTDIR}" "DESTDIR")
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE)
  string(REGEX REPLACE "(.)/+$" "\\1" CMAKE_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
  set(cubic_uninstall_script "${CMAKE_INSTALL_PREFIX}/${script}")
  cubic_uninstall_new_dirs(cubic_uninstall_new_dirs)
  cubic_uninstall_earlier_lines(cubic_uninstall_earlier)
endmacro()

# Stops the install before its first file where path holds what cannot be
# listed: a ';' or a line break (which end a path in a list or the script),
# a carriage return or a backslash.
function(cubic_uninstall_check_path path what)
  if(path MATCHES "${cubic_uninstall_unlisted}")
    message(FATAL_ERROR "${what} holds a ';', a line break, a carriage return or a backslash, "
                        "which the uninstall script cannot list: choose another")
  endif()
endfunction()

# The install scripts' destinations, one a line: the top one and those it
# includes. CMake writes each as file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/...").
function(cubic_uninstall_destinations script out)
  file(READ "${script}" text)
  set(found "")
  string(REGEX MATCHALL "file\\(INSTALL DESTINATION \"[^\"]*\"" rules "${text}")
  foreach(rule IN LISTS rules)
    string(REGEX REPLACE "^file\\(INSTALL DESTINATION \"(.*)\"$" "\\1" dir "${rule}")
    string(REPLACE "\${CMAKE_INSTALL_PREFIX}" "" rest "${dir}")
    if(NOT rest MATCHES "\\$")  # a destination only known at install time
      string(REPLACE "\${CMAKE_INSTALL_PREFIX}" "${CMAKE_INSTALL_PREFIX}" dir "${dir}")
      string(APPEND found "${dir}\n")
    endif()
  endforeach()
  string(REGEX MATCHALL "include\\(\"[^\"]*/cmake_install\\.cmake\"\\)" includes "${text}")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^include\\(\"(.*)\"\\)$" "\\1" included "${include}")
    cubic_uninstall_destinations("${included}" more)
    string(APPEND found "${more}")
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The first line of text and the rest after it.
macro(cubic_uninstall_next_line text line rest)
  string(FIND "${text}" "\n" cubic_uninstall_at)
  string(SUBSTRING "${text}" 0 ${cubic_uninstall_at} ${line})
  math(EXPR cubic_uninstall_at "${cubic_uninstall_at} + 1")
  string(SUBSTRING "${text}" ${cubic_uninstall_at} -1 ${rest})
endmacro()

# "dir PATH" lines for the directories that do not exist yet, each line once.
function(cubic_uninstall_new_dirs out)
  set(lines "\n")
  if("$ENV{DESTDIR}" STREQUAL "")
    cubic_uninstall_destinations("${CMAKE_CURRENT_LIST_FILE}" destinations)
    get_filename_component(script_dir "${cubic_uninstall_script}" DIRECTORY)
    string(APPEND destinations "${script_dir}\n")  # written, not installed
    while(NOT destinations STREQUAL "")
      cubic_uninstall_next_line("${destinations}" dir destinations)
      cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
      string(REGEX REPLACE "(.)/+$" "\\1" dir "${dir}")
      get_filename_component(parent "${dir}" DIRECTORY)
      while(NOT EXISTS "${dir}" AND NOT parent STREQUAL dir)
        string(FIND "${lines}" "\ndir ${dir}\n" known)
        if(known EQUAL -1)
          string(APPEND lines "dir ${dir}\n")
        endif()
        set(dir "${parent}")
        get_filename_component(parent "${dir}" DIRECTORY)
      endwhile()
    endwhile()
  endif()
  string(SUBSTRING "${lines}" 1 -1 lines)
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The earlier script's lines, where one stands at the script's path.
function(cubic_uninstall_earlier_lines out)
  set(lines "")
  if(EXISTS "$ENV{DESTDIR}${cubic_uninstall_script}")
    file(STRINGS "$ENV{DESTDIR}${cubic_uninstall_script}" earlier
         REGEX "^(file [0-9a-f]+|link [0-9a-f]+|dir) /")
    # Each line on its own: a ';' in them is a file's, not a list's.
    string(REPLACE ";" "\n" lines "${earlier}")
    if(NOT lines STREQUAL "")
      string(APPEND lines "\n")
    endif()
  endif()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The line that lists an installed path: "file SHA256 PATH" for a file,
# "link SHA256 PATH" for a symbolic link, with the hash of its target's text.
function(cubic_uninstall_file_line path out)
  if(IS_SYMLINK "$ENV{DESTDIR}${path}")
    file(READ_SYMLINK "$ENV{DESTDIR}${path}" target)
    string(SHA256 hash "${target}")
    set(${out} "link ${hash} ${path}\n" PARENT_SCOPE)
  else()
    file(SHA256 "$ENV{DESTDIR}${path}" hash)
    set(${out} "file ${hash} ${path}\n" PARENT_SCOPE)
  endif()
endfunction()

# After the last file: the script, listing the files installed (the
# manifest's paths, which leave out DESTDIR) with their hashes, the earlier
# install's lines for other paths, and the directories that this install
# created. Adds the script to the manifest.
function(cubic_uninstall_end)
  set(script "${cubic_uninstall_script}")
  # The manifest's paths hold no ';' (refused above), so each ';' ends one.
  string(REPLACE ";" "\n" paths "${CMAKE_INSTALL_MANIFEST_FILES}")
  set(lines "self ${script}\n")
  set(listed "\n")
  while(NOT paths STREQUAL "")
    cubic_uninstall_next_line("${paths}\n" path paths)
    string(REGEX REPLACE "\n$" "" paths "${paths}")
    if(NOT path STREQUAL "" AND NOT path STREQUAL script)
      cubic_uninstall_file_line("${path}" line)
      string(APPEND lines "${line}")
      string(APPEND listed "${path}\n")
    endif()
  endwhile()
  set(earlier "${cubic_uninstall_earlier}")
  while(NOT earlier STREQUAL "")
    cubic_uninstall_next_line("${earlier}" line earlier)
    string(REGEX REPLACE "^(file [0-9a-f]+|link [0-9a-f]+|dir) " "" path "${line}")
    string(FIND "${listed}" "\n${path}\n" known)
    if(known EQUAL -1 AND NOT path STREQUAL script)
      string(APPEND lines "${line}\n")
      string(APPEND listed "${path}\n")
    endif()
  endwhile()
  # A directory counts as created only where the install made it.
  get_filename_component(script_dir "$ENV{DESTDIR}${script}" DIRECTORY)
  file(MAKE_DIRECTORY "${script_dir}")
  set(dirs "${cubic_uninstall_new_dirs}")
  while(NOT dirs STREQUAL "")
    cubic_uninstall_next_line("${dirs}" line dirs)
    string(SUBSTRING "${line}" 4 -1 dir)
    string(FIND "${listed}" "\n${dir}\n" known)
    if(known EQUAL -1 AND IS_DIRECTORY "${dir}")
      string(APPEND lines "${line}\n")
    endif()
  endwhile()
  file(READ "${cubic_uninstall_template}" body)
  string(REPLACE "@LIST@\n" "${lines}" body "${body}")
  message(STATUS "Installing: $ENV{DESTDIR}${script}")
  file(WRITE "$ENV{DESTDIR}${script}" "${body}")
  file(CHMOD "$ENV{DESTDIR}${script}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
       GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES};${script}" PARENT_SCOPE)
endfunction()
