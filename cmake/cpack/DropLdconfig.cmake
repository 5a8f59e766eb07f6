# SPDX-FileCopyrightText: 2026 The Aerolune developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack on the packages it made. CPack gives a package postinst and
# postrm scripts that only run ldconfig whenever it holds a library anywhere
# under /usr/lib, private folders included. The one library here, the video
# module in /usr/lib/aerolune, is opened by its path and is no concern of
# ldconfig: such scripts are taken out again.
find_program(_dpkg_deb dpkg-deb REQUIRED)
foreach(_deb IN LISTS CPACK_PACKAGE_FILES)
  set(_root "${_deb}.contents")
  file(REMOVE_RECURSE "${_root}")
  execute_process(COMMAND "${_dpkg_deb}" --raw-extract "${_deb}" "${_root}"
    COMMAND_ERROR_IS_FATAL ANY)
  set(_changed FALSE)
  foreach(_script postinst postrm)
    set(_file "${_root}/DEBIAN/${_script}")
    if(NOT EXISTS "${_file}")
      continue()
    endif()
    file(READ "${_file}" _text)
    # What is left once CPack's ldconfig lines are taken away.
    string(REGEX REPLACE
      "#![^\n]*\n|set -e|if \\[ \"\\$1\" = \"[a-z]+\" \\]; then|ldconfig|fi|[ \t\n]" ""
      _rest "${_text}")
    if(_rest STREQUAL "")
      file(REMOVE "${_file}")
      set(_changed TRUE)
    endif()
  endforeach()
  if(_changed)
    execute_process(COMMAND "${_dpkg_deb}" --root-owner-group --build "${_root}" "${_deb}"
      OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(REMOVE_RECURSE "${_root}")
endforeach()
