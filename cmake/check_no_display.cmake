# Started without a display it can reach, the program must stop with one clear
# line naming the display and how to start it under Xvfb, and exit with status
# 1: no abort, no core file.

# expect_one_line(<what> <line pattern> <env arguments>...): runs PROGRAM with the
# environment changed by `cmake -E env` arguments.
function(expect_one_line what pattern)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            --unset=VEMSA_START_COMMAND ${ARGN} ${PROGRAM}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors
        TIMEOUT 30)
    if(NOT result STREQUAL "1")
        message(FATAL_ERROR "${what}: expected exit status 1, got: ${result}\n${output}${errors}")
    endif()
    string(STRIP "${output}${errors}" said)
    if(NOT said MATCHES "^${pattern}$")
        message(FATAL_ERROR "${what}: expected one line matching\n  ${pattern}\ngot:\n${said}")
    endif()
endfunction()

set(hint "; to run it without a desktop, start it under Xvfb \\(Debian's xvfb package\\): xvfb-run -a")

expect_one_line("no display" "vemsa: no display found \\(neither DISPLAY nor WAYLAND_DISPLAY is set\\)${hint} ${PROGRAM}")
expect_one_line("no display, started by the run script" "vemsa: no display found [^\n]*${hint} scripts/run"
    VEMSA_START_COMMAND=scripts/run)

# A display number with no server behind it.
set(free_display 9000)
while(EXISTS "/tmp/.X11-unix/X${free_display}")
    math(EXPR free_display "${free_display} + 1")
endwhile()
expect_one_line("unreachable display" "vemsa: cannot open the display :${free_display} named by DISPLAY${hint} ${PROGRAM}"
    DISPLAY=:${free_display})
