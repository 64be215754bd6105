// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

/* Preloaded into a program under valgrind: ends the process the moment it asks the X
 * server to map its first top-level window of real size, so that the count covers exec
 * to that request and nothing after it. Qt maps windows with xcb_map_window. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>
#include <xcb/xcb.h>

enum { RealSize = 64 };

static int is_main_window(xcb_connection_t *c, xcb_window_t window)
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), NULL);
    xcb_get_geometry_reply_t *geometry
            = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), NULL);
    const int top_level = tree && tree->parent == tree->root;
    const int real_size = geometry && geometry->width >= RealSize && geometry->height >= RealSize;
    free(tree);
    free(geometry);
    return top_level && real_size;
}

typedef xcb_void_cookie_t (*map_function)(xcb_connection_t *, xcb_window_t);

static xcb_void_cookie_t map_or_end(const char *name, xcb_connection_t *c, xcb_window_t window)
{
    if (is_main_window(c, window))
        _exit(0);
    map_function real;
    *(void **)&real = dlsym(RTLD_NEXT, name); /* the POSIX way round ISO C's function pointers */
    return real(c, window);
}

xcb_void_cookie_t xcb_map_window(xcb_connection_t *c, xcb_window_t window)
{
    return map_or_end("xcb_map_window", c, window);
}

xcb_void_cookie_t xcb_map_window_checked(xcb_connection_t *c, xcb_window_t window)
{
    return map_or_end("xcb_map_window_checked", c, window);
}
