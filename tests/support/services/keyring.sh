# A headless Secret Service (gnome-keyring, secrets component only) on the run's session bus,
# with its login collection unlocked by a throw-away password.
if command -v gnome-keyring-daemon >/dev/null 2>&1 && [[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    printf pw | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
    keyring_pid=$!
    stops+=("kill $keyring_pid")
    # Ready in about 0.1 s; wait until it owns its bus name.
    for _ in $(seq 1 50); do
        if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'; then
            break
        fi
        sleep 0.1
    done
    unset keyring_pid
fi
