// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

/* Times a key from its sending to the screen's lasting change, as the X server holds the screen:
 *     key_to_screen <x> <y> <width> <height> <program> [arguments...]
 * reads the root window's rectangle, starts the program (xdotool sending the key), and
 * reads the rectangle again and again until it has stayed the same for half a second.
 * The change that lasts is what the key did; a change that comes and goes (a button's
 * pressed look) is not. Prints the milliseconds from the start of the program to the first
 * read that showed any of the lasting change, and the box of the lasting change on the
 * screen: "<ms> <x> <y> <width> <height>". Gives up when nothing lasting changed within 5 s. */
#define _GNU_SOURCE
#include <spawn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <xcb/xcb.h>

extern char **environ;

enum { GiveUpSeconds = 5, MostFrames = 64 };
static const double SettledSeconds = 0.5;

static double seconds(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

typedef struct
{
    xcb_connection_t *x;
    xcb_window_t root;
    int left, top, width, height;
} Region;

/* The rectangle's pixels as the server gives them, 32 bits each (a 24-bit screen); NULL
 * when they could not be read. */
static uint32_t *read_region(const Region *r)
{
    xcb_get_image_reply_t *image = xcb_get_image_reply(
            r->x,
            xcb_get_image(r->x, XCB_IMAGE_FORMAT_Z_PIXMAP, r->root, (int16_t)r->left,
                          (int16_t)r->top, (uint16_t)r->width, (uint16_t)r->height, ~0u),
            NULL);
    if (!image)
        return NULL;
    const size_t count = (size_t)r->width * (size_t)r->height;
    uint32_t *pixels = NULL;
    if ((size_t)xcb_get_image_data_length(image) == count * 4 && (pixels = malloc(count * 4)))
        memcpy(pixels, xcb_get_image_data(image), count * 4);
    free(image);
    return pixels;
}

static int differ(uint32_t a, uint32_t b)
{
    return (a & 0xffffff) != (b & 0xffffff);
}

typedef struct
{
    double at;
    uint32_t *pixels;
} Frame;

int main(int argc, char **argv)
{
    if (argc < 6) {
        fprintf(stderr, "usage: key_to_screen <x> <y> <width> <height> <program> [arguments...]\n");
        return 2;
    }
    Region r = {NULL, 0, atoi(argv[1]), atoi(argv[2]), atoi(argv[3]), atoi(argv[4])};
    if (r.width <= 0 || r.height <= 0) {
        fprintf(stderr, "key_to_screen: the rectangle is empty\n");
        return 2;
    }
    r.x = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(r.x)) {
        fprintf(stderr, "key_to_screen: cannot open the display\n");
        return 2;
    }
    r.root = xcb_setup_roots_iterator(xcb_get_setup(r.x)).data->root;
    const size_t count = (size_t)r.width * (size_t)r.height;
    uint32_t *before = read_region(&r);
    if (!before) {
        fprintf(stderr, "key_to_screen: cannot read the screen at %d,%d %dx%d\n", r.left, r.top,
                r.width, r.height);
        return 2;
    }

    pid_t sender;
    const double start = seconds();
    if (posix_spawnp(&sender, argv[5], NULL, NULL, argv + 5, environ) != 0) {
        fprintf(stderr, "key_to_screen: cannot start %s\n", argv[5]);
        return 2;
    }
    /* Every different picture the rectangle showed, in order, with when it was first seen. */
    Frame frames[MostFrames];
    int shown = 0;
    const uint32_t *latest = before;
    double changed = start;
    int sent = 0, status = 0;
    for (;;) {
        uint32_t *now = read_region(&r);
        const double at = seconds();
        if (!now) {
            fprintf(stderr, "key_to_screen: cannot read the screen\n");
            return 2;
        }
        if (memcmp(now, latest, count * 4) != 0) {
            if (shown == MostFrames) {
                fprintf(stderr, "key_to_screen: the screen kept changing\n");
                return 1;
            }
            frames[shown++] = (Frame){at, now};
            latest = now;
            changed = at;
        } else {
            free(now);
        }
        if (!sent && waitpid(sender, &status, WNOHANG) == sender)
            sent = 1;
        if (sent && shown > 0 && at - changed >= SettledSeconds)
            break;
        if (shown == 0 && at - start >= GiveUpSeconds)
            break;
    }
    if (!sent)
        waitpid(sender, &status, 0);
    xcb_disconnect(r.x);

    /* The lasting change: where the last picture differs from the first. */
    int lasting = 0, minX = r.width, minY = r.height, maxX = -1, maxY = -1;
    for (size_t i = 0; shown > 0 && i < count; ++i) {
        if (differ(latest[i], before[i])) {
            const int px = (int)(i % (size_t)r.width), py = (int)(i / (size_t)r.width);
            lasting = 1;
            minX = px < minX ? px : minX;
            maxX = px > maxX ? px : maxX;
            minY = py < minY ? py : minY;
            maxY = py > maxY ? py : maxY;
        }
    }
    if (!lasting) {
        fprintf(stderr, "key_to_screen: nothing changed for good at %d,%d %dx%d within %d s\n",
                r.left, r.top, r.width, r.height, GiveUpSeconds);
        return 1;
    }
    /* The first picture that showed any part of it. */
    int first = shown - 1;
    for (int f = 0; f < first; ++f) {
        for (size_t i = 0; i < count && first != f; ++i) {
            if (differ(latest[i], before[i]) && differ(frames[f].pixels[i], before[i]))
                first = f;
        }
    }
    const double seen = frames[first].at;
    printf("%.1f %d %d %d %d\n", (seen - start) * 1000.0, r.left + minX, r.top + minY,
           maxX - minX + 1, maxY - minY + 1);
    for (int f = 0; f < shown; ++f)
        free(frames[f].pixels);
    free(before);
    return 0;
}
