/* Times a key from its sending to the screen's change, as the X server holds the screen:
 *     key_to_screen <x> <y> <program> [arguments...]
 * reads the root window's pixel at x,y, starts the program (xdotool sending the key),
 * and reads the pixel again until it differs; prints the milliseconds from the start of
 * the program to the first read that saw the change. Gives up after 5 s. */
#define _GNU_SOURCE
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <xcb/xcb.h>

extern char **environ;

enum { GiveUpSeconds = 5 };

static double seconds(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

/* The pixel's bytes as the server gives them; -1 when it could not be read. */
static long pixel(xcb_connection_t *x, xcb_window_t root, int px, int py)
{
    xcb_get_image_reply_t *image = xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, root, (int16_t)px, (int16_t)py, 1, 1, ~0u), NULL);
    if (!image)
        return -1;
    long value = 0;
    const uint8_t *data = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    for (int i = 0; i < length && i < 4; ++i)
        value |= (long)data[i] << (8 * i);
    free(image);
    return value;
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: key_to_screen <x> <y> <program> [arguments...]\n");
        return 2;
    }
    const int px = atoi(argv[1]);
    const int py = atoi(argv[2]);
    xcb_connection_t *x = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(x)) {
        fprintf(stderr, "key_to_screen: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const long before = pixel(x, root, px, py);

    pid_t sender;
    const double start = seconds();
    if (posix_spawnp(&sender, argv[3], NULL, NULL, argv + 3, environ) != 0) {
        fprintf(stderr, "key_to_screen: cannot start %s\n", argv[3]);
        return 2;
    }
    double seen = -1;
    while (seconds() - start < GiveUpSeconds) {
        if (pixel(x, root, px, py) != before) {
            seen = seconds();
            break;
        }
    }
    int status;
    waitpid(sender, &status, 0);
    xcb_disconnect(x);
    if (seen < 0) {
        fprintf(stderr, "key_to_screen: the pixel at %d,%d did not change within %d s\n", px, py, GiveUpSeconds);
        return 1;
    }
    printf("%.1f\n", (seen - start) * 1000.0);
    return 0;
}
