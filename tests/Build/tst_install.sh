#!/usr/bin/env bash
# An install into a fresh prefix, as scripts/install does it from a built tree: the desktop entry
# and the AppStream description pass their validators, the installed program starts on the test
# display, finding the ONNX Runtime and the Silero model installed beside it (the looping clips are
# installed there too), its entry handles "nolvar" links, a link that xdg-open hands to a build
# tree's program still reaches the installed copy that runs, and scripts/uninstall leaves the
# prefix as it was.
#   tst_install.sh <source root> <build tree>
set -euo pipefail
root="$1" build="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/nolvar-install.XXXXXX")"
app_pid= bus_pid=
trap '[[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/prefix"
mkdir -p "$prefix/share/applications"
touch "$prefix/share/applications/someone-else.desktop"
before="$(cd "$prefix" && find . -mindepth 1 | sort)"

# An install that fails part-way (a file where the icons' folder goes, after the program and the
# desktop entry are placed) takes away what it placed, puts back the user's own entry it had
# replaced, and says so.
mkdir -p "$prefix/share/icons/hicolor"
touch "$prefix/share/icons/hicolor/scalable"
users_entry="$prefix/share/applications/app.nolvar.Nolvar.desktop"
printf '[Desktop Entry]\nType=Application\nName=Mine\nExec=mine\n' >"$users_entry"
cp "$users_entry" "$work/users-entry"
if NOLVAR_INSTALL_FROM="$build" "$root/scripts/install" "$prefix" >"$work/failed.log" 2>&1; then
    fail "an install that could not place the icons succeeded"
fi
grep -q "failed part-way; removed the [1-9][0-9]* files it had placed and put back the 1 it had replaced" "$work/failed.log" ||
    { cat "$work/failed.log" >&2; fail "the failed install did not say what it removed and put back"; }
cmp -s "$users_entry" "$work/users-entry" || fail "the failed install did not put back the user's own entry"
left="$(cd "$prefix" && find . -mindepth 1 | sort)"
[[ "$left" == "$(printf '%s\n' "$before" ./share/applications/app.nolvar.Nolvar.desktop ./share/icons \
    ./share/icons/hicolor ./share/icons/hicolor/scalable | sort)" ]] || fail "the failed install left: $left"
rm -r "$prefix/share/icons" "$users_entry"

# An install interrupted while it replaces files (Ctrl+C and a closed terminal signal its whole
# process group, a kill the install alone or its group) puts the prefix back as a failed one does,
# and says so. The signal comes through a stand-in first on the PATH: from the install's own cmake
# at the moment the real install (not the one into the scratch folder) comes to the icons, when
# the program, the clips and the desktop entry, which replaced the ones there, are placed; or from
# the checksum of the program for the manifest, the install's longest step once cmake is done,
# where a signal to the group also ends the command that is running.
mkdir -p "$work/interrupting"
cat >"$work/interrupting/cmake" <<'EOF'
#!/usr/bin/env bash
if [[ "${1:-}" != --install || -n "${DESTDIR:-}" || "$INTERRUPT_AT" != icons ]]; then exec "$REAL_CMAKE" "$@"; fi
install_pid=$PPID
exec "$REAL_CMAKE" "$@" > >(while IFS= read -r line; do
    printf '%s\n' "$line"
    if [[ "$line" == "-- "*": "*/scalable/apps/app.nolvar.Nolvar.svg ]]; then
        if [[ "$INTERRUPT_WHOM" == group ]]; then target=-"$(ps -o pgid= -p "$install_pid" | tr -d ' ')"; else target="$install_pid"; fi
        kill -"$INTERRUPT_SIGNAL" -- "$target"
    fi
done)
EOF
cat >"$work/interrupting/sha256sum" <<'EOF'
#!/usr/bin/env bash
if [[ "$INTERRUPT_AT" == checksums && "${1:-}" == */bin/nolvar ]]; then
    kill -"$INTERRUPT_SIGNAL" -- -"$(ps -o pgid= -p $$ | tr -d ' ')"
    # Still at work when the signal comes, as the real one is over a large program.
    sleep 1
fi
exec "$REAL_SHA256SUM" "$@"
EOF
chmod +x "$work/interrupting/cmake" "$work/interrupting/sha256sum"
# interrupted_install <prefix> <signal> <group|install> <icons|checksums>: the install's status, its
# output in $work/interrupted.log. In a session of its own, so that a signal to its group misses
# this test.
interrupted_install() {
    local status=0
    REAL_CMAKE="$(command -v cmake)" REAL_SHA256SUM="$(command -v sha256sum)" INTERRUPT_SIGNAL="$2" INTERRUPT_WHOM="$3" \
        INTERRUPT_AT="$4" PATH="$work/interrupting:$PATH" NOLVAR_INSTALL_FROM="$build" \
        setsid -w "$root/scripts/install" "$1" >"$work/interrupted.log" 2>&1 || status=$?
    echo "$status"
}
# check_put_back <what> <prefix> <listing before> <manifest before, or ""> <replaced file> <its copy before>...
check_put_back() {
    local what="$1" prefix="$2" listing="$3" manifest="$4"
    shift 4
    grep -q "interrupted; the install into $prefix was undone: removed the [0-9]* files it had placed and put back the $(($# / 2)) it had replaced" \
        "$work/interrupted.log" || { cat "$work/interrupted.log" >&2; fail "$what: the install did not say it was undone"; }
    while (($# >= 2)); do
        cmp -s "$1" "$2" || fail "$what: the replaced $(basename "$1") was not put back"
        shift 2
    done
    if [[ -n "$manifest" ]]; then
        cmp -s "$prefix/share/nolvar/install-manifest.txt" "$manifest" || fail "$what: the earlier manifest was not put back"
    fi
    [[ "$(cd "$prefix" && find . -mindepth 1 | sort)" == "$listing" ]] ||
        fail "$what: the prefix changed: $(diff <(echo "$listing") <(cd "$prefix" && find . -mindepth 1 | sort))"
}
# Each: the signal, whom it is sent to, when, and the status the install ends with.
interrupts=("INT group icons 130" "TERM install icons 143" "HUP group icons 129"
    "INT group checksums 130" "TERM group checksums 143" "HUP group checksums 129")
# The user's own program and entry where the install puts its own.
cp "$work/users-entry" "$users_entry"
users_program="$prefix/bin/nolvar"
mkdir -p "$prefix/bin"
# shellcheck disable=SC2016 # the user's script expands them when it runs
printf '#!/bin/sh\nexec "$HOME/src/my-nolvar/run" "$@"\n' >"$users_program"
cp "$users_program" "$work/users-program"
users_before="$(cd "$prefix" && find . -mindepth 1 | sort)"
for interrupt in "${interrupts[@]}"; do
    read -r signal whom when expected <<<"$interrupt"
    status="$(interrupted_install "$prefix" "$signal" "$whom" "$when")"
    [[ "$status" == "$expected" ]] ||
        { cat "$work/interrupted.log" >&2; fail "SIG$signal to the $whom at the $when: the install ended with $status"; }
    check_put_back "SIG$signal to the $whom at the $when over the user's files" "$prefix" "$users_before" "" \
        "$users_entry" "$work/users-entry" "$users_program" "$work/users-program"
done
rm -r "$users_entry" "${prefix:?}/bin"

# An install over a folder that is a link writes nothing, neither there nor through it.
linked="$work/prefix-with-link"
mkdir -p "$linked/share" "$work/elsewhere"
ln -s ../../elsewhere "$linked/share/applications"
if NOLVAR_INSTALL_FROM="$build" "$root/scripts/install" "$linked" >"$work/linked.log" 2>&1; then
    fail "an install through a linked share/applications succeeded"
fi
grep -q "would write through these links" "$work/linked.log" || { cat "$work/linked.log" >&2; fail "the install did not name the link"; }
[[ -z "$(ls -A "$work/elsewhere")" ]] || fail "the install wrote through the link: $(ls -A "$work/elsewhere")"
[[ "$(cd "$linked" && find . -mindepth 1 | sort)" == $'./share\n./share/applications' ]] ||
    fail "the refused install wrote: $(cd "$linked" && find . -mindepth 1 | sort)"

NOLVAR_INSTALL_FROM="$build" "$root/scripts/install" "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "scripts/install failed"; }

entry="$prefix/share/applications/app.nolvar.Nolvar.desktop"
program="$prefix/bin/nolvar"
[[ -x "$program" ]] || fail "no program at $program"
# Installed or in the build tree, the program searches only whole folders for its libraries: an
# empty or relative entry is the current folder, tried for every library before the system's.
for binary in "$program" "$build/src/App/nolvar"; do
    runpath="$(readelf -d "$binary" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]$/\1/p')"
    [[ -n "$runpath" && ! "$runpath" =~ (^|:)(:|$) ]] || fail "$binary searches '$runpath'"
    for folder in ${runpath//:/ }; do
        [[ "$folder" == /* || "$folder" == '$ORIGIN'/* ]] || fail "$binary searches '$folder' in '$runpath'"
    done
done
grep -qx "Exec=$program %u" "$entry" || fail "the entry does not start the installed program: $(grep ^Exec= "$entry")"
grep -qx "MimeType=x-scheme-handler/nolvar;" "$entry" || fail "the entry does not handle nolvar links"
[[ -s "$prefix/share/nolvar/models/silero_vad_v5.onnx" ]] || fail "the Silero model was not installed"
# The looping clips the window and the onboarding play, where the installed program looks for them.
for clip in nolvar-wave onboarding-trackpad onboarding-wake onboarding-always-on; do
    [[ -s "$prefix/share/nolvar/videos/$clip.mp4" ]] || fail "the clip $clip.mp4 was not installed"
done
# The program finds its model by a path from its own folder built into it (else by the download
# cache's, which a user who installed need not have): that path reaches the model the build used.
model_paths="$(strings -el "$program" | grep -x '[A-Za-z0-9_./-]*/silero_vad_v5\.onnx' | sort -u)"
model_from_program="$(grep -v '^/' <<<"$model_paths" || true)"
build_model="$(grep '^/' <<<"$model_paths" || true)"
[[ -n "$model_from_program" && "$(wc -l <<<"$model_from_program")" == 1 ]] ||
    fail "the program names no one model path from its own folder: $model_paths"
model_found="$(realpath -m "$(dirname "$program")/$model_from_program")"
[[ "$model_found" == "$prefix/share/"* ]] || fail "the installed program looks for its model at $model_found"
cmp -s "$model_found" "$build_model" || fail "the installed program would not find the build's Silero model at $model_found"
desktop-file-validate "$entry" || fail "desktop-file-validate refused the entry"
appstreamcli validate --no-net "$prefix/share/metainfo/app.nolvar.Nolvar.metainfo.xml" ||
    fail "appstreamcli refused the metainfo"
for icon in scalable/apps/app.nolvar.Nolvar.svg symbolic/apps/app.nolvar.Nolvar-symbolic.svg \
    16x16/apps/app.nolvar.Nolvar.png 48x48/apps/app.nolvar.Nolvar.png 256x256/apps/app.nolvar.Nolvar.png; do
    [[ -s "$prefix/share/icons/hicolor/$icon" ]] || fail "missing icon $icon"
done
[[ "$(head -c 4 "$prefix/share/icons/hicolor/48x48/apps/app.nolvar.Nolvar.png" | od -An -c | tr -d ' ')" == *PNG* ]] ||
    fail "the 48 px icon is not a PNG"

# The copies run in a home of their own, on a session bus of their own (no other copy to give way
# to), with the prefix's share folder among the desktop's data folders, as ~/.local/share is.
home="$work/home"
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
export XDG_RUNTIME_DIR="$home/runtime" XDG_DATA_DIRS="$prefix/share:/usr/local/share:/usr/share"
unset XDG_CURRENT_DESKTOP BROWSER
[[ -n "${DISPLAY:-}" ]] || fail "no display for the installed program"
eval "$(dbus-launch --sh-syntax)"
bus_pid="$DBUS_SESSION_BUS_PID"
link_group=
trap '[[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null; [[ -n "$link_group" ]] && kill -- -"$link_group" 2>/dev/null
    kill "$bus_pid" 2>/dev/null; rm -rf "$work"' EXIT
# start_copy <program> <log>: starts it and waits for its start line; its pid in app_pid.
start_copy() {
    "$1" >"$2" 2>&1 &
    app_pid=$!
    for _ in $(seq 1 400); do
        grep -q "\[Nolvar\] started" "$2" && return 0
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.05
    done
    cat "$2" >&2
    fail "$1 did not start"
}
# wait_for_handler <desktop id>: registration runs shortly after launch.
wait_for_handler() {
    for _ in $(seq 1 200); do
        handler="$(xdg-mime query default x-scheme-handler/nolvar 2>/dev/null || true)"
        [[ "$handler" == "$1" ]] && return 0
        sleep 0.05
    done
    fail "the link handler is '$handler', not $1"
}
stop_copy() {
    kill -TERM "$app_pid"
    wait "$app_pid" || true
    app_pid=
}

start_copy "$program" "$work/app.log"
program_pid="$app_pid"
# ONNX Runtime is loaded by its soname, from the program's search path, when the first model is
# made: installed beside the program under that name, and not mapped while nothing needs a model.
runtime_found=
for folder in $(readelf -d "$program" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]$/\1/p' | tr ':' ' '); do
    folder="${folder//\$ORIGIN/$prefix/bin}"
    if [[ "$folder" == "$prefix"/* && -f "$folder/libonnxruntime.so.1" ]]; then runtime_found=yes; fi
done
[[ -n "$runtime_found" ]] || fail "the installed program would not find the ONNX Runtime installed beside it"
! grep -q "libonnxruntime" "/proc/$program_pid/maps" || fail "the idle installed program mapped ONNX Runtime"

# The installed entry handles the links (the install refreshed the desktop's index), as it was.
wait_for_handler app.nolvar.Nolvar.desktop
[[ ! -e "$home/data/applications/app.nolvar.Nolvar.desktop" ]] || fail "the installed copy wrote an entry of its own"
grep -qx "Exec=$program %u" "$entry" || fail "the installed entry was changed"

# Its windows carry the class the entry names, so that docks group them under its icon.
wm_class="$(sed -n 's/^StartupWMClass=//p' "$entry")"
classes=
for _ in $(seq 1 100); do
    classes="$(for window in $(xdotool search --pid "$program_pid" 2>/dev/null); do
        xprop -id "$window" WM_CLASS 2>/dev/null | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p'
    done | sort -u)"
    [[ -n "$classes" ]] && break
    sleep 0.1
done
[[ -n "$classes" && "$classes" == "$wm_class" ]] ||
    fail "the windows' WM_CLASS class is '$classes', the entry's StartupWMClass '$wm_class'"

# A build tree signed in here before, and left the entry it wrote then in the user's folder under
# the installed entry's id (so hiding it), named the links' handler. A link opened through the
# desktop starts the build tree's program, which gives way to the installed copy the user runs and
# hands it the link: nothing ends that copy.
build_program="$(realpath "$build/src/App/nolvar")"
mkdir -p "$home/data/applications"
printf '[Desktop Entry]\nType=Application\nName=Nolvar\nExec=%s %%u\nTerminal=false\nNoDisplay=true\nMimeType=x-scheme-handler/nolvar;\n' \
    "$build_program" >"$home/data/applications/app.nolvar.Nolvar.desktop"
update-desktop-database "$home/data/applications"
xdg-mime default app.nolvar.Nolvar.desktop x-scheme-handler/nolvar
# In a process group of its own, so that whatever it started ends with the test.
setsid xdg-open "nolvar://prompts/add/no-such-template" >"$work/link.log" 2>&1 &
link_group=$!
for _ in $(seq 1 400); do
    grep -q "keeping pid $program_pid\|terminating stale duplicate" "$work/link.log" && break
    sleep 0.05
done
grep -q "\[Nolvar\] duplicate launch from another program file; keeping pid $program_pid" "$work/link.log" ||
    { cat "$work/link.log" >&2; fail "the link's copy did not give way to the running installed copy"; }
! grep -q "terminating stale duplicate" "$work/link.log" || fail "the link's copy ended the running one"
for _ in $(seq 1 200); do
    grep -q "brought forward by another launch" "$work/app.log" && break
    sleep 0.05
done
grep -q "brought forward by another launch" "$work/app.log" || fail "the running installed copy did not come forward"
kill -0 "$program_pid" 2>/dev/null || fail "the running installed copy ended"
# The copy that gave way leaves by itself, and xdg-open with it.
for _ in $(seq 1 900); do
    kill -0 "$link_group" 2>/dev/null || break
    sleep 0.05
done
! kill -0 "$link_group" 2>/dev/null || fail "the link's copy did not leave"
link_group=
rm "$home/data/applications/app.nolvar.Nolvar.desktop"
stop_copy

# What the user changed since stays: a folder moved away and linked in its place (uninstalling must
# not reach through the link to their copy) and an edited file.
mkdir -p "$prefix/mine"
mv "$prefix/share/nolvar/models" "$prefix/mine/models"
ln -s ../../mine/models "$prefix/share/nolvar/models"
echo "<!-- mine -->" >>"$prefix/share/metainfo/app.nolvar.Nolvar.metainfo.xml"
"$root/scripts/uninstall" "$prefix" >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log" >&2; fail "scripts/uninstall failed"; }
# The desktop's link index the install made goes too: nothing left in the folder needs it.
left="$(cd "$prefix" && find . -mindepth 1 | sort)"
expected="$(printf '%s\n' "$before" ./mine ./mine/models ./mine/models/silero_vad_v5.onnx ./share/metainfo \
    ./share/metainfo/app.nolvar.Nolvar.metainfo.xml ./share/nolvar ./share/nolvar/models | sort)"
[[ "$left" == "$expected" ]] || fail "uninstall left or removed the wrong things: $left"
[[ -L "$prefix/share/nolvar/models" ]] || fail "uninstall removed the link put in a folder's place"

# A link index that was there before the install is rebuilt without the install's entry.
prefix="$work/prefix-with-index"
mkdir -p "$prefix/share/applications"
printf '[Desktop Entry]\nType=Application\nName=Other\nExec=other %%u\nMimeType=x-scheme-handler/other;\n' \
    >"$prefix/share/applications/other.desktop"
update-desktop-database "$prefix/share/applications"
NOLVAR_INSTALL_FROM="$build" "$root/scripts/install" "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "scripts/install failed"; }
grep -q "x-scheme-handler/nolvar=app.nolvar.Nolvar.desktop" "$prefix/share/applications/mimeinfo.cache" ||
    fail "the install did not refresh the link index"
"$root/scripts/uninstall" "$prefix" >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log" >&2; fail "scripts/uninstall failed"; }
grep -q "x-scheme-handler/other=other.desktop" "$prefix/share/applications/mimeinfo.cache" ||
    fail "uninstall removed the link index that was there before"
! grep -q nolvar "$prefix/share/applications/mimeinfo.cache" || fail "the rebuilt link index still names Nolvar"
left="$(cd "$prefix" && find . -mindepth 1 | sort)"
[[ "$left" == $'./share\n./share/applications\n./share/applications/mimeinfo.cache\n./share/applications/other.desktop' ]] ||
    fail "uninstall left or removed the wrong things: $left"
# An install that fails over an earlier one leaves the earlier one whole: what it had replaced of
# it comes back, and the earlier manifest stays, so scripts/uninstall still removes all of it.
prefix="$work/prefix-earlier"
NOLVAR_INSTALL_FROM="$build" "$root/scripts/install" "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "scripts/install failed"; }
entry="$prefix/share/applications/app.nolvar.Nolvar.desktop"
# The earlier install's entry, as an older version wrote it.
echo "X-Earlier=true" >>"$entry"
sed -i "s|^file:[0-9a-f]*:$entry\$|file:$(sha256sum "$entry" | cut -d' ' -f1):$entry|" \
    "$prefix/share/nolvar/install-manifest.txt"
cp "$prefix/share/nolvar/install-manifest.txt" "$work/earlier-manifest"
earlier="$(cd "$prefix" && find . -mindepth 1 | sort)"
# A file where the 48 px icons' folder goes, after the program and the entry are written again.
icons="$prefix/share/icons/hicolor/48x48/apps"
mv "$icons" "$work/icons" && touch "$icons"
if NOLVAR_INSTALL_FROM="$build" "$root/scripts/install" "$prefix" >"$work/failed.log" 2>&1; then
    fail "an install that could not place an icon succeeded"
fi
grep -q "put back the [1-9][0-9]* it had replaced" "$work/failed.log" || { cat "$work/failed.log" >&2; fail "the failed install put nothing back"; }
grep -qx "X-Earlier=true" "$entry" || fail "the failed install left its own entry in place of the earlier one"
cmp -s "$prefix/share/nolvar/install-manifest.txt" "$work/earlier-manifest" || fail "the failed install changed the earlier manifest"
rm "$icons" && mv "$work/icons" "$icons"
[[ "$(cd "$prefix" && find . -mindepth 1 | sort)" == "$earlier" ]] ||
    fail "the failed install changed the earlier one's files: $(diff <(echo "$earlier") <(cd "$prefix" && find . -mindepth 1 | sort))"
# Interrupted over the earlier install, the install leaves it whole as a failed one does.
cp "$entry" "$work/earlier-entry"
for interrupt in "${interrupts[@]}"; do
    read -r signal whom when expected <<<"$interrupt"
    status="$(interrupted_install "$prefix" "$signal" "$whom" "$when")"
    [[ "$status" == "$expected" ]] ||
        { cat "$work/interrupted.log" >&2; fail "SIG$signal to the $whom at the $when: the install ended with $status"; }
    check_put_back "SIG$signal to the $whom at the $when over an earlier install" "$prefix" "$earlier" \
        "$work/earlier-manifest" "$entry" "$work/earlier-entry"
done
"$root/scripts/uninstall" "$prefix" >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log" >&2; fail "scripts/uninstall failed"; }
[[ -z "$(cd "$prefix" && find . -mindepth 1)" ]] || fail "uninstalling the earlier install left: $(cd "$prefix" && find . -mindepth 1)"
echo "PASS"
