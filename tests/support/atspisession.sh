#!/usr/bin/env bash
# Runs a test program on a display and an accessibility bus of its own, as a screen reader's
# desktop has them: Xvfb, a session bus and the AT-SPI bus launcher in a private folder, stopped
# when the program ends. Without them the program runs on the offscreen platform, where the tests
# that need the bus skip, or fail when the test command requires its services.
set -u

launcher=/usr/libexec/at-spi-bus-launcher
if ! command -v Xvfb >/dev/null || ! command -v dbus-daemon >/dev/null || [ ! -x "$launcher" ]; then
    QT_QPA_PLATFORM=offscreen "$@"
    exit $?
fi

folder=$(mktemp -d)
pids=()
stop() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$folder"
}
trap stop EXIT

# Waits for a command to succeed, up to a minute, which only a machine under heavy load comes near.
await() {
    for _ in $(seq 600); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

export HOME=$folder XDG_RUNTIME_DIR=$folder
Xvfb -displayfd 3 -nolisten tcp -screen 0 1920x1080x24 3>"$folder/display" 2>"$folder/xvfb.log" &
pids+=($!)
dbus-daemon --session --nofork --nopidfile --address="unix:path=$folder/bus" 2>"$folder/dbus.log" &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$folder/bus"
await test -S "$folder/bus" && await test -s "$folder/display" || { cat "$folder"/*.log >&2; exit 1; }
export DISPLAY=":$(head -n1 "$folder/display")"
"$launcher" --launch-immediately 2>"$folder/launcher.log" &
pids+=($!)
await dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
    { cat "$folder/launcher.log" >&2; exit 1; }

QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
