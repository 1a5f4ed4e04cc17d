# NOLVAR_SANITIZE: build everything (libraries, tests, the application) with AddressSanitizer and
# UndefinedBehaviorSanitizer. scripts/test --sanitize uses it in a build tree of its own; the run
# options and the leak suppressions live in tests/support/sanitizers/.
include_guard(GLOBAL)

option(NOLVAR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Sanitized code runs several times slower; tests get this many times their normal time limit.
set(NOLVAR_TEST_TIMEOUT_FACTOR 1)

if(NOLVAR_SANITIZE)
    # Undefined behaviour stops the test at the first finding instead of printing and going on,
    # so a report can never scroll past unnoticed in a green run.
    set(sanitizer_flags -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_compile_options(${sanitizer_flags})
    add_link_options(${sanitizer_flags})
    # Line tables are all a sanitizer report needs; full debug info would make this second build
    # of the whole tree much slower to compile and link.
    add_compile_options(-g1)
    set(NOLVAR_TEST_TIMEOUT_FACTOR 3)
endif()
