/* The C library from C: every status with a call that gives it, and the
 * header's examples. Plain C99, so that it runs as a consumer does, under
 * Wine too. Exits 1 if any check fails. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "cubic/cubic.h"

/* Only check() changes the two counters. main prints both, but the exit status depends on failures
   alone. */
static int failures = 0;
static int checks = 0;

/* Prints only on failure and does not stop the run, so one run shows every failed check. */
static void check(int ok, const char* what) {
  ++checks;
  if (!ok) {
    ++failures;
    printf("failed: %s\n", what);
  }
}

/* Coefficients from x^3 down to the constant: (x - 1)(x - 2)(x - 3), with roots 1, 2 and 3. */
static const double kCubic[4] = {1, -6, 11, -6};
static const char* const kTexts[4] = {"1", "-6", "11", "-6"};
/* The array itself is valid and one entry is null, so each text pointer has to be checked too. */
static const char* const kNullText[4] = {"1", NULL, "11", "-6"};
static const char* const kZeros[4] = {"0", "0", "0", "0"};
static const char* const kBadB[4] = {"1", "2x", "3", "4"};
/* Both a and b are bad here, and nan_a expects the status of a: the first bad coefficient is the
   one reported. */
static const char* const kBadA[4] = {"", "2x", "3", "4"};
static const char* const kBadC[4] = {"1", "2", "3 ", "4"};
static const char* const kBadD[4] = {"1", "2", "3", "\xC3\xA9"};
static const char* const kComma[4] = {"1", "0", "0", "1,5"};
static const char* const kExponent[4] = {"1e401", "0", "0", "1"};
/* Gets the same status as 1e401, so the limit holds for exponents of either sign. */
static const char* const kFarExponent[4] = {"1", "0", "0", "1e-401"};
/* Empty until main fills it with 1,001 digits, which has to happen before the cases run. */
static char many_digits[1100];
static const char* kManyDigits[4] = {"1", "0", "0", many_digits};
/* The first member is the number of digits, the second turns exact mode on. 0 and 18 lie just
   outside the range 1 to 17. */
static const struct cubic_options kDigits0 = {0, 0};
static const struct cubic_options kDigits18 = {18, 1};
static const struct cubic_options kExact = {6, 1};

/* Three pairs of real and imaginary part, so the real parts are at 0, 2 and 4. The cases and
   checks share these outputs, and each must be tested before the next call overwrites it. */
static double roots[6];
static int degree;
static char text[256];
static size_t length;

static const double kInfinite[4] = {1, 0, 0, INFINITY};
static const double kZero[4] = {0, 0, 0, 0};

/* Each status, and a call that returns it; CUBIC_NO_MEMORY is in
 * library_test.cpp, whose allocations can be made to fail. */
struct status_case {
  /* The call as failure messages show it, shortened in places; it is not executed. */
  const char* call;
  cubic_status expected;
  /* A wrapper without parameters, so that one table can hold calls to functions with different
     signatures. */
  cubic_status (*run)(void);
};

static cubic_status ok_roots(void) { return cubic_roots(kCubic, roots); }
/* Null pointers are allowed when there are no equations; bad_n_null shows that one equation is
   enough to have them refused. */
static cubic_status ok_roots_n0(void) { return cubic_roots_n(0, NULL, NULL); }
static cubic_status ok_report(void) { return cubic_report(kTexts, NULL, text, sizeof text, NULL); }
static cubic_status ok_exact(void) { return cubic_exact_roots(kCubic, roots, &degree); }
static cubic_status every_exact(void) { return cubic_exact_roots(kZero, roots, &degree); }
static cubic_status every_report(void) {
  return cubic_report(kZeros, &kExact, text, sizeof text, &length);
}
static cubic_status bad_roots(void) { return cubic_roots(NULL, roots); }
static cubic_status bad_roots_out(void) { return cubic_roots(kCubic, NULL); }
/* Six doubles for each of this many equations is still a valid count, but its size in bytes
   overflows size_t. The call must refuse before it reads on, as kCubic holds a single equation. */
static cubic_status bad_n(void) { return cubic_roots_n(SIZE_MAX / 6, kCubic, roots); }
static cubic_status bad_n_null(void) { return cubic_roots_n(1, NULL, roots); }
static cubic_status bad_degree(void) { return cubic_exact_roots(kCubic, roots, NULL); }
static cubic_status bad_text(void) { return cubic_exact_roots_text(kNullText, roots, &degree); }
static cubic_status bad_texts(void) { return cubic_exact_roots_text(NULL, roots, &degree); }
static cubic_status bad_digits0(void) {
  return cubic_report(kTexts, &kDigits0, text, sizeof text, NULL);
}
static cubic_status bad_digits18(void) {
  return cubic_report(kTexts, &kDigits18, text, sizeof text, NULL);
}
/* A null buffer is refused because its size is 1; with size 0 the same call only measures, as
   check_examples shows. */
static cubic_status bad_buffer(void) { return cubic_report(kTexts, NULL, NULL, 1, NULL); }
static cubic_status nan_a(void) { return cubic_report(kBadA, NULL, text, sizeof text, NULL); }
static cubic_status nan_b(void) { return cubic_exact_roots_text(kBadB, roots, &degree); }
static cubic_status nan_c(void) { return cubic_report(kBadC, NULL, text, sizeof text, NULL); }
static cubic_status nan_d(void) { return cubic_report(kBadD, NULL, text, sizeof text, NULL); }
static cubic_status nan_comma(void) { return cubic_exact_roots_text(kComma, roots, &degree); }
static cubic_status not_finite(void) { return cubic_exact_roots(kInfinite, roots, &degree); }
static cubic_status digits(void) {
  /* C, unlike C++, does not convert const char** to const char* const* implicitly, hence the cast. */
  return cubic_exact_roots_text((const char* const*)kManyDigits, roots, &degree);
}
static cubic_status exponent(void) { return cubic_exact_roots_text(kExponent, roots, &degree); }
static cubic_status far_exponent(void) {
  return cubic_report(kFarExponent, &kExact, text, sizeof text, NULL);
}

/* A new status needs a wrapper and a row here; check_statuses takes the number of rows from the
   array's size. */
static const struct status_case kCases[] = {
    {"cubic_roots({1, -6, 11, -6}, r)", CUBIC_OK, ok_roots},
    {"cubic_roots_n(0, NULL, NULL)", CUBIC_OK, ok_roots_n0},
    {"cubic_report({\"1\", \"-6\", \"11\", \"-6\"}, NULL, ...)", CUBIC_OK, ok_report},
    {"cubic_exact_roots({1, -6, 11, -6}, r, &degree)", CUBIC_OK, ok_exact},
    {"cubic_exact_roots({0, 0, 0, 0}, r, &degree)", CUBIC_EVERY_NUMBER_IS_A_ROOT, every_exact},
    {"cubic_report({\"0\" x4}, exact)", CUBIC_EVERY_NUMBER_IS_A_ROOT, every_report},
    {"cubic_roots(NULL, r)", CUBIC_BAD_ARGUMENT, bad_roots},
    {"cubic_roots(p, NULL)", CUBIC_BAD_ARGUMENT, bad_roots_out},
    {"cubic_roots_n(SIZE_MAX / 6, p, r)", CUBIC_BAD_ARGUMENT, bad_n},
    {"cubic_roots_n(1, NULL, r)", CUBIC_BAD_ARGUMENT, bad_n_null},
    {"cubic_exact_roots(p, r, NULL)", CUBIC_BAD_ARGUMENT, bad_degree},
    {"cubic_exact_roots_text({\"1\", NULL, ...}, r, &degree)", CUBIC_BAD_ARGUMENT, bad_text},
    {"cubic_exact_roots_text(NULL, r, &degree)", CUBIC_BAD_ARGUMENT, bad_texts},
    {"cubic_report(t, {0, 0}, ...)", CUBIC_BAD_ARGUMENT, bad_digits0},
    {"cubic_report(t, {18, 1}, ...)", CUBIC_BAD_ARGUMENT, bad_digits18},
    {"cubic_report(t, NULL, NULL, 1, NULL)", CUBIC_BAD_ARGUMENT, bad_buffer},
    {"cubic_report({\"\", \"2x\", ...})", CUBIC_NOT_A_NUMBER_A, nan_a},
    {"cubic_exact_roots_text({\"1\", \"2x\", ...})", CUBIC_NOT_A_NUMBER_B, nan_b},
    {"cubic_report({\"1\", \"2\", \"3 \", \"4\"})", CUBIC_NOT_A_NUMBER_C, nan_c},
    {"cubic_report({..., \"\\xC3\\xA9\"})", CUBIC_NOT_A_NUMBER_D, nan_d},
    {"cubic_exact_roots_text({..., \"1,5\"})", CUBIC_NOT_A_NUMBER_D, nan_comma},
    {"cubic_exact_roots({1, 0, 0, INFINITY})", CUBIC_NOT_FINITE, not_finite},
    {"cubic_exact_roots_text({..., 1001 digits})", CUBIC_TOO_MANY_DIGITS, digits},
    {"cubic_exact_roots_text({\"1e401\", ...})", CUBIC_EXPONENT_TOO_LARGE, exponent},
    {"cubic_report({..., \"1e-401\"}, exact)", CUBIC_EXPONENT_TOO_LARGE, far_exponent},
};

static void check_statuses(void) {
  size_t i;
  char what[160];
  for (i = 0; i < sizeof kCases / sizeof kCases[0]; ++i) {
    const cubic_status status = kCases[i].run();
    /* Built before the result is known, because check() prints it only on failure. */
    snprintf(what, sizeof what, "%s gives %d, not %d", kCases[i].call, (int)status,
             (int)kCases[i].expected);
    check(status == kCases[i].expected, what);
  }
  /* Every status has its own sentence; the rest share one. */
  check(strcmp(cubic_status_text(CUBIC_NOT_A_NUMBER_B), "not a number (coefficient b)") == 0,
        "the sentence of CUBIC_NOT_A_NUMBER_B");
  check(strcmp(cubic_status_text(-1), "unknown status") == 0, "status -1");
  /* Holds only while CUBIC_NO_MEMORY is the highest status; one added after it has to move this
     check. */
  check(strcmp(cubic_status_text(CUBIC_NO_MEMORY + 1), "unknown status") == 0, "status 11");
}

/* Failures write defined values: the program's message instead of a
 * report, no roots. */
static void check_failures(void) {
  /* The old values here and below are planted, so that a call which fails without writing its
     outputs is caught. */
  length = 99;
  strcpy(text, "old");
  /* 15 is the length of the message's fixed start, up to and including the opening quote. The
     length must be the message's, as it would be a report's. */
  check(cubic_report(kBadB, NULL, text, sizeof text, &length) == CUBIC_NOT_A_NUMBER_B &&
            strncmp(text, "not a number: '", 15) == 0 && strstr(text, "(coefficient b)") != NULL &&
            length == strlen(text),
        "a rejected text writes the program's message");
  degree = 5;
  check(cubic_exact_roots_text(kBadB, roots, &degree) == CUBIC_NOT_A_NUMBER_B && degree == 0 &&
            isnan(roots[0]) && isnan(roots[5]),
        "a rejected text writes no roots");
  /* Degree -1 sets this case apart from a refused input, which gives 0. */
  check(cubic_exact_roots(kZero, roots, &degree) == CUBIC_EVERY_NUMBER_IS_A_ROOT && degree == -1 &&
            isnan(roots[0]),
        "all zeros: degree -1, NaN roots");
  check(cubic_report(kZeros, &kExact, text, sizeof text, &length) == CUBIC_EVERY_NUMBER_IS_A_ROOT &&
            strcmp(text, "0x^3+0x^2+0x+0=0\n") == 0,
        "all zeros, exact: the equation line alone");
}

/* The header's examples, and snprintf's contract. */
static void check_examples(void) {
  static const char kReport[] = "1x^3+-6x^2+11x+-6=0\nx0=(3,0)\nx1=(1,0)\nx2=(2,0)\n";
  /* Two equations end to end, four coefficients each. The second is x^3 - 8, whose first root, 2,
     lands at many[6]. */
  const double pair[8] = {1, -6, 11, -6, 1, 0, 0, -8};
  const double twos[4] = {1, 0, -4, 0};
  const char* const tenths[4] = {"1", "0", "-0.01", "0"};
  double many[12];
  char small[8];
  cubic_roots(kCubic, roots);
  /* The formula's roots come in its own order, 3, 1, 2, and unrounded: the last is one step below
     2, which the report's 6 digits print as 2. */
  check(roots[0] == 3 && roots[2] == 1 && roots[4] == 1.9999999999999998 && roots[1] == 0,
        "cubic_roots");
  /* Compares with the roots of the cubic_roots call above, so no other call may write to them in
     between. memcmp also tells -0 from +0. */
  check(cubic_roots_n(2, pair, many) == CUBIC_OK && memcmp(many, roots, sizeof roots) == 0 &&
            many[6] == 2,
        "cubic_roots_n");
  /* Exact roots come in ascending order. signbit is needed because -0 == 0 is true in C. */
  check(cubic_exact_roots(twos, roots, &degree) == CUBIC_OK && degree == 3 && roots[0] == -2 &&
            roots[2] == 0 && roots[4] == 2 && roots[1] == 0 && !signbit(roots[1]),
        "cubic_exact_roots of x^3 - 4x");
  /* As text, -0.01 is the exact decimal, so the roots are exactly -0.1, 0 and 0.1, each given as
     its nearest double. */
  check(cubic_exact_roots_text(tenths, roots, &degree) == CUBIC_OK && degree == 3 &&
            roots[0] == -0.1 && roots[4] == 0.1,
        "cubic_exact_roots_text of x^3 - 0.01x");
  check(cubic_report(kTexts, NULL, text, sizeof text, &length) == CUBIC_OK &&
            length == strlen(kReport) && strcmp(text, kReport) == 0,
        "cubic_report");
  /* Eight bytes hold seven characters and the terminator, while length still gives the whole
     report's size, so a caller can tell that it was cut. */
  check(cubic_report(kTexts, NULL, small, sizeof small, &length) == CUBIC_OK &&
            length == strlen(kReport) && strcmp(small, "1x^3+-6") == 0,
        "cubic_report cuts at the buffer's size");
  check(cubic_report(kTexts, NULL, NULL, 0, &length) == CUBIC_OK && length == strlen(kReport),
        "cubic_report measures");
  /* Compares the linked library's version with that of the header compiled in here. */
  check(strcmp(cubic_version(), CUBIC_VERSION_STRING) == 0, "cubic_version");
}

int main(void) {
  /* Must come before check_statuses, whose too-many-digits case reads this text. */
  memset(many_digits, '1', 1001);
  many_digits[1001] = '\0';
  check_statuses();
  check_failures();
  check_examples();
  printf("%d checks, %d failed\n", checks, failures);
  return failures == 0 ? 0 : 1;
}
