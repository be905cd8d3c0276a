# find_test_tool(<variable> <Debian package> <name>...): finds a program that a
# test needs, or fails the test naming the package to install. Building and
# running the program need none of these tools.
function(find_test_tool variable package)
    find_program(${variable} NAMES ${ARGN})
    if(NOT ${variable})
        message(FATAL_ERROR "${ARGV2} not found: install Debian's ${package} package (scripts/test installs it)")
    endif()
endfunction()
