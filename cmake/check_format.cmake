# Fails when a C++ file of the project differs from what .clang-format asks for,
# as clang-format 19 formats it: versions format the same file differently, so
# one of them decides on every release (Debian 12 has it beside its default 14).
# With -DFIX=ON it formats them so instead (the build target `format`).
include(${CMAKE_CURRENT_LIST_DIR}/test_tools.cmake)
find_test_tool(CLANG_FORMAT clang-format-19 clang-format-19)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/app/*.h
    ${SOURCE_DIR}/common/*.cpp ${SOURCE_DIR}/common/*.h
    ${SOURCE_DIR}/drills/*.cpp ${SOURCE_DIR}/drills/*.h
    ${SOURCE_DIR}/exercises/*.cpp ${SOURCE_DIR}/exercises/*.h
    ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
    ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h)
if(FIX)
    set(mode -i)
else()
    set(mode --dry-run --Werror)
endif()
execute_process(COMMAND ${CLANG_FORMAT} ${mode} ${sources}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Unformatted code: cmake --build build --target format formats it")
endif()
