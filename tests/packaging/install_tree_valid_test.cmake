# AppStream's own check of the installed tree in TREE: the metadata, and the
# menu entry it points at.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/needed_tools.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/appstream_overrides.cmake)
require_tools(appstreamcli)
execute_process(COMMAND appstreamcli validate-tree --no-net --strict ${appstream_overrides} "${TREE}"
                OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "appstreamcli validate-tree finds fault:\n${report}")
endif()
