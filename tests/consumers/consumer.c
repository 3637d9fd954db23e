/* A C99 program that uses the installed library as any other would.
 *   consumer roots            one line of four coefficients in, the six
 *                             parts of cubic_roots out in %a (also checked
 *                             against cubic_roots_n of all lines)
 *   consumer report N EXACT   cubic_report of each line, concatenated
 * Lines hold four texts separated by single spaces. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <cubic/cubic.h>

#define MAX_LINES 20000

static char lines[MAX_LINES][256];
static double p[MAX_LINES * 4];
static double batch[MAX_LINES * 6];

/* Splits a line at its spaces into four texts, in place. */
static int split(char* line, const char* texts[4]) {
  int count = 0;
  char* field = strtok(line, " \n");
  while (field != NULL && count < 4) {
    texts[count++] = field;
    field = strtok(NULL, " \n");
  }
  return count == 4;
}

static int roots(size_t n) {
  size_t i;
  int j;
  for (i = 0; i < n; ++i) {
    const char* texts[4];
    if (!split(lines[i], texts)) {
      return 2;
    }
    for (j = 0; j < 4; ++j) {
      p[4 * i + (size_t)j] = strtod(texts[j], NULL);
    }
  }
  if (cubic_roots_n(n, p, batch) != CUBIC_OK) {
    return 1;
  }
  for (i = 0; i < n; ++i) {
    double one[6];
    if (cubic_roots(&p[4 * i], one) != CUBIC_OK || memcmp(one, &batch[6 * i], sizeof one) != 0) {
      fprintf(stderr, "cubic_roots and cubic_roots_n differ on line %lu\n", (unsigned long)i + 1);
      return 1;
    }
    printf("%a %a %a %a %a %a\n", one[0], one[1], one[2], one[3], one[4], one[5]);
  }
  return 0;
}

static int reports(size_t n, int digits, int exact) {
  const struct cubic_options options = {digits, exact};
  size_t i;
  char text[4096];
  for (i = 0; i < n; ++i) {
    const char* texts[4];
    size_t length = 0;
    cubic_status status;
    if (!split(lines[i], texts)) {
      return 2;
    }
    status = cubic_report(texts, &options, text, sizeof text, &length);
    if (length >= sizeof text) {
      return 1;
    }
    /* A refused line has the program's message instead, on no report. */
    if (status == CUBIC_OK || status == CUBIC_EVERY_NUMBER_IS_A_ROOT) {
      fwrite(text, 1, length, stdout);
    }
  }
  return 0;
}

int main(int argc, char** argv) {
  size_t n = 0;
  while (n < MAX_LINES && fgets(lines[n], sizeof lines[n], stdin) != NULL) {
    ++n;
  }
  if (argc == 2 && strcmp(argv[1], "roots") == 0) {
    return roots(n);
  }
  if (argc == 4 && strcmp(argv[1], "report") == 0) {
    return reports(n, atoi(argv[2]), atoi(argv[3]));
  }
  fprintf(stderr, "usage: consumer roots | consumer report DIGITS EXACT\n");
  return 2;
}
