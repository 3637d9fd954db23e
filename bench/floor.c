/* The least any program doing cubic's system work must pay: set the locale,
 * convert four arguments through wide strings, print four lines. */
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

enum { kMaxArgument = 4096 };

static double read_argument(const char* argument) {
  static wchar_t wide[kMaxArgument];
  if (mbstowcs(wide, argument, kMaxArgument) == (size_t)-1) {
    return 0;
  }
  wide[kMaxArgument - 1] = L'\0';
  return wcstod(wide, NULL);
}

int main(int argc, char** argv) {
  setlocale(LC_ALL, "");
  double c[4] = {0, 0, 0, 0};
  for (int i = 1; i < argc && i <= 4; ++i) {
    c[i - 1] = read_argument(argv[i]);
  }
  printf("%gx^3+%gx^2+%gx+%g=0\n", c[0], c[1], c[2], c[3]);
  printf("x0=(%g,%g)\n", c[0], c[1]);
  printf("x1=(%g,%g)\n", c[2], c[3]);
  printf("x2=(%g,%g)\n", c[1], c[0]);
  return 0;
}
