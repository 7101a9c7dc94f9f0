# Sourced by scripts/test and scripts/soak: how the sanitizer build runs.
# Any report stops the program at once with a failing status, so a fault
# fails the test that met it.
#
# Leaks are not hunted: at exit Qt, fontconfig, GStreamer and the speech
# engine keep caches and plugin objects on purpose, and LeakSanitizer reports
# them by the hundred from code that is not ours; a suppression list for them
# would have to follow every library version. Memory errors, undefined
# behaviour and float faults are what these suites look for. Strict string
# checks stay off: libxkbcommon-x11 hands strndup a counted, unterminated
# name, which is allowed and which the strict check calls an overflow.
# strstr's arguments are not measured either: the speech library parses the
# dispatcher's list of some 1,800 voices with strstr over the rest of the
# reply, and measuring that rest at every call makes connecting take minutes.
export ASAN_OPTIONS="intercept_strstr=0:halt_on_error=1:abort_on_error=0:detect_leaks=0:check_initialization_order=1:detect_stack_use_after_return=0:exitcode=66"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=67"
