# Read by cpack before it builds the Debian package. The planner opens files that
# no library names: the face it was laid out with, the face that covers what the
# first lacks, and Qt's Japanese texts for its dialogs. The packages holding
# them on this machine become the package's dependencies; the fallback face is
# recommended only. Qt's Wayland plugin is recommended by name: it is seldom on
# the building machine, and without it the planner runs through XWayland.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

function(owning_package file result)
  execute_process(COMMAND dpkg-query -S "${file}"
                  OUTPUT_VARIABLE owners RESULT_VARIABLE failed ERROR_QUIET)
  # "fonts-ipafont-gothic: /usr/share/…" or "libqt6gui6:amd64, other: /usr/…"
  if(failed OR NOT owners MATCHES "^([^:, ]+)[^\n]*: ")
    message(FATAL_ERROR "No Debian package holds ${file}")
  endif()
  set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

function(face_package family result)
  execute_process(COMMAND fc-match -f "%{family}\n%{file}" "${family}"
                  OUTPUT_VARIABLE match RESULT_VARIABLE failed)
  string(REPLACE "\n" ";" match "${match}")
  list(LENGTH match parts)
  if(failed OR NOT parts EQUAL 2)
    message(FATAL_ERROR "fontconfig cannot look up ${family}")
  endif()
  list(GET match 0 families)
  list(GET match 1 file)
  # fontconfig answers every request with some face; only the asked-for one will do.
  string(REPLACE "," ";" families "${families}")
  list(FIND families "${family}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "The face ${family} is not installed (fontconfig offers ${families})")
  endif()
  owning_package("${file}" package)
  set(${result} "${package}" PARENT_SCOPE)
endfunction()

face_package("${CPACK_UNENOWA_FIRST_FACE}" first_face)
face_package("${CPACK_UNENOWA_FALLBACK_FACE}" fallback_face)
owning_package("${CPACK_UNENOWA_QT_TEXTS}" qt_texts)

set(CPACK_DEBIAN_PACKAGE_DEPENDS "${first_face}, ${qt_texts}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
if(NOT fallback_face STREQUAL first_face)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${fallback_face}, ${CPACK_DEBIAN_PACKAGE_RECOMMENDS}")
endif()
message(STATUS "Depends (besides libraries): ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
message(STATUS "Recommends: ${CPACK_DEBIAN_PACKAGE_RECOMMENDS}")
