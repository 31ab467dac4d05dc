// SPDX-License-Identifier: MIT
/* Preloaded into a program on X11: at its first painted frame it writes the
 * CLOCK_MONOTONIC time in nanoseconds to the file descriptor named by
 * FIRST_FRAME_FD and ends the process at once.
 *   - A Qt program paints each frame into an image and sends it whole: its
 *     first frame is the first picture it sends to the X server.
 *   - An Xt program (xcalc) draws each window when the X server exposes it:
 *     its first frame is sent once it has handled the first exposure and
 *     every event that came with it. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static void report_and_exit(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* fd_text = getenv("FIRST_FRAME_FD");
    char line[64];
    int length = snprintf(line, sizeof line, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    if (fd_text != NULL && write(atoi(fd_text), line, (size_t)length) != length) _exit(3);
    _exit(0);
}

/* The results of these calls are never looked at by the program before we end it. */
typedef struct { unsigned int sequence; } cookie;

cookie xcb_shm_put_image(void) { report_and_exit(); return (cookie){0}; }
cookie xcb_shm_put_image_checked(void) { report_and_exit(); return (cookie){0}; }
cookie xcb_put_image(void) { report_and_exit(); return (cookie){0}; }
cookie xcb_put_image_checked(void) { report_and_exit(); return (cookie){0}; }

/* Xt's own event loop calls this for every event. The program and Xlib are
 * looked up when first needed: a Qt program never calls it. */
char XtDispatchEvent(XEvent* event) {
    static char (*dispatch)(XEvent*);
    static int (*events_queued)(Display*, int);
    static int exposed;
    if (dispatch == NULL) {
        dispatch = (char (*)(XEvent*))dlsym(RTLD_NEXT, "XtDispatchEvent");
        events_queued = (int (*)(Display*, int))dlsym(RTLD_DEFAULT, "XEventsQueued");
        if (dispatch == NULL || events_queued == NULL) _exit(4);
    }
    Display* display = event->xany.display;
    if (event->type == Expose) exposed = 1;
    const char handled = dispatch(event);
    /* Sends what was drawn; nothing queued means nothing is left to draw. */
    if (exposed && events_queued(display, QueuedAfterFlush) == 0) report_and_exit();
    return handled;
}
