// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program and writes what it cost once it has ended: its peak resident set and the CPU
// time of all its threads, in microseconds (the kernel's own count, finer than the hundredths
// of a second that /usr/bin/time prints).
//
//   run_measured OUTFILE PROGRAM [ARGUMENTS...]
//
// OUTFILE gets the lines "peak_rss_kib=N" and "cpu_us=N". The exit status is the program's.

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: run_measured OUTFILE PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("run_measured: fork");
        return 2;
    }
    if (child == 0) {
        execv(argv[2], argv + 2);
        std::perror("run_measured: exec");
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0) {
        std::perror("run_measured: wait");
        return 2;
    }
    const long long cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL +
                          usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    FILE* out = std::fopen(argv[1], "w");
    if (!out || std::fprintf(out, "peak_rss_kib=%ld\ncpu_us=%lld\n", usage.ru_maxrss, cpu) < 0 ||
        std::fclose(out) != 0) {
        std::perror("run_measured: writing the figures");
        return 2;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
