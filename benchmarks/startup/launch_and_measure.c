// SPDX-License-Identifier: MIT
/* Starts a program with the first-frame probe preloaded and prints the time
 * from the start (just before exec) to its first frame in milliseconds, and
 * its peak resident memory up to then in KiB:
 *     launch_and_measure PROBE.so PROGRAM [ARGUMENTS...]  ->  "12.345 45678" */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s PROBE.so PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    int channel[2];
    if (pipe(channel) != 0) return 1;
    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        char fd_text[16];
        snprintf(fd_text, sizeof fd_text, "%d", channel[1]);
        setenv("FIRST_FRAME_FD", fd_text, 1);
        setenv("LD_PRELOAD", argv[1], 1);
        execv(argv[2], argv + 2);
        _exit(127);
    }
    close(channel[1]);
    char line[64] = {0};
    const ssize_t length = read(channel[0], line, sizeof line - 1);
    int status = 0;
    struct rusage usage;
    if (wait4(child, &status, 0, &usage) < 0 || length <= 0) {
        fprintf(stderr, "%s painted no frame\n", argv[2]);
        return 1;
    }
    const long long frame = atoll(line);
    const long long begun = (long long)start.tv_sec * 1000000000LL + start.tv_nsec;
    printf("%.3f %ld\n", (double)(frame - begun) / 1e6, usage.ru_maxrss);
    return 0;
}
