# A private D-Bus session bus for the whole run.
eval "$(dbus-launch --sh-syntax)"
export DBUS_SESSION_BUS_ADDRESS
stops+=("kill $DBUS_SESSION_BUS_PID")
