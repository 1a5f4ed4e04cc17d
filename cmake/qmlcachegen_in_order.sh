#!/bin/sh
# qmlcachegen_in_order.sh <qmlcachegen> <argument…>
# Runs qmlcachegen, then sorts each run of the local declarations that open the C++ functions it
# writes for a view's bindings. qmlcachegen lists them in an order that follows where its objects
# happen to lie in memory, so the same view compiled again, in another build tree or clone, reads
# differently and misses the compiler cache. They are declarations of distinct locals without
# initialisers, so their order changes nothing in the program.
set -eu
tool="$1"
shift
"$tool" "$@"

output="" previous=""
for argument in "$@"; do
    [ "$previous" = "-o" ] && output="$argument"
    previous="$argument"
done
case "$output" in
    *.cpp) ;;
    *) exit 0 ;;
esac

sorted="$output.sorted"
LC_ALL=C awk '
function flush(   i, j, line) {
    for (i = 2; i <= count; i++)
        for (j = i; j > 1 && run[j - 1] > run[j]; j--) {
            line = run[j]; run[j] = run[j - 1]; run[j - 1] = line
        }
    for (i = 1; i <= count; i++)
        print run[i]
    count = 0
}
/^(const )?[A-Za-z_][A-Za-z0-9_:<>]*( \*| )r[0-9]+(_[0-9]+)*;$/ { run[++count] = $0; next }
{ flush(); print }
END { flush() }
' "$output" >"$sorted"
mv -f "$sorted" "$output"
