# Starts a headless X server on the first free display number and names it in the variable given.
start_xvfb() {
    local name="$1" display_number xvfb_pid
    for display_number in $(seq 90 140); do
        [[ -e "/tmp/.X${display_number}-lock" || -e "/tmp/.X11-unix/X${display_number}" ]] && continue
        Xvfb ":${display_number}" -screen 0 1280x800x24 -nolisten tcp >"$sandbox/xvfb-${name}.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 1 50); do
            [[ -e "/tmp/.X11-unix/X${display_number}" ]] && break
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.05
        done
        # The socket may be another run's server that took the number first while ours was still
        # starting: the display is ours only when its lock names our server.
        if kill -0 "$xvfb_pid" 2>/dev/null && [[ -e "/tmp/.X11-unix/X${display_number}" ]] \
            && [[ "$(tr -d ' \n' <"/tmp/.X${display_number}-lock" 2>/dev/null)" == "$xvfb_pid" ]]; then
            export "$name=:${display_number}"
            stops+=("kill $xvfb_pid")
            return 0
        fi
        # Lost a race for this number to another server: try the next one.
        kill "$xvfb_pid" 2>/dev/null || true
    done
}
# The display of the whole run.
start_xvfb DISPLAY
# A second one with no window manager, for tests that only draw their own windows and read them
# back from the scene (the fit checks): their windows cannot take the focus from a test on the
# first display, so they run beside those rather than in turn with them.
start_xvfb NOLVAR_DRAWING_DISPLAY
# A window manager, so the display has an active window (_NET_ACTIVE_WINDOW) and focus follows
# activation requests, and the accessibility bus on the run's session bus for AT-SPI readers.
if [[ -n "${DISPLAY:-}" ]] && command -v openbox >/dev/null 2>&1; then
    # Kept for the whole run: a window manager that ever leaves is started again, since every
    # later test would otherwise fail on focus, and why it left is printed when the run ends.
    (
        set +e
        wm_pid=
        trap 'kill $wm_pid 2>/dev/null; exit 0' TERM
        while true; do
            openbox --sm-disable >>"$sandbox/openbox.log" 2>&1 &
            wm_pid=$!
            wait "$wm_pid"
            echo "the window manager left (status $?) at $(date +%T); starting it again" >>"$sandbox/openbox-exits.log"
            sleep 0.2
        done
    ) &
    stops+=("kill $!; if [[ -s $sandbox/openbox-exits.log ]]; then cat $sandbox/openbox-exits.log $sandbox/openbox.log >&2; fi")
    for _ in $(seq 1 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
fi
if [[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    # Asking for its address starts the bus launcher through the session bus's activation.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 || true
fi
