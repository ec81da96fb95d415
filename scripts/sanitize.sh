#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer
# in its own build folder and runs the whole test suite under them.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/setup-tests.sh
build=build-sanitize
cmake -S . -B "$build" -DQUENBY_SANITIZE=ON -DQUENBY_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

# A report ends the process with status 99, which no test expects of the
# program (its failures end with 1), so a report can never pass for one.
# Leaks are checked too: the test programs end normally and show none, even
# inside the toolkit; the program itself ends with _Exit, so it is not checked.
# strict_string_checks stays off: the X keyboard library gives strndup a
# counted buffer without a NUL, which that check takes for an overflow.
# The map reader asks for its buffer with a non-throwing new and reads on
# without it when a file claims more than memory holds: the sanitizer must
# answer such a request with null, as the system does, not end the test.
# A window module cut short dies of SIGBUS in the window's child, which the
# launcher must see as such; the sanitizer's own report of it would be read
# as the program's standard error.
export ASAN_OPTIONS=halt_on_error=1:exitcode=99:detect_leaks=1:detect_stack_use_after_return=1:allocator_may_return_null=1:handle_sigbus=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=99
# The package test builds a program of its own from debian/, not this one.
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 600 -LE package
