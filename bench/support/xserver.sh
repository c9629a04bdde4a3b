# Sourced by the benchmark scripts. start_x SIZE FOLDER starts an Xvfb of that size on a display
# number the server chooses itself (-displayfd), so that it never takes one another program uses,
# and prints its process id and display name once it takes connections.
start_x() {
    local ready
    ready=$(mktemp "$2/display.XXXXXX")
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 200); do
        if grep -q . "$ready"; then
            echo "$pid :$(head -n 1 "$ready")"
            return
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    echo "Xvfb did not start" >&2
    exit 1
}
