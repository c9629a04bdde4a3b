// Starts a program and reports, from X events alone, when its first top-level window was mapped
// and when its drawing came to rest: from events, not polling of the window's state, so the figures
// do not depend on a sampling interval.
//
//   mapwatch [--settle MS] PROGRAM [ARG...]
//
// Prints one line: "map_ms=... draw_ms=... settled_ms=... width=... height=... peak_kb=..." where
// the times are milliseconds since the fork (draw: the first drawing into the window; settled: the
// last one before a quiet spell), and peak_kb is the program's peak resident memory (VmHWM) MS
// milliseconds after that (default 300). The program is then ended with SIGTERM.
#include "bench/support/childprocess.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using bench::nowMs;
using bench::peakKb;
using bench::stop;

int main(int argc, char** argv)
{
    int settleMs = 300;
    int first = 1;
    if (argc > 2 && strcmp(argv[1], "--settle") == 0) {
        settleMs = atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        fprintf(stderr, "usage: mapwatch [--settle MS] PROGRAM [ARG...]\n");
        return 2;
    }

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "mapwatch: cannot open the display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damageExt = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damageExt || !damageExt->present) {
        fprintf(stderr, "mapwatch: the X server has no DAMAGE extension\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));

    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const double start = nowMs();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        perror(argv[first]);
        _exit(127);
    }

    double mapped = -1, firstDrawn = -1, drawn = -1;
    unsigned width = 0, height = 0;
    xcb_window_t watched = XCB_NONE;
    // The server may report damage of its own at the map (the window's background); the window is
    // drawn when the program's painting has come to rest, so the last damage before a quiet spell
    // counts.
    constexpr int kQuietMs = 250;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        xcb_generic_event_t* e = xcb_poll_for_event(c);
        if (!e) {
            if (xcb_connection_has_error(c))
                break;
            if (poll(&fd, 1, drawn < 0 ? 100 : kQuietMs) == 0 && drawn >= 0)
                break;
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                fprintf(stderr, "mapwatch: %s ended before it drew a window\n", argv[first]);
                return 1;
            }
            continue;
        }
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY && watched == XCB_NONE) {
            auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
            if (!m->override_redirect) {
                mapped = nowMs() - start;
                watched = m->window;
                xcb_damage_create(c, xcb_generate_id(c), watched, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_get_geometry_reply_t* g =
                    xcb_get_geometry_reply(c, xcb_get_geometry(c, watched), nullptr);
                if (g) {
                    width = g->width;
                    height = g->height;
                    free(g);
                }
                xcb_flush(c);
            }
        } else if (type == damageExt->first_event + XCB_DAMAGE_NOTIFY) {
            if (reinterpret_cast<xcb_damage_notify_event_t*>(e)->drawable == watched) {
                drawn = nowMs() - start;
                if (firstDrawn < 0)
                    firstDrawn = drawn;
            }
        }
        free(e);
    }
    if (drawn < 0) {
        stop(pid);
        fprintf(stderr, "mapwatch: lost the display\n");
        return 1;
    }
    usleep(settleMs * 1000);
    const long kb = peakKb(pid);
    stop(pid);
    printf("map_ms=%.2f draw_ms=%.2f settled_ms=%.2f width=%u height=%u peak_kb=%ld\n", mapped, firstDrawn,
           drawn, width, height, kb);
    xcb_disconnect(c);
    return 0;
}
