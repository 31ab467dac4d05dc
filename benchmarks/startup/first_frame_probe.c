// SPDX-License-Identifier: MIT
/* Preloaded into a Qt program on X11: at the first picture the program sends
 * to the X server (its first painted frame reaching the screen) it writes the
 * CLOCK_MONOTONIC time in nanoseconds to the file descriptor named by
 * FIRST_FRAME_FD and ends the process at once. */
#define _GNU_SOURCE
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
