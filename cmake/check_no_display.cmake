# Started without a display, the program must stop with one clear line and a
# non-zero exit status, not with a crash.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${PROGRAM}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 30)
if(NOT result MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "expected a non-zero exit status, got: ${result}")
endif()
string(STRIP "${output}${errors}" said)
if(NOT said MATCHES "^vemsa: no display found[^\n]*xvfb-run[^\n]*$")
    message(FATAL_ERROR "expected one line naming the missing display and xvfb-run, got:\n${said}")
endif()
