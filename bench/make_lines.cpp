// Writes N lines of four typical coefficients (integers, decimals, exponent
// forms, negative zero) for the stream benchmark: make_lines N > file.
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
  std::mt19937_64 random(20261222);
  std::uniform_int_distribution<int> small(-20, 20);
  std::uniform_real_distribution<double> real(-100, 100);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (long line = 0; line < count; ++line) {
    for (int i = 0; i < 4; ++i) {
      const char* gap = i == 3 ? "\n" : " ";
      switch (random() % 4) {
        case 0:
          std::printf("%d%s", small(random) + (i == 0 && small(random) == 0 ? 1 : 0), gap);
          break;
        case 1:
          std::printf("%.3f%s", real(random), gap);
          break;
        case 2:
          std::printf("%.6ge%d%s", real(random), exponent(random), gap);
          break;
        default:
          std::printf("%.17g%s", real(random), gap);
          break;
      }
    }
  }
  return 0;
}
