# Runs one checking tool: cmake -P tool_test.cmake -- <tool> <arguments>…
# The test fails with the tool's own report when the tool finds fault.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/needed_tools.cmake)

set(command "")
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_dashes)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_dashes TRUE)
  endif()
endforeach()
list(GET command 0 tool)
require_tools(${tool})

execute_process(COMMAND ${command} OUTPUT_VARIABLE report ERROR_VARIABLE report
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${tool} finds fault:\n${report}")
endif()
