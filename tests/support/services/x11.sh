# A headless X server for the whole run, on the first free display number.
for display_number in $(seq 90 140); do
    [[ -e "/tmp/.X${display_number}-lock" || -e "/tmp/.X11-unix/X${display_number}" ]] && continue
    Xvfb ":${display_number}" -screen 0 1280x800x24 -nolisten tcp >"$sandbox/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 50); do
        [[ -e "/tmp/.X11-unix/X${display_number}" ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$xvfb_pid" 2>/dev/null && [[ -e "/tmp/.X11-unix/X${display_number}" ]]; then
        export DISPLAY=":${display_number}"
        stops+=("kill $xvfb_pid")
        break
    fi
    # Lost a race for this number to another server: try the next one.
    kill "$xvfb_pid" 2>/dev/null || true
done
unset display_number xvfb_pid
# A window manager, so the display has an active window (_NET_ACTIVE_WINDOW) and focus follows
# activation requests, and the accessibility bus on the run's session bus for AT-SPI readers.
if [[ -n "${DISPLAY:-}" ]] && command -v openbox >/dev/null 2>&1; then
    openbox --sm-disable >"$sandbox/openbox.log" 2>&1 &
    openbox_pid=$!
    stops+=("kill $openbox_pid")
    for _ in $(seq 1 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    unset openbox_pid
fi
if [[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    # Asking for its address starts the bus launcher through the session bus's activation.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 || true
fi
