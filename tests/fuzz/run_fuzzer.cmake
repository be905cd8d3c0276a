# One short, repeatable fuzz run of RUNS inputs: FUZZER on an emptied WORK_DIR
# (where libFuzzer writes the inputs it finds, and a crash file on a failure)
# and the seeds of SEED_DIR, which it only reads.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/corpus)
execute_process(
    COMMAND ${FUZZER} -seed=1 -runs=${RUNS} -max_len=512 -timeout=10 -print_final_stats=1
        -artifact_prefix=${WORK_DIR}/ ${WORK_DIR}/corpus ${SEED_DIR}
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(GLOB crashes ${WORK_DIR}/crash-* ${WORK_DIR}/timeout-* ${WORK_DIR}/leak-* ${WORK_DIR}/oom-*)
    message(FATAL_ERROR "${FUZZER} failed (${result}); the input: ${crashes}")
endif()
