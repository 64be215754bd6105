// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

/* Starts a program and times it to its main window, as the X server sees it:
 *     map_watch <program> [arguments...]
 * prints "<milliseconds from start to MapNotify> <resident kB one second later>".
 * It listens on the root window for the map of the first top-level window of real size
 * (under a window manager, the frame it puts round the program's window) and sleeps in
 * the event read until then: nothing polls. */
#define _GNU_SOURCE
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

extern char **environ;

enum { RealSize = 64, GiveUpSeconds = 60 };

static pid_t child;

static void give_up(int signal_number)
{
    (void)signal_number;
    static const char message[] = "map_watch: no window was mapped in time\n";
    if (write(2, message, sizeof message - 1) < 0) { /* nothing more to do */
    }
    if (child > 0)
        kill(child, SIGKILL);
    _exit(2);
}

static double seconds(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

static long resident_kb(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *status = fopen(path, "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    while (fgets(line, sizeof line, status))
        if (sscanf(line, "VmRSS: %ld kB", &kb) == 1)
            break;
    fclose(status);
    return kb;
}

static int real_size(xcb_connection_t *c, xcb_window_t window)
{
    xcb_get_geometry_reply_t *geometry
            = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), NULL);
    const int real = geometry && geometry->width >= RealSize && geometry->height >= RealSize;
    free(geometry);
    return real;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: map_watch <program> [arguments...]\n");
        return 2;
    }
    xcb_connection_t *c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "map_watch: cannot reach the X server\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t *error = xcb_request_check(
            c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        fprintf(stderr, "map_watch: cannot listen on the root window\n");
        return 2;
    }

    signal(SIGALRM, give_up);
    alarm(GiveUpSeconds);
    const double start = seconds();
    if (posix_spawn(&child, argv[1], NULL, NULL, argv + 1, environ) != 0) {
        perror("map_watch: cannot start the program");
        return 2;
    }

    double mapped = 0;
    for (;;) {
        xcb_generic_event_t *event = xcb_wait_for_event(c);
        if (!event) {
            fprintf(stderr, "map_watch: lost the X server\n");
            kill(child, SIGKILL);
            return 2;
        }
        const double now = seconds();
        int found = 0;
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const xcb_map_notify_event_t *map = (const xcb_map_notify_event_t *)event;
            found = !map->override_redirect && real_size(c, map->window);
        }
        free(event);
        if (found) {
            mapped = now;
            break;
        }
    }
    alarm(0);

    const struct timespec one_second = {1, 0};
    nanosleep(&one_second, NULL);
    const long rss = resident_kb(child);
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    xcb_disconnect(c);
    printf("%.2f %ld\n", (mapped - start) * 1000.0, rss);
    return rss < 0 ? 1 : 0;
}
