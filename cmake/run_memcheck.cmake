# Runs PROGRAM under valgrind's memcheck: any invalid access or definite leak
# fails the test.
include(${CMAKE_CURRENT_LIST_DIR}/test_tools.cmake)
find_test_tool(VALGRIND valgrind valgrind)
execute_process(
    COMMAND ${VALGRIND} --error-exitcode=3 --leak-check=full --show-leak-kinds=definite
        --errors-for-leak-kinds=definite ${PROGRAM}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "memcheck found errors or a definite leak (exit status ${result})")
endif()
