#!/usr/bin/env bash
# Builds the textbook with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs every test there, headless. A finding fails the run.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cmake -S "$top" -B "$top/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORMELKA_SANITIZE=ON
cmake --build "$top/build-asan" -j "$(nproc)"
cd "$top/build-asan"
# The leak check does not follow the calls that find a thread's dynamic TLS:
# GCC 12's runtime reads a block that glibc 2.36 happens to place at 16 bytes
# past a page as one with an older glibc's header, and its tracer faults on
# the range it makes of it. The blocks stay reachable through the thread's own.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel 4
