#!/usr/bin/env bash
# The precompiled header's checksum (cmake/pch/compile_with_checksum.sh) is what the compiler cache
# trusts instead of the header: two clones of the same sources at different places must write the
# same one, any change to a file the header reads must change it, and a failed compile must leave
# none behind. A real compiler builds a small header laid out as CMake lays out the shared one.
# Usage: tst_pch_checksum.sh <compile_with_checksum.sh> <C++ compiler>
set -euo pipefail
launcher="$1"
compiler="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# make_tree <folder>: sources with a header that includes another, and a build folder whose
# generated header names the sources by their absolute path.
make_tree() {
    mkdir -p "$1/src" "$1/build"
    printf '#pragma once\n#include <utility>\n#include "detail.h"\n' >"$1/src/pch.h"
    printf '#pragma once\ninline int answer() { return 42; }\n' >"$1/src/detail.h"
    printf '#include "%s/src/pch.h"\n' "$1" >"$1/build/cmake_pch.hxx"
    : >"$1/build/cmake_pch.hxx.cxx"
}

# compile <folder> [output]: compiles the tree's header from its build folder, as the build does.
compile() {
    local output="${2:-cmake_pch.hxx.gch}"
    (cd "$1/build" && "$launcher" "$1" "$1/build" "$compiler" -x c++-header \
        -include "$1/build/cmake_pch.hxx" -MD -MT "$output" -MF "$output.d" -o "$output" \
        -c "$1/build/cmake_pch.hxx.cxx")
}

sum_of() {
    cat "$1/build/cmake_pch.hxx.gch.sum"
}

make_tree "$work/first"
make_tree "$work/second clone"
compile "$work/first"
compile "$work/second clone"
[[ -s "$work/first/build/cmake_pch.hxx.gch" ]] || fail "no header was compiled"
[[ "$(sum_of "$work/first")" == "$(sum_of "$work/second clone")" ]] ||
    fail "two clones of the same sources wrote different checksums"

# A change two includes deep, even one that keeps the size, is a different header.
before="$(sum_of "$work/second clone")"
sed -i 's/42/43/' "$work/second clone/src/detail.h"
compile "$work/second clone"
[[ "$(sum_of "$work/second clone")" != "$before" ]] || fail "a changed header kept its checksum"

# A failed compile leaves no checksum of the header that was there before it.
echo 'this is not C++' >>"$work/second clone/src/detail.h"
if compile "$work/second clone" 2>/dev/null; then fail "a broken header compiled"; fi
[[ ! -e "$work/second clone/build/cmake_pch.hxx.gch.sum" ]] || fail "a failed compile left a checksum"

# Everything else the target compiles passes through untouched.
compile "$work/first" object.o
[[ -s "$work/first/build/object.o" && ! -e "$work/first/build/object.o.sum" ]] ||
    fail "an object file got a checksum"
echo "PASS"
