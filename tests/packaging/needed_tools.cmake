# Included by the package checks. They need tools of Debian's that
# `make test-packaging` installs; without one the check stops and says which.
macro(require_tools)
  foreach(tool ${ARGN})
    find_program(found_${tool} ${tool} NO_CACHE)
    if(NOT found_${tool})
      message(FATAL_ERROR "${tool} not found (make package-check-deps installs it)")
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
