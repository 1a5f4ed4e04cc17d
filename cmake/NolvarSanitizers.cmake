# NOLVAR_SANITIZE: build everything (libraries, tests, the application) with AddressSanitizer and
# UndefinedBehaviorSanitizer. It is the tree the test command builds; the run options and the leak
# suppressions live in tests/support/sanitizers/.
include_guard(GLOBAL)

option(NOLVAR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Sanitized code runs several times slower; tests get this many times their normal time limit.
set(NOLVAR_TEST_TIMEOUT_FACTOR 1)
# Compile options of the test programs alone (see nolvar_compile_test_program).
set(NOLVAR_TEST_PROGRAM_OPTIONS "")
# Compile options of the libraries no audio buffer passes through (see nolvar_use_shared_pch).
set(NOLVAR_OFF_AUDIO_PATH_OPTIONS "")

if(NOLVAR_SANITIZE)
    # Undefined behaviour stops the test at the first finding instead of printing and going on,
    # so a report can never scroll past unnoticed in a green run.
    set(sanitizer_flags -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_compile_options(${sanitizer_flags})
    add_link_options(${sanitizer_flags})
    # -O1 runs the optimiser's flow analysis, so its warnings (errors with NOLVAR_WERROR) show here
    # as they do in the release builds, while frames stay readable; line tables are all a report
    # needs, and full debug information would make the tree much slower to compile and link.
    add_compile_options(-O1 -g1)
    # The test programs' own code (tests/, fuzz/ and bench/, not the helpers the tests share with
    # the benchmarks) is compiled by this tree alone, so the optimiser has no warning there that a
    # release tree would show. It is compiled unoptimised and uninstrumented, in about half the
    # time: the sanitizers watch the code under test, which is all instrumented, and a program
    # still links their runtime, so a finding anywhere in the libraries, and every leak, fails it.
    set(NOLVAR_TEST_PROGRAM_OPTIONS -O0 -fno-sanitize=all)
    # Only the code every audio buffer passes through (the platform layer, the voice road's input
    # and listening floors and what they share) runs long enough in the tests for its speed to
    # matter; the rest is wiring, models and views over Qt, and compiles unoptimised, instrumented
    # all the same, in about two thirds of the time. Its flow-analysis warnings show in the
    # optimised trees only.
    set(NOLVAR_OFF_AUDIO_PATH_OPTIONS -O0)
    set(NOLVAR_TEST_TIMEOUT_FACTOR 3)
endif()
