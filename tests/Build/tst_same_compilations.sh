#!/usr/bin/env bash
# The same sources give the same batches and the same compilations at every configure: configuring
# a tree again after a build, in another locale and with the backend's values in the environment,
# changes none of them, and a new tree whose download cache lies at another path changes only the
# compilation that names the Silero model's path. The compiler cache also serves a compilation
# again under another locale. Configures only; nothing is built.
#   tst_same_compilations.sh <source root> <build tree>
set -euo pipefail
root="$1" build="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/nolvar-compilations.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

deps="$(sed -n 's/^NOLVAR_DEPS_DIR:PATH=//p' "$build/CMakeCache.txt")"
[[ -d "$deps" ]] || fail "no download cache at '$deps'"
ln -s "$deps" "$work/deps-elsewhere"

# configure <build folder> <download cache> <environment…>
configure() {
    local folder="$1" cache="$2"
    shift 2
    env -u LANG -u LANGUAGE -u LC_CTYPE -u LC_MESSAGES -u NOLVAR_BACKEND_URL -u NOLVAR_WEB_AUTH_URL \
        -u NOLVAR_APP_SECRET NOLVAR_DEPS_DIR="$cache" "$@" \
        cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
        >"$folder.log" 2>&1 || { cat "$folder.log" >&2; fail "configuring $folder failed"; }
}
# compilations <build folder>: each batch file with its text, then each compilation, the build
# folder's path written alike in every tree.
compilations() {
    python3 - "$1" <<'EOF'
import json, os, sys
folder = sys.argv[1]
lines = []
for where, _, names in os.walk(folder):
    if where.endswith("_batches"):
        for name in names:
            path = os.path.join(where, name)
            with open(path, encoding="utf-8") as text:
                lines.append(f"batch {os.path.relpath(path, folder)}: {text.read()!r}")
with open(os.path.join(folder, "compile_commands.json"), encoding="utf-8") as commands:
    for entry in json.load(commands):
        lines.append(f"unit {entry['file']}: {entry['command']}".replace(folder, "@build@"))
print("\n".join(sorted(lines)))
EOF
}
# The sources a build writes (moc's, Qt's generated registrations and plugins, the views' compiled
# C++), as empty files: configuring again after a build sees them.
write_generated() {
    cut -f2,3 "$1/nolvar-link-graph.txt" | while IFS=$'\t' read -r folder sources; do
        tr ';' '\n' <<<"$sources" | while IFS= read -r source; do
            [[ "$source" == *'$<'* || -z "$source" ]] && continue
            [[ "$source" == /* ]] || source="$folder/$source"
            if [[ "$source" == "$1"/* && ! -e "$source" ]]; then mkdir -p "$(dirname "$source")" && : >"$source"; fi
        done
    done
}

first="$work/first"
configure "$first" "$deps" LC_ALL=C
compilations "$first" >"$work/first.txt"
grep -q "^batch " "$work/first.txt" || fail "no batches in $first"
write_generated "$first"
configure "$first" "$deps" LC_ALL=C.UTF-8 LANG=C.UTF-8 NOLVAR_BACKEND_URL=https://backend.example/ \
    NOLVAR_WEB_AUTH_URL=https://sign-in.example/ NOLVAR_APP_SECRET="$(printf '%064d' 7)"
compilations "$first" >"$work/again.txt"
diff "$work/first.txt" "$work/again.txt" >"$work/again.diff" ||
    { head -c 4000 "$work/again.diff" >&2; fail "configuring again changed the batches or compilations"; }

other="$work/other"
configure "$other" "$work/deps-elsewhere" LC_ALL=C.UTF-8
compilations "$other" >"$work/other.txt"
changed="$(diff "$work/first.txt" "$work/other.txt" | sed -n 's/^[<>] //p' | grep -v "^unit $root/src/Platform/Onnx/\|^unit @build@/src/Platform/Onnx/" || true)"
[[ -z "$changed" ]] || fail "a download cache at another path changed: $(head -c 4000 <<<"$changed")"

# The compiler cache keys a result on the locale: the build's launcher runs every compilation in
# one, so a build from a shell in another finds what the first one cached.
launcher="$(sed -n 's/^  command = \(.*ccache [^ ]*\) \$DEFINES.*/\1/p' "$first/CMakeFiles/rules.ninja" | awk 'NR == 1')"
if [[ -z "$launcher" ]]; then
    echo "PASS (no compiler cache: the locale's part not checked)"
    exit 0
fi
printf 'int answer() { return 42; }\n' >"$work/unit.cpp"
export CCACHE_DIR="$work/ccache"
# The probe has a cache of its own: a cache switched off or read-only for the build stays as it is.
unset CCACHE_DISABLE CCACHE_READONLY
# shellcheck disable=SC2086
env LC_ALL=C $launcher -c "$work/unit.cpp" -o "$work/first.o"
# shellcheck disable=SC2086
env LC_ALL=C.UTF-8 LANG=C.UTF-8 LC_MESSAGES=POSIX $launcher -c "$work/unit.cpp" -o "$work/second.o"
hits="$(ccache --print-stats | awk -F'\t' '$1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { sum += $2 } END { print sum + 0 }')"
[[ "$hits" == 1 ]] || fail "the compiler cache missed the same compilation under another locale ($hits hits)"
echo "PASS"
