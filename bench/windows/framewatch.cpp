// Times what a user sees of a window on a real X server: from a key press or a resize sent to the
// window to the last drawing of the frame that answers it, from X events alone (DAMAGE), so the
// figures include the program's painting, its upload to the server and nothing of a sampling
// interval.
//
//   framewatch [--times K] [--keys KEYS] [--resize WxH:WxH] PROGRAM [ARG...]
//
// PROGRAM prints "window=ID" on a line once its window is shown (windowhost does). After the
// window has come to rest, each of KEYS (letters, default "na") is pressed K times (default 5) in
// turn, and with --resize the window is made the first size and, timed, the second, K times.
// Prints one line a sample, "action=n ms=...", then "peak_kb=..." (the program's peak resident
// memory, VmHWM) and ends the program with SIGTERM.
#include "bench/support/childprocess.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using bench::nowMs;
using bench::peakKb;
using bench::stop;

// A frame has come to rest when nothing more is drawn for this long.
constexpr int kQuietMs = 120;
constexpr int kGiveUpMs = 3000;

struct Watch {
    xcb_connection_t* c = nullptr;
    uint8_t damageEvent = 0;
    xcb_window_t window = XCB_NONE;

    // Milliseconds from `start` to the last drawing before a quiet spell; -1 when nothing was drawn.
    double lastDrawingSince(double start)
    {
        double last = -1;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        for (;;) {
            xcb_generic_event_t* e = xcb_poll_for_event(c);
            if (!e) {
                if (xcb_connection_has_error(c))
                    return last;
                const double waited = nowMs() - start;
                if (last < 0 && waited > kGiveUpMs)
                    return -1;
                if (poll(&fd, 1, last < 0 ? 50 : kQuietMs) == 0 && last >= 0)
                    return last;
                continue;
            }
            if ((e->response_type & 0x7f) == damageEvent + XCB_DAMAGE_NOTIFY &&
                reinterpret_cast<xcb_damage_notify_event_t*>(e)->drawable == window)
                last = nowMs() - start;
            free(e);
        }
    }

    void press(xcb_keycode_t key)
    {
        xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        for (uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
            xcb_key_press_event_t event{};
            event.response_type = type;
            event.detail = key;
            event.time = XCB_CURRENT_TIME;
            event.root = root;
            event.event = window;
            event.child = XCB_NONE;
            event.same_screen = 1;
            xcb_send_event(c, 0, window, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE,
                           reinterpret_cast<const char*>(&event));
        }
        xcb_flush(c);
    }

    void resize(unsigned width, unsigned height)
    {
        const uint32_t size[] = {width, height};
        xcb_configure_window(c, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        xcb_flush(c);
    }

    xcb_keycode_t keycodeOf(char letter)
    {
        const xcb_setup_t* setup = xcb_get_setup(c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr);
        if (!map)
            return 0;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        xcb_keycode_t found = 0;
        for (int k = 0; k < count && !found; ++k)
            if (syms[k * map->keysyms_per_keycode] == xcb_keysym_t(letter))
                found = xcb_keycode_t(setup->min_keycode + k);
        free(map);
        return found;
    }
};

} // namespace

int main(int argc, char** argv)
{
    int times = 5;
    std::string keys = "na";
    unsigned from[2] = {0, 0}, to[2] = {0, 0};
    int first = 1;
    for (; first + 1 < argc && argv[first][0] == '-'; first += 2) {
        if (strcmp(argv[first], "--times") == 0)
            times = atoi(argv[first + 1]);
        else if (strcmp(argv[first], "--keys") == 0)
            keys = argv[first + 1];
        else if (strcmp(argv[first], "--resize") == 0)
            sscanf(argv[first + 1], "%ux%u:%ux%u", &from[0], &from[1], &to[0], &to[1]);
        else
            break;
    }
    if (first >= argc) {
        fprintf(stderr, "usage: framewatch [--times K] [--keys KEYS] [--resize WxH:WxH] PROGRAM [ARG...]\n");
        return 2;
    }

    Watch watch;
    // Xvfb may refuse a connection for a moment while it frees a large window of the last client.
    watch.c = xcb_connect(nullptr, nullptr);
    for (int attempt = 0; attempt < 20 && xcb_connection_has_error(watch.c); ++attempt) {
        xcb_disconnect(watch.c);
        usleep(100000);
        watch.c = xcb_connect(nullptr, nullptr);
    }
    if (int error = xcb_connection_has_error(watch.c)) {
        fprintf(stderr, "framewatch: cannot open the display (xcb error %d)\n", error);
        return 1;
    }
    const xcb_query_extension_reply_t* damageExt = xcb_get_extension_data(watch.c, &xcb_damage_id);
    if (!damageExt || !damageExt->present) {
        fprintf(stderr, "framewatch: the X server has no DAMAGE extension\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(watch.c, xcb_damage_query_version(watch.c, 1, 1), nullptr));
    watch.damageEvent = damageExt->first_event;

    int out[2];
    if (pipe(out) != 0)
        return 1;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execvp(argv[first], argv + first);
        perror(argv[first]);
        _exit(127);
    }
    close(out[1]);
    FILE* said = fdopen(out[0], "r");
    char line[128];
    unsigned long long id = 0;
    while (fgets(line, sizeof line, said))
        if (sscanf(line, "window=%llu", &id) == 1)
            break;
    if (!id) {
        fprintf(stderr, "framewatch: %s named no window\n", argv[first]);
        stop(pid);
        return 1;
    }
    watch.window = xcb_window_t(id);
    xcb_damage_create(watch.c, xcb_generate_id(watch.c), watch.window,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(watch.c);
    if (watch.lastDrawingSince(nowMs()) < 0) {
        fprintf(stderr, "framewatch: the window was never drawn\n");
        stop(pid);
        return 1;
    }

    int failures = 0;
    const auto report = [&](const char* action, double ms) {
        if (ms < 0)
            ++failures;
        printf("action=%s ms=%.2f\n", action, ms);
    };
    for (int k = 0; k < times; ++k) {
        for (char letter : keys) {
            const xcb_keycode_t code = watch.keycodeOf(letter);
            const double start = nowMs();
            watch.press(code);
            const char action[] = {letter, 0};
            report(action, watch.lastDrawingSince(start));
        }
        if (to[0]) {
            watch.resize(from[0], from[1]);
            watch.lastDrawingSince(nowMs());
            const double start = nowMs();
            watch.resize(to[0], to[1]);
            report("resize", watch.lastDrawingSince(start));
        }
    }
    printf("peak_kb=%ld\n", peakKb(pid));
    stop(pid);
    xcb_disconnect(watch.c);
    return failures ? 1 : 0;
}
