# AppStream's strict check of the metadata. Debian 12's appstreamcli predates the
# <developer> element and calls it an unknown tag; that one tag is let through,
# any other unknown tag still fails.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/needed_tools.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/appstream_overrides.cmake)
require_tools(appstreamcli)

execute_process(COMMAND appstreamcli validate --no-net --strict ${appstream_overrides} "${METAINFO}"
                OUTPUT_VARIABLE strict ERROR_VARIABLE strict RESULT_VARIABLE invalid)
if(invalid)
  message(SEND_ERROR "appstreamcli validate --strict failed:\n${strict}")
endif()

execute_process(COMMAND appstreamcli validate --no-net --pedantic ${appstream_overrides} "${METAINFO}"
                OUTPUT_VARIABLE pedantic ERROR_VARIABLE pedantic)
string(REGEX MATCHALL "unknown-tag [^\n]*" unknown "${pedantic}")
list(REMOVE_ITEM unknown "unknown-tag developer")
if(unknown)
  message(SEND_ERROR "unknown tags in the metadata: ${unknown}")
endif()
