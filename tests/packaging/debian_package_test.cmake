# Checks the Debian package in DIR for what apt will see: the files in it, and
# dependencies that cover the Qt libraries, the faces and Qt's Japanese texts.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/needed_tools.cmake)
require_tools(dpkg-deb)
the_package("${DIR}" "${VERSION}" packages)

execute_process(COMMAND dpkg-deb -f "${packages}" Package Version Depends Recommends
                OUTPUT_VARIABLE control COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND dpkg-deb -c "${packages}"
                OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "${control}")

function(expect_in text what)
  foreach(wanted IN LISTS ARGN)
    string(REGEX MATCH "${wanted}" found "${text}")
    if(NOT found)
      message(SEND_ERROR "${what} lacks ${wanted}")
    endif()
  endforeach()
endfunction()

expect_in("${control}" "the control file"
          "Package: unenowa\n" "Version: ${VERSION}\n"
          "Depends:[^\n]*libqt6widgets6 \\(>= " "Depends:[^\n]*libqt6printsupport6 \\(>= "
          "Depends:[^\n]*libqt6gui6 \\(>= " "Depends:[^\n]*libc6 \\(>= "
          "Depends:[^\n]*fonts-ipafont-gothic" "Depends:[^\n]*qt6-translations-l10n"
          "Recommends:[^\n]*fonts-noto-cjk" "Recommends:[^\n]*qt6-wayland")
string(REPLACE "." "\\." id "${APP_ID}")
expect_in("${contents}" "the package"
          " \\./usr/bin/unenowa\n"
          " \\./usr/bin/unenowa-sheet\n"
          " \\./usr/share/applications/${id}\\.desktop\n"
          " \\./usr/share/applications/${id}\\.sheet\\.desktop\n"
          " \\./usr/share/metainfo/${id}\\.metainfo\\.xml\n"
          " \\./usr/share/icons/hicolor/16x16/apps/${id}\\.png\n"
          " \\./usr/share/icons/hicolor/256x256/apps/${id}\\.png\n"
          " \\./usr/share/icons/hicolor/scalable/apps/${id}\\.svg\n"
          " \\./usr/share/man/man1/unenowa\\.1\\.gz\n"
          " \\./usr/share/man/ja/man1/unenowa\\.1\\.gz\n"
          " \\./usr/share/man/man1/unenowa-sheet\\.1\\.gz\n"
          " \\./usr/share/man/ja/man1/unenowa-sheet\\.1\\.gz\n"
          " \\./usr/share/doc/unenowa/copyright\n"
          " \\./usr/share/doc/unenowa/changelog\\.gz\n")
