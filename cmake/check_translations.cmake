# Fails when a translation is behind the code or unfinished: lupdate, run with
# the arguments of the build's update_translations target on a copy of each
# .ts file, must leave it byte for byte as it is (no text of the code missing,
# none left over), and lrelease must find every entry finished and none
# untranslated.
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    set(copy ${WORK_DIR}/${name})
    file(COPY_FILE ${ts} ${copy})
    execute_process(COMMAND ${LUPDATE} ${LUPDATE_ARGUMENTS} -ts ${copy} WORKING_DIRECTORY ${SOURCE_DIR}
        RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${said}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ts} ${copy} RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${name} is behind the code: run cmake --build <build> --target update_translations")
    endif()
    execute_process(COMMAND ${LRELEASE} ${ts} -qm ${WORK_DIR}/check.qm OUTPUT_VARIABLE report RESULT_VARIABLE result)
    message(STATUS "${name}: ${report}")
    if(NOT result EQUAL 0 OR NOT report MATCHES " 0 unfinished" OR report MATCHES "untranslated")
        message(FATAL_ERROR "${name} has texts without a finished translation")
    endif()
endforeach()
