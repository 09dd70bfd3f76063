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

# The one unenowa_<version>_*.deb in `dir`, into `var`; stops the test otherwise.
function(the_package dir version var)
  file(GLOB packages "${dir}/unenowa_${version}_*.deb")
  list(LENGTH packages count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one unenowa_${version}_*.deb in ${dir}, found: ${packages}")
  endif()
  set(${var} "${packages}" PARENT_SCOPE)
endfunction()
