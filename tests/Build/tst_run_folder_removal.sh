#!/usr/bin/env bash
# A test run's folder is removed whole even when a test killed midway left an entry in it
# immutable, a folder or a file, and without reaching through a link to what lies outside.
#   tst_run_folder_removal.sh <source root>
set -euo pipefail
root="$1"
work="$(mktemp -d "${TMPDIR:-/tmp}/nolvar-run-folder.XXXXXX")"
trap 'chattr -R -f -i "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

run="$work/run" outside="$work/outside"
mkdir -p "$run/tmp" "$outside"
echo mine >"$outside/mine.txt"
if ! chattr +i "$outside/mine.txt" 2>/dev/null; then
    echo "SKIP: chattr cannot make an entry immutable on this file system"
    exit 77
fi
ln -s "$outside" "$run/tmp/link-out"
mkfifo "$run/tmp/pipe"
# A test that makes its entries immutable, killed before it can undo that.
status=0
bash -c 'mkdir -p "$1/held" && echo kept >"$1/held/x.wav" && echo kept >"$1/file.wav" &&
    chattr +i "$1/held" "$1/file.wav" && kill -KILL $$' _ "$run/tmp/tst_killed-XXXX" || status=$?
((status == 137)) || fail "the test was not killed ($status)"
[[ "$(lsattr -d "$run/tmp/tst_killed-XXXX/held" | cut -c5)" == i ]] || fail "the killed test left nothing immutable"

"$root/tests/support/remove_run_folder.sh" "$run" || true
[[ ! -e "$run" ]] || fail "the run's folder stayed: $(cd "$run" && find . | sort)"
[[ "$(lsattr "$outside/mine.txt" | cut -c5)" == i && "$(cat "$outside/mine.txt")" == mine ]] ||
    fail "the removal reached through the link to $outside"
echo "PASS"
