/* The roots of a*x^3 + b*x^2 + c*x + d = 0, as a C library.
 *
 * Every function returns a cubic_status, writes only through its own
 * arguments, never prints, never reads the locale or other global state, and
 * may be called from many threads at once. No C++ exception leaves the
 * library. Coefficients come highest degree first: p = {a, b, c, d}.
 *
 * Roots are written as six doubles, re and im of x0, x1 and x2, in the
 * order the program's report prints them. */
#ifndef CUBIC_CUBIC_H
#define CUBIC_CUBIC_H

#include <stddef.h>

#include "cubic/version.h" /* CUBIC_VERSION_MAJOR, _MINOR, _PATCH, CUBIC_VERSION_STRING */

#ifdef __cplusplus
extern "C" {
#endif

typedef enum cubic_status {
  CUBIC_OK = 0,
  /* All four coefficients are zero: every number is a root. A report still
   * holds the equation line. */
  CUBIC_EVERY_NUMBER_IS_A_ROOT = 1,
  /* A null pointer, digits outside 1 to 17, or n too large for n * 6
   * doubles in a size_t. */
  CUBIC_BAD_ARGUMENT = 2,
  /* Coefficient a, b, c or d is not a number as a whole text. */
  CUBIC_NOT_A_NUMBER_A = 3,
  CUBIC_NOT_A_NUMBER_B = 4,
  CUBIC_NOT_A_NUMBER_C = 5,
  CUBIC_NOT_A_NUMBER_D = 6,
  /* Exact roots of doubles: a coefficient is infinite or NaN. */
  CUBIC_NOT_FINITE = 7,
  /* Exact mode's caps on a decimal text: more than 1000 significant digits,
   * or a decimal exponent (of d.ddd e E) beyond -400 to 400. */
  CUBIC_TOO_MANY_DIGITS = 8,
  CUBIC_EXPONENT_TOO_LARGE = 9,
  CUBIC_NO_MEMORY = 10
} cubic_status;

/* The report's settings; a null pointer means the defaults {6, 0}. */
struct cubic_options {
  int digits; /* significant digits, 1 to 17 */
  int exact;  /* nonzero: the certified roots of the texts as typed */
};

/* The formula's roots, bit for bit those of the program's default report,
 * range repair included; a = 0 or a coefficient that is not finite gives the
 * NaNs and infinities that the report prints. Never fails but for a null
 * pointer.
 *
 *   double p[4] = {1, -6, 11, -6}, r[6];
 *   cubic_roots(p, r);   r: 3, 0, 1, 0, 1.9999999999999998, 0 */
cubic_status cubic_roots(const double p[4], double roots[6]);

/* cubic_roots of n equations: p holds n * 4 coefficients, roots n * 6
 * doubles. Null pointers are allowed where n is 0.
 *
 *   double p[8] = {1, -6, 11, -6, 1, 0, 0, -8}, r[12];
 *   cubic_roots_n(2, p, r); */
cubic_status cubic_roots_n(size_t n, const double* p, double* roots);

/* The true roots of the doubles taken as exact rationals, each part the
 * double nearest to it (ties to even). *degree is the polynomial's degree,
 * 3 to 0, and that many roots come first, real ones ascending, then a complex
 * pair with the positive imaginary part first; the rest are NaN. A real
 * root's imaginary part is +0. A part beyond the double range is an infinity
 * of its sign (no finite root is ever rounded to one). All four zero: degree
 * -1, every root NaN, CUBIC_EVERY_NUMBER_IS_A_ROOT.
 *
 *   double p[4] = {1, 0, -2, 0}, r[6];
 *   int degree;
 *   cubic_exact_roots(p, r, &degree);   degree 3; r: -1.4142135623730951, 0,
 *                                       0, 0, 1.4142135623730951, 0 */
cubic_status cubic_exact_roots(const double p[4], double roots[6], int* degree);

/* cubic_exact_roots of the decimals that four texts hold as typed, read by
 * the program's grammar with '.' as the separator, each a whole number
 * ("0.1" is one tenth; "1e400" is beyond doubles but within the caps).
 *
 *   const char* t[4] = {"1", "0", "-0.01", "0"};
 *   cubic_exact_roots_text(t, r, &degree);   degree 3; r: -0.1, 0, 0, 0,
 *                                            0.1, 0 */
cubic_status cubic_exact_roots_text(const char* const texts[4], double roots[6], int* degree);

/* The program's report of the texts, byte for byte what
 * LC_ALL=C cubic --strict [--exact] [--digits N] a b c d prints on standard
 * output. Like snprintf, *length (if length is not null) is the report's
 * length without the terminating NUL, and buffer gets as much of it as fits
 * in size - 1 bytes and a NUL (nothing where size is 0; buffer may then be
 * null). A text that is not a number, or beyond exact mode's caps, gives
 * no report: the buffer gets the program's message for it instead, without
 * its "cubic: " prefix ("not a number: '2x' (coefficient b)").
 *
 *   char text[256];
 *   const char* t[4] = {"1", "-6", "11", "-6"};
 *   cubic_report(t, NULL, text, sizeof text, NULL);
 *     text: "1x^3+-6x^2+11x+-6=0\nx0=(3,0)\nx1=(1,0)\nx2=(2,0)\n" */
cubic_status cubic_report(const char* const texts[4], const struct cubic_options* options,
                          char* buffer, size_t size, size_t* length);

/* A sentence for a status, in English, never null: "not a number
 * (coefficient b)". An unknown status gives "unknown status". */
const char* cubic_status_text(int status);

/* The library's version, "1.0.0": CUBIC_VERSION_STRING of the build. */
const char* cubic_version(void);

#ifdef __cplusplus
}
#endif

#endif /* CUBIC_CUBIC_H */
