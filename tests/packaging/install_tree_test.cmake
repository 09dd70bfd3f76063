# Installs the build into a scratch prefix and checks what the desktop will look
# for there: the program the menu entry starts, the icon it names at every size,
# and metadata that agrees with both.
cmake_minimum_required(VERSION 3.25)

function(expect condition_text)
  if(${ARGN})
  else()
    message(SEND_ERROR "${condition_text}")
  endif()
endfunction()

file(REMOVE_RECURSE "${TREE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${TREE}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# The menu entry starts a program that is installed and can run.
set(desktop "${TREE}/share/applications/${APP_ID}.desktop")
file(STRINGS "${desktop}" exec REGEX "^Exec=")
file(STRINGS "${desktop}" icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
expect("Exec names ${program}, which is not installed in bin/"
       EXISTS "${TREE}/bin/${program}" AND NOT IS_DIRECTORY "${TREE}/bin/${program}")
execute_process(COMMAND test -x "${TREE}/bin/${program}" RESULT_VARIABLE not_executable)
expect("bin/${program} cannot be run" not_executable EQUAL 0)

# The icon it names, at each size the theme folder says, as a PNG of that size.
expect("Icon= names ${icon}, not ${APP_ID}" icon STREQUAL APP_ID)
foreach(size 16 32 48 128 256)
  set(png "${TREE}/share/icons/hicolor/${size}x${size}/apps/${icon}.png")
  if(NOT EXISTS "${png}")
    message(SEND_ERROR "missing ${png}")
    continue()
  endif()
  file(READ "${png}" header LIMIT 24 HEX)
  # The signature, then the IHDR chunk: width and height as 4-byte big-endian numbers.
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  expect("${png} is not a PNG" signature STREQUAL "89504e470d0a1a0a")
  expect("${png} is ${width}x${height}" width EQUAL size AND height EQUAL size)
endforeach()
set(svg "${TREE}/share/icons/hicolor/scalable/apps/${icon}.svg")
expect("missing ${svg}" EXISTS "${svg}")

# The metadata names the same program, menu entry and version.
file(READ "${TREE}/share/metainfo/${APP_ID}.metainfo.xml" metainfo)
foreach(wanted "<id>${APP_ID}</id>"
               "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
               "<binary>${program}</binary>"
               "<release version=\"${VERSION}\"")
  string(FIND "${metainfo}" "${wanted}" at)
  expect("the metainfo lacks ${wanted}" NOT at EQUAL -1)
endforeach()

# The planting sheet's menu entry: its own program, the same icon, and the
# metadata launching it beside the planner.
set(sheet_desktop "${TREE}/share/applications/${APP_ID}.sheet.desktop")
expect("missing ${sheet_desktop}" EXISTS "${sheet_desktop}")
file(STRINGS "${sheet_desktop}" sheet_exec REGEX "^Exec=")
file(STRINGS "${sheet_desktop}" sheet_icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" sheet_program "${sheet_exec}")
expect("the sheet's Exec names ${sheet_program}, not unenowa-sheet"
       sheet_program STREQUAL "unenowa-sheet")
execute_process(COMMAND test -x "${TREE}/bin/${sheet_program}" RESULT_VARIABLE not_executable)
expect("bin/${sheet_program} is missing or cannot be run" not_executable EQUAL 0)
expect("the sheet's icon is ${sheet_icon}" sheet_icon STREQUAL "Icon=${APP_ID}")
foreach(wanted "<launchable type=\"desktop-id\">${APP_ID}.sheet.desktop</launchable>"
               "<binary>${sheet_program}</binary>")
  string(FIND "${metainfo}" "${wanted}" at)
  expect("the metainfo lacks ${wanted}" NOT at EQUAL -1)
endforeach()
foreach(page man/man1/unenowa-sheet.1.gz man/ja/man1/unenowa-sheet.1.gz)
  expect("missing share/${page}" EXISTS "${TREE}/share/${page}")
endforeach()
