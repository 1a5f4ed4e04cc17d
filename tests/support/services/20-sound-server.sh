# One headless PulseAudio for the whole run, in the run's runtime folder. Clients find it
# through PULSE_SERVER, with no cookie: the socket sits in the run's private runtime folder, and tests
# that give themselves user folders of their own (PrivateUserFolders) reach it still. Tests that
# load or unload modules start their own (PulseTestServer).
if command -v pulseaudio >/dev/null 2>&1 && command -v pactl >/dev/null 2>&1; then
    export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
    mkdir -p "$PULSE_RUNTIME_PATH"
    chmod 700 "$PULSE_RUNTIME_PATH"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        -L "module-native-protocol-unix socket=$PULSE_RUNTIME_PATH/native auth-anonymous=1" >"$sandbox/pulseaudio.log" 2>&1 &
    pulse_pid=$!
    stops+=("kill $pulse_pid")
    export PULSE_SERVER="unix:$PULSE_RUNTIME_PATH/native"
    # Ready in about 0.15 s; wait until it answers.
    pulse_ready=no
    for _ in $(seq 1 100); do
        if pactl info >/dev/null 2>&1; then pulse_ready=yes; break; fi
        kill -0 "$pulse_pid" 2>/dev/null || break
        sleep 0.05
    done
    # A server that never came up is not announced: tests that need one skip.
    [[ "$pulse_ready" == yes ]] || unset PULSE_SERVER PULSE_RUNTIME_PATH
    unset pulse_pid pulse_ready
fi
