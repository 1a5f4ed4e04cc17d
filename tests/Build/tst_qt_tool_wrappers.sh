#!/usr/bin/env bash
# Two of Qt's generators run through wrappers (cmake/NolvarBuildSpeed.cmake) so that the same input
# gives the same file in every build tree and clone, which is what lets the compiler cache serve
# them: qmlcachegen's declarations are put in order, and rcc leaves the files' dates out.
# Usage: tst_qt_tool_wrappers.sh <qmlcachegen_in_order.sh> <rcc as the build runs it>
set -euo pipefail
in_order="$1"
rcc="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The generator stands in for qmlcachegen: the shell copies a given text to the file after -o, as
# qmlcachegen writes its C++ there.
generate() {
    "$in_order" /bin/sh -c 'cp "$0" "$2"' "$1" -o "$2"
}

# binding <first run> <second run>: one binding's function as qmlcachegen writes it, with its two
# runs of declarations (one per line) in the given order.
binding() {
    printf 'Q_UNUSED(argumentsPtr)\n%s\n' "$1"
    printf '// generate_GetLookup\nwhile (!aotContext->getObjectLookup(1, r2_1, &r2_2)) {\nr7_1 = r2_2;\n}\n'
    printf '%s\nconst double arg1 = r2_2;\n' "$2"
}
# The order one run of qmlcachegen chose, and the order another chose.
binding $'QObject *r2_1;\ndouble r2_2;\nbool r2_3;' $'QVariant r10_1;\nQString r2_4;' >"$work/first.txt"
binding $'bool r2_3;\nQObject *r2_1;\ndouble r2_2;' $'QString r2_4;\nQVariant r10_1;' >"$work/second.txt"
# Each run is sorted where it stands; nothing else moves, and no line crosses into another run.
binding $'QObject *r2_1;\nbool r2_3;\ndouble r2_2;' $'QString r2_4;\nQVariant r10_1;' >"$work/expected.txt"

generate "$work/first.txt" "$work/first.cpp"
generate "$work/second.txt" "$work/second.cpp"
cmp -s "$work/first.cpp" "$work/second.cpp" || fail "the same view's C++ reads differently after two runs"
diff -u "$work/expected.txt" "$work/first.cpp" >&2 || fail "the declarations were not sorted in place"
[[ ! -e "$work/first.cpp.sorted" ]] || fail "the sorting left its temporary file"

# A generator that fails, even after writing part of its file, fails the build step.
if "$in_order" /bin/sh -c 'echo "bool r2_1;" >"$1"; exit 3' -o "$work/failed.cpp" 2>/dev/null; then
    fail "a failed qmlcachegen run succeeded"
fi

# The same resources give the same C++ whatever the dates of their files (a fresh clone or a new
# build tree has new ones).
mkdir -p "$work/resources"
printf 'import QtQuick\nItem {}\n' >"$work/resources/View.qml"
printf '<RCC><qresource prefix="/"><file>View.qml</file></qresource></RCC>\n' >"$work/resources/views.qrc"
(cd "$work/resources" && "$rcc" --name views views.qrc -o "$work/first_qrc.cpp")
touch -d '2001-02-03 04:05:06' "$work/resources/View.qml"
(cd "$work/resources" && "$rcc" --name views views.qrc -o "$work/second_qrc.cpp")
grep -q 'View.qml' "$work/first_qrc.cpp" || fail "rcc wrote no resource"
cmp -s "$work/first_qrc.cpp" "$work/second_qrc.cpp" || fail "a file's new date changed the resource's C++"
echo "PASS"
