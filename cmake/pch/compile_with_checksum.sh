#!/usr/bin/env bash
# Compiler launcher of the shared precompiled header's target:
#   compile_with_checksum.sh <source folder> <build folder> <command…>
# Runs the command; when it writes a precompiled header (-o …gch), writes <header>.gch.sum beside it.
#
# GCC writes a different precompiled header each time it compiles the same one, and the compiler
# cache would hash those bytes into every compilation that uses the header: a fresh clone, or any
# new compile of the header, would miss the cache for the whole tree. Told to, the cache hashes the
# .sum file instead. The .sum therefore stands for everything the header is made of: the command
# that compiled it and the content of every file the compiler read for it (its dependency list),
# with the source and build folders' paths left out, so another clone of the same commit writes
# the same .sum. The compiler itself, and each user's own flags, are hashed by the cache into every
# compilation anyway.
#
# A stale .sum would let the cache serve objects built against an older header: the old one is
# removed before the compile, and the new one appears (renamed into place) only once the header
# and its dependency list are complete. Without a .sum the cache hashes the header itself.
set -euo pipefail -o noglob
source_folder="$1" build_folder="$2"
shift 2

output="" depfile=""
arguments=("$@")
for ((i = 0; i + 1 < ${#arguments[@]}; i++)); do
    case "${arguments[i]}" in
        -o) output="${arguments[i + 1]}" ;;
        -MF) depfile="${arguments[i + 1]}" ;;
    esac
done
if [[ "$output" != *.gch ]]; then
    exec "$@"
fi

sum="$output.sum"
# The old header goes too: ccache takes a header lying beside the one this compile includes for
# one in use and would hash its bytes into this compile, which then never matches a fresh clone's.
rm -f "$sum" "$output"
"$@"
if [[ -z "$depfile" || ! -f "$depfile" ]]; then
    echo "compile_with_checksum.sh: no dependency list for $output; the cache hashes the header itself" >&2
    exit 0
fi

# The same text with either folder's path in it reads the same in every clone (the build folder
# first: it is usually inside the source folder).
normalise() {
    local text="$1"
    text="${text//"$build_folder"/@BUILD@}"
    printf '%s' "${text//"$source_folder"/@SOURCE@}"
}

# The dependency list is "target: file file \<newline> file …", spaces in names escaped.
dependencies="$(sed -e ':join' -e '/\\$/{N;s/\\\n/ /;b join}' "$depfile")"
dependencies="${dependencies#*: }"
dependencies="${dependencies//\\ /$'\x01'}"
dependencies="${dependencies//\$\$/\$}"

# Only the project's own files can hold its folders' paths: those are read one by one, the rest
# (the system's and Qt's headers) hashed in one go.
own=() others=()
for dependency in $dependencies; do
    dependency="${dependency//$'\x01'/ }"
    [[ "$dependency" == /* ]] || dependency="$PWD/$dependency"
    case "$dependency" in
        "$source_folder"/* | "$build_folder"/*) own+=("$dependency") ;;
        *) others+=("$dependency") ;;
    esac
done

temporary="$(mktemp "$sum.XXXXXX")"
trap 'rm -f "$temporary"' EXIT
{
    for argument in "$@"; do
        normalise "$argument"
        printf '\0'
    done | sha256sum
    for file in "${own[@]}"; do
        normalise "$(cat -- "$file"; printf x)" | sha256sum
    done
    if ((${#others[@]})); then
        sha256sum -- "${others[@]}" | cut -d' ' -f1
    fi
} >"$temporary"
chmod a+r "$temporary"
mv -f -- "$temporary" "$sum"
