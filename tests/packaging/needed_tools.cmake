# Included by the packaging tests. These checks need tools a Debian desktop has
# and other machines may lack; without one the test says which, and ctest
# reports it skipped.
macro(skip_without)
  foreach(tool ${ARGN})
    find_program(found_${tool} ${tool} NO_CACHE)
    if(NOT found_${tool})
      message(NOTICE "skipped: ${tool} not found")
      return()
    endif()
  endforeach()
endmacro()
