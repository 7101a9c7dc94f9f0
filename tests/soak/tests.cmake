# The random-action walk in two halves of seeds, so that ctest -j2 runs them
# side by side, and the kill test. Their banks live in memory where it can
# (/dev/shm): a commit's flush to disk costs a walk time and proves nothing
# here, and a killed process loses nothing of what it handed to the kernel.
add_dependencies(test_soak sample_bank)
set(SOAK_TMP "")
if(IS_DIRECTORY /dev/shm)
  set(SOAK_TMP "TMPDIR=/dev/shm")
endif()
add_test(NAME soak_random_a COMMAND test_soak --gtest_filter=RandomActions.*)
set_tests_properties(soak_random_a PROPERTIES TIMEOUT 2400
  ENVIRONMENT "DRILLMATE_SOAK_FIRST=1;DRILLMATE_SOAK_SEEDS=10;DRILLMATE_SOAK_STEPS=1000;${SOAK_TMP}")
add_test(NAME soak_random_b COMMAND test_soak --gtest_filter=RandomActions.*)
set_tests_properties(soak_random_b PROPERTIES TIMEOUT 2400
  ENVIRONMENT "DRILLMATE_SOAK_FIRST=11;DRILLMATE_SOAK_SEEDS=10;DRILLMATE_SOAK_STEPS=1000;${SOAK_TMP}")
add_test(NAME soak_kill COMMAND test_soak --gtest_filter=Kill.*)
set_tests_properties(soak_kill PROPERTIES TIMEOUT 1800 ENVIRONMENT "DRILLMATE_KILLS=50;${SOAK_TMP}")
