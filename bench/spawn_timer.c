/* Starts two commands alternately, RUNS times each, and prints for each the
 * median wall time from spawn to exit and the peak resident set size.
 * Usage: spawn_timer RUNS -- command A args -- command B args */
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

static double now_us(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e6 + (double)t.tv_nsec / 1e3;
}

static int by_value(const void* left, const void* right) {
  const double a = *(const double*)left;
  const double b = *(const double*)right;
  return (a > b) - (a < b);
}

/* One run with stdout to /dev/null: wall time in microseconds, peak RSS in KiB. */
static double run_once(char** argv, long* max_rss_kib) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  const double start = now_us();
  if (posix_spawn(&pid, argv[0], &actions, NULL, argv, environ) != 0) {
    perror(argv[0]);
    exit(1);
  }
  int status;
  struct rusage usage;
  wait4(pid, &status, 0, &usage);
  const double elapsed = now_us() - start;
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "%s failed\n", argv[0]);
    exit(1);
  }
  if (usage.ru_maxrss > *max_rss_kib) {
    *max_rss_kib = usage.ru_maxrss;
  }
  return elapsed;
}

int main(int argc, char** argv) {
  if (argc < 5 || strcmp(argv[2], "--") != 0) {
    fprintf(stderr, "usage: spawn_timer RUNS -- A [args] -- B [args]\n");
    return 2;
  }
  const int runs = atoi(argv[1]);
  char** commands[2] = {argv + 3, NULL};
  for (int i = 3; i < argc; ++i) {
    if (strcmp(argv[i], "--") == 0) {
      argv[i] = NULL;
      commands[1] = argv + i + 1;
    }
  }
  if (commands[1] == NULL || runs < 1) {
    fprintf(stderr, "usage: spawn_timer RUNS -- A [args] -- B [args]\n");
    return 2;
  }
  double* times[2] = {malloc(sizeof(double) * (size_t)runs), malloc(sizeof(double) * (size_t)runs)};
  long rss[2] = {0, 0};
  for (int warm = 0; warm < 20; ++warm) {
    run_once(commands[warm % 2], &rss[warm % 2]);
  }
  for (int i = 0; i < runs; ++i) {
    for (int c = 0; c < 2; ++c) {
      times[c][i] = run_once(commands[c], &rss[c]);
    }
  }
  for (int c = 0; c < 2; ++c) {
    qsort(times[c], (size_t)runs, sizeof(double), by_value);
    printf("%s\t%.1f\t%ld\n", commands[c][0], times[c][runs / 2], rss[c]);
  }
  free(times[0]);
  free(times[1]);
  return 0;
}
