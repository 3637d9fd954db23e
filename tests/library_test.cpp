// The C library against the program: reports byte for byte, exact roots
// against exact mode's 17 digits where those decide the double, and the
// same bits from many threads as from one.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "cubic/cubic.hpp"
#include "process.hpp"
#include "support/bits.hpp"
#include "support/failing_new.hpp"

namespace cubic {
namespace {

using test::run_cubic;

// No memory is a status, with the outputs of a failure; the formula needs
// none at all.
TEST(Library, NoMemoryIsAStatus) {
  const std::string digits = "1." + std::string(300, '7');
  const char* const texts[4] = {"1", digits.c_str(), "11", "-6"};
  const cubic_options exact = {17, 1};
  char buffer[64] = "old";
  std::size_t length = 99;
  double r[6] = {};
  int degree = 5;
  const double p[4] = {1, -6, 11, -6};
  cubic_status report_status, exact_status, roots_status;
  {
    const test::FailingAllocations failing;
    report_status = cubic_report(texts, &exact, buffer, sizeof buffer, &length);
    exact_status = cubic_exact_roots_text(texts, r, &degree);
    roots_status = cubic_roots(p, r);
  }
  EXPECT_EQ(CUBIC_NO_MEMORY, report_status);
  EXPECT_EQ(0u, length);
  EXPECT_STREQ("", buffer);
  EXPECT_EQ(CUBIC_NO_MEMORY, exact_status);
  EXPECT_EQ(0, degree);
  EXPECT_EQ(CUBIC_OK, roots_status);
  EXPECT_TRUE(test::same_bits(3.0, r[0]));
}

// The program's report, run with LC_ALL=C as the library's contract says;
// for a refused text (status 2) its message, without "cubic: " and the line
// feed, which the library gives in place of a report.
std::string program_report(const std::vector<std::string>& options,
                           const std::vector<std::string>& texts) {
  std::vector<std::string> arguments = {"--strict"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.push_back("--");
  arguments.insert(arguments.end(), texts.begin(), texts.end());
  const test::RunResult run = run_cubic(arguments, {{"LC_ALL=C"}});
  const std::string prefix = "cubic: ";
  if (run.status == 2 && run.err.rfind(prefix, 0) == 0 && !run.err.empty()) {
    return run.err.substr(prefix.size(), run.err.size() - prefix.size() - 1);
  }
  return run.out;
}

std::string library_report(const std::vector<std::string>& texts, cubic_options options,
                           cubic_status* status = nullptr) {
  const char* const t[4] = {texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), texts[3].c_str()};
  char buffer[4096];
  std::size_t length = 0;
  const cubic_status got = cubic_report(t, &options, buffer, sizeof buffer, &length);
  if (status != nullptr) {
    *status = got;
  }
  return std::string(buffer, length);
}

const std::vector<std::vector<std::string>> kTexts = {
    {"1", "-6", "11", "-6"},
    {"1", "0", "0", "-1"},
    {"-0", "0", "1", "2"},
    {"0", "0", "0", "0"},
    {"1e308", "-1e-308", "5e-324", "1.7976931348623157e308"},
    {"  1", "+2.", ".5", "3E-2"},
    {"1d3", "1D-3", "-.0", "7"},
    {"1", "0.1", "0.01", "0.001"},
    {"1e400", "1", "1", "1"},
    {"1", "2x", "3", "4"},
    {"1,5", "2", "3", "4"},
    {"1", "2", "3", "nan"},
    {"1", "2", "3", "inf"},
    {"0x10", "2", "3", "4"},
    {"1", "0", "-2", "0"},
    {"3", "-1e-12", "7e11", "-123456789012345678901234567890"},
};

TEST(Library, ReportsAreTheProgramsBytes) {
  const std::vector<std::vector<std::string>> settings = {
      {}, {"--digits", "17"}, {"--exact"}, {"--exact", "--digits", "17"}, {"--digits", "1"}};
  const cubic_options options[] = {{6, 0}, {17, 0}, {6, 1}, {17, 1}, {1, 0}};
  for (std::size_t s = 0; s < settings.size(); ++s) {
    for (const auto& texts : kTexts) {
      EXPECT_EQ(program_report(settings[s], texts), library_report(texts, options[s]))
          << testing::PrintToString(settings[s]) << testing::PrintToString(texts);
    }
  }
}

// The C++ face: its values and its error.
TEST(Library, CppFace) {
  const roots_t r = roots(1, -6, 11, -6);
  EXPECT_TRUE(test::same_bits(3.0, r[0].real()));
  EXPECT_EQ("1x^3+-6x^2+11x+-6=0\nx0=(3,0)\nx1=(1,0)\nx2=(2,0)\n", report("1", "-6", "11", "-6"));
  EXPECT_EQ("0x^3+0x^2+0x+0=0\n", report("0", "0", "0", "0", 6, true));
  EXPECT_EQ(0, exact_roots("0", "0", "0", "1").degree);
  try {
    report("1", "2x", "3", "4");
    ADD_FAILURE() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(CUBIC_NOT_A_NUMBER_B, e.status());
    EXPECT_STREQ("not a number: '2x' (coefficient b)", e.what());
  }
  EXPECT_THROW(exact_roots(0, 0, 0, 0), error);
  EXPECT_STREQ(CUBIC_VERSION_STRING, version());
}

// The parts "(re,im)" of exact mode's root lines.
std::vector<std::string> exact_parts(const std::string& report) {
  std::vector<std::string> parts;
  for (std::size_t at = report.find('('); at != std::string::npos; at = report.find('(', at)) {
    const std::size_t comma = report.find(',', at);
    const std::size_t close = report.find(')', comma);
    parts.push_back(report.substr(at + 1, comma - at - 1));
    parts.push_back(report.substr(comma + 1, close - comma - 1));
    at = close;
  }
  return parts;
}

// The double that a 17-digit text T decides: the true value lies within half
// a unit of T's last digit; where that interval holds no midpoint between
// two doubles, every value in it rounds to the double nearest T. Long
// double holds those midpoints exactly and T to 64 bits, far finer than the
// interval.
bool decides_double(const std::string& text, double& out) {
  const long double t = std::strtold(text.c_str(), nullptr);
  out = static_cast<double>(t);
  if (!std::isfinite(out) || out == 0) {
    return text == "0" || text == "-0";
  }
  const int exponent10 =
      static_cast<int>(std::floor(std::log10(std::fabs(static_cast<double>(t)))));
  const long double half_unit = 0.5L * std::pow(10.0L, exponent10 - 16) * 1.001L;
  const long double below = (static_cast<long double>(std::nextafter(out, -INFINITY)) + out) / 2;
  const long double above = (static_cast<long double>(std::nextafter(out, INFINITY)) + out) / 2;
  return t - half_unit > below && t + half_unit < above;
}

// Coefficients whose exact roots are easy to reason about and hard to get
// right: repeated, tiny, huge, irrational, a complex pair.
const std::vector<std::vector<std::string>> kExactTexts = {
    {"1", "-6", "11", "-6"},    {"1", "0", "-2", "0"},
    {"1", "0", "0", "-2"},      {"1", "-3", "3", "-1"},
    {"3", "1", "4", "1"},       {"1", "0", "1", "0"},
    {"0", "1", "0", "-3"},      {"0", "0", "2", "-1"},
    {"0", "0", "0", "5"},       {"1e-300", "1", "1", "1"},
    {"1", "1e300", "1", "1"},   {"7", "-0.1", "1e-5", "3e-9"},
    {"1", "2", "3", "4"},       {"-1", "0", "1e-200", "1e-310"},
    {"1", "0", "0", "-1e-320"},
};

TEST(Library, ExactRootsAreWhatSeventeenDigitsDecide) {
  int decided = 0;
  for (const auto& texts : kExactTexts) {
    const std::string report = program_report({"--exact", "--digits", "17"}, texts);
    const std::vector<std::string> parts = exact_parts(report);
    const char* const t[4] = {texts[0].c_str(), texts[1].c_str(), texts[2].c_str(),
                              texts[3].c_str()};
    double from_texts[6];
    int degree = -2;
    ASSERT_EQ(CUBIC_OK, cubic_exact_roots_text(t, from_texts, &degree));
    ASSERT_EQ(parts.size(), 2 * static_cast<std::size_t>(degree)) << report;
    // The doubles as exact rationals: where the texts are those doubles.
    double p[4], from_doubles[6];
    int doubles_degree = -2;
    for (int i = 0; i < 4; ++i) {
      p[i] = std::strtod(t[i], nullptr);
    }
    // Small integers are the same numbers as texts and as doubles.
    bool texts_are_doubles = true;
    for (const std::string& text : texts) {
      texts_are_doubles =
          texts_are_doubles && text.size() < 9 && text.find_first_of(".eE") == std::string::npos;
    }
    ASSERT_EQ(CUBIC_OK, cubic_exact_roots(p, from_doubles, &doubles_degree));
    for (std::size_t i = 0; i < parts.size(); ++i) {
      double expected = 0;
      if (decides_double(parts[i], expected)) {
        ++decided;
        EXPECT_TRUE(test::same_bits(expected, from_texts[i])) << report << " part " << i;
      }
      // Real roots' imaginary parts are +0.
      if (i % 2 == 1 && parts[i] == "0") {
        EXPECT_TRUE(test::same_bits(0.0, from_texts[i]));
      }
    }
    for (std::size_t i = parts.size(); i < 6; ++i) {
      EXPECT_TRUE(std::isnan(from_texts[i])) << report;
    }
    if (texts_are_doubles) {
      for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(test::same_bits(from_texts[i], from_doubles[i]));
      }
    }
  }
  EXPECT_GT(decided, 40);
}

// Beyond the double range: an infinity of the root's sign.
TEST(Library, ExactRootBeyondTheRangeIsInfinite) {
  const char* const t[4] = {"1e-300", "-1e300", "0", "0"};
  double r[6];
  int degree = 0;
  ASSERT_EQ(CUBIC_OK, cubic_exact_roots_text(t, r, &degree));
  ASSERT_EQ(3, degree);
  EXPECT_TRUE(test::same_bits(INFINITY, r[4])) << r[4];
}

// For the nearest-double roots: sqrt(2) rounds up, and its 17 digits
// 1.4142135623730950 read back round down.
TEST(Library, ExactRootsAreNearestNotReadBack) {
  const double p[4] = {1, 0, -2, 0};
  double r[6];
  int degree = 0;
  ASSERT_EQ(CUBIC_OK, cubic_exact_roots(p, r, &degree));
  EXPECT_TRUE(test::same_bits(-1.4142135623730951, r[0]));
  EXPECT_TRUE(test::same_bits(1.4142135623730951, r[4]));
}

// Seeded coefficients: random bits, and small integers that give repeated
// and rational roots.
std::vector<double> equations(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<double> p(4 * count);
  for (double& x : p) {
    const std::uint64_t bits = random();
    x = bits % 3 == 0 ? static_cast<double>(static_cast<int>(bits >> 8) % 21 - 10)
                      : test::from_bits(bits);
  }
  return p;
}

bool same_parts(const std::vector<double>& expected, const std::vector<double>& actual) {
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const bool both_nan = std::isnan(expected[i]) && std::isnan(actual[i]);
    if (!both_nan && test::bits_of(expected[i]) != test::bits_of(actual[i])) {
      return false;
    }
  }
  return true;
}

TEST(Library, ThreadsGiveTheBitsOfOne) {
  constexpr int kThreads = 8;
  constexpr std::size_t kEquations = 100000;
  constexpr std::size_t kReports = 2000;
  constexpr std::size_t kExact = 50;
  const std::vector<double> p = equations(kEquations, 20261225);
  std::vector<double> alone(6 * kEquations);
  ASSERT_EQ(CUBIC_OK, cubic_roots_n(kEquations, p.data(), alone.data()));
  std::vector<std::string> texts(4 * kReports);
  std::vector<std::string> reports(kReports);
  for (std::size_t i = 0; i < kReports; ++i) {
    for (std::size_t k = 0; k < 4; ++k) {
      texts[4 * i + k] = std::to_string(static_cast<long long>(p[4 * i + k] * 1000) % 100000);
    }
    reports[i] =
        library_report({texts[4 * i], texts[4 * i + 1], texts[4 * i + 2], texts[4 * i + 3]},
                       {9, i % 4 == 0 ? 1 : 0});
  }
  std::vector<double> exact_alone(6 * kExact);
  for (std::size_t i = 0; i < kExact; ++i) {
    int degree = 0;
    cubic_exact_roots(&p[4 * i], &exact_alone[6 * i], &degree);
  }

  std::vector<int> agreed(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      std::vector<double> roots(6 * kEquations);
      // Each thread goes its own way through the equations, one call each.
      for (std::size_t i = 0; i < kEquations; ++i) {
        cubic_roots(&p[4 * i], &roots[6 * i]);
      }
      bool same = same_parts(alone, roots);
      for (std::size_t i = static_cast<std::size_t>(t); i < kReports; i += 2) {
        same = same && reports[i] == library_report({texts[4 * i], texts[4 * i + 1],
                                                     texts[4 * i + 2], texts[4 * i + 3]},
                                                    {9, i % 4 == 0 ? 1 : 0});
      }
      std::vector<double> exact(6 * kExact);
      for (std::size_t i = 0; i < kExact; ++i) {
        int degree = 0;
        cubic_exact_roots(&p[4 * i], &exact[6 * i], &degree);
      }
      agreed[static_cast<std::size_t>(t)] = same && same_parts(exact_alone, exact);
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_TRUE(agreed[static_cast<std::size_t>(t)]) << "thread " << t;
  }
}

}  // namespace
}  // namespace cubic
