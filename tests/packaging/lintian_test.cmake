# Has lintian judge the package in DIR, built the way `make package` builds it,
# as Debian would: any error or warning, and any hardening tag, fails.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/needed_tools.cmake)
require_tools(lintian)
the_package("${DIR}" "${VERSION}" packages)

# Its exit status then says only whether it ran; the tags are judged below.
execute_process(COMMAND lintian --pedantic -I --fail-on none ${packages}
                OUTPUT_VARIABLE report ERROR_VARIABLE errors RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lintian did not run:\n${errors}")
endif()
message(STATUS "lintian --pedantic -I:\n${report}")
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" faults "${report}")
string(REGEX MATCHALL "(^|\n)[A-Z]: [^\n]* hardening-[^\n]*" hardening "${report}")
list(APPEND faults ${hardening})
if(faults)
  list(TRANSFORM faults STRIP)
  list(JOIN faults "\n  " faults)
  message(SEND_ERROR "lintian finds:\n  ${faults}")
endif()
