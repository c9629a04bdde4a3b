# A CUPS scheduler of the test run's own, sourced by test.sh. Its configuration, spool, logs and
# what it prints are in one folder, and it listens only on a socket there, which the tests reach
# through CUPS_SERVER: the system's print server and its queues are never asked, and two runs at
# once never meet. Its queues are those the tests use:
#   QuizTestPDF       the server's default printer, A4; each job lands in printed/certificate.pdf
#   QuizTestLetter    the user's default (lpoptions -d in the run's HOME), Letter, printing in
#                     grey by the user's choice (lpoptions -o); each job lands unchanged in
#                     printed/letter.pdf
#   QuizTestRefusing  a queue that refuses every job, as one an administrator has closed

print_server_pid=""

# start_print_server FOLDER: starts the server with FOLDER as its home and exports what the tests
# read. FOLDER must be new.
start_print_server() {
    local dir=$1 scripts
    scripts=$(dirname "${BASH_SOURCE[0]}")
    mkdir -p "$dir"/{conf/ppd,spool,cache,state,log,tmp,printed}
    # As root the scheduler runs its filters as the user lp, which must find its way to the spool.
    if [ "$(id -u)" -eq 0 ]; then
        chmod 711 "$dir" "$(dirname "$dir")"
        echo "SystemGroup root"
    else
        # A user's own scheduler, whose filters run as that user; nothing here needs root.
        echo "User $(id -un)"
        echo "Group $(id -gn)"
        echo "SystemGroup $(id -gn)"
    fi >"$dir/conf/cups-files.conf"
    cat >>"$dir/conf/cups-files.conf" <<EOF
ServerRoot $dir/conf
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/state/printcap
FileDevice Yes
EOF
    # Only the socket, no network and no browsing; the folder is the run's own, so every
    # operation is open to whoever reaches the socket.
    cat >"$dir/conf/cupsd.conf" <<EOF
Listen $dir/cups.sock
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel warn
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    cat >"$dir/conf/printers.conf" <<EOF
<DefaultPrinter QuizTestPDF>
Info PDF files in the test folder
DeviceURI file://$dir/printed/certificate.pdf
State Idle
Accepting Yes
</DefaultPrinter>
<Printer QuizTestLetter>
Info PDF files on Letter paper in the test folder
DeviceURI file://$dir/printed/letter.pdf
State Idle
Accepting Yes
</Printer>
<Printer QuizTestRefusing>
Info A queue that refuses every job
DeviceURI file:///dev/null
State Idle
Accepting No
</Printer>
EOF
    cp "$scripts/pdf-printer.ppd" "$dir/conf/ppd/QuizTestPDF.ppd"
    cp "$scripts/letter-printer.ppd" "$dir/conf/ppd/QuizTestLetter.ppd"

    # No system bus: the scheduler would otherwise tell the desktop's colour manager about the queues.
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/no-bus" \
        /usr/sbin/cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" &
    print_server_pid=$!
    export CUPS_SERVER="$dir/cups.sock"
    for _ in $(seq 100); do
        lpstat -r 2>/dev/null | grep -q "is running" && break
        sleep 0.1
    done
    if ! lpstat -r 2>/dev/null | grep -q "is running"; then
        echo "The test print server did not start:" >&2
        cat "$dir/log/error_log" >&2 2>/dev/null || true
        return 1
    fi
    # The user's own choices, as lpoptions keeps them in HOME (the run's private one); the server
    # root is the run's too, so that nothing lands in the system's lpoptions whoever runs this.
    CUPS_SERVERROOT="$dir/conf" lpoptions -d QuizTestLetter -o print-color-mode=monochrome >/dev/null
    export QUIZ_TEST_PRINTER=QuizTestPDF QUIZ_TEST_REFUSING_PRINTER=QuizTestRefusing
    export QUIZ_TEST_LETTER_PRINTER=QuizTestLetter QUIZ_TEST_LETTER_PDF="$dir/printed/letter.pdf"
}

# Waits for the jobs still printing, at most ten seconds.
wait_for_print_jobs() {
    for _ in $(seq 100); do
        [ -z "$(lpstat -o 2>/dev/null)" ] && return 0
        sleep 0.1
    done
    return 1
}

stop_print_server() {
    [ -n "$print_server_pid" ] || return 0
    kill -TERM "$print_server_pid" 2>/dev/null || true
    wait "$print_server_pid" 2>/dev/null || true
    print_server_pid=""
}
