#include "accuracy.hpp"

#include <array>
#include <cassert>
#include <clocale>
#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "solver.hpp"

namespace cubic {
namespace {

using Marks = std::array<bool, 3>;

RootTriple solve(double a, double b, double c, double d) {
  RootTriple roots{};
  solve_roots(a, b, c, d, roots);
  return roots;
}

// Precondition: wide has kCoefficients texts, which outlive the result.
CoefficientTexts texts_of(const std::vector<std::wstring>& wide) {
  assert(wide.size() == kCoefficients);
  CoefficientTexts texts;
  for (std::size_t i = 0; i < kCoefficients; ++i) {
    texts[i] = CoefficientText(wide[i]);
  }
  return texts;
}

struct JudgeCase {
  std::array<double, 4> coefficients;
  int digits;
  Marks far;
  Marks beyond_range;
};

// The formula's own roots of equations where it is right, wrong, or lost.
const std::vector<JudgeCase> kFormula = {
    // Cancellation loses roots beside much larger ones.
    {{1e-20, 1, -3, 2}, 6, {true, false, true}, {}},
    {{1, -1e20, 3e20, -2e20}, 6, {false, true, true}, {}},
    {{1, 10000, 200, 1}, 6, {true, false, true}, {}},
    {{1, 10000, 200, 1}, 17, {true, false, true}, {}},
    {{1, -1e6, 1e-6, 0}, 6, {false, false, true}, {}},  // x1 is 0.0028i beside 1e6
    // Three digits hide the error of 1e-3 that six show.
    {{1, 10000, 200, 1}, 3, {}, {}},
    // Noise: an imaginary part 1e-16 of a real root; roots a few ulps off.
    {{36.1182938, -37.4285049, 0, 12.6194038}, 6, {}, {}},
    {{1, -9, 27, -27}, 6, {}, {}},
    {{1, 3, 4, 2}, 6, {}, {}},
    {{1, -6, 11.25, -6.25}, 6, {}, {}},
    {{1, -6, 11, -6}, 17, {}, {}},
    {{1, 0, 0, 0}, 6, {}, {}},
    // NaN roots by design: nothing to compare.
    {{0, 1, 2, 3}, 6, {}, {}},
    {{1, 2, std::numeric_limits<double>::infinity(), 3}, 6, {}, {}},
    {{1, 2, 3, std::numeric_limits<double>::quiet_NaN()}, 6, {}, {}},
    // A true root near -3.6e631; the other two are infinite in the formula.
    {{5e-324, 1.7976931348623157e308, 0, 1}, 6, {false, true, true}, {true, false, false}},
    // Roots 0, 0 and one near 1.8e308 (beyond): the formula's 1e292 beside
    // that root is noise, and its infinity is the root beyond.
    {{5e-324, -8.98846567431158e-16, 0, 0}, 6, {}, {true, false, false}},
};

TEST(FarRoots, OfTheFormulasRoots) {
  for (const JudgeCase& row : kFormula) {
    const auto [a, b, c, d] = row.coefficients;
    const FarRoots judged = far_roots(a, b, c, d, solve(a, b, c, d), row.digits);
    EXPECT_EQ(row.far, judged.far) << a << ' ' << b << ' ' << c << ' ' << d;
    EXPECT_EQ(row.beyond_range, judged.beyond_range) << a << ' ' << b << ' ' << c << ' ' << d;
  }
}

struct PrintedCase {
  RootTriple printed;  // for x^3 - 6x^2 + 11x - 6, the roots 1, 2 and 3
  Marks far;
};

// Printed roots are matched to true ones in any order, by the best pairing.
const std::vector<PrintedCase> kPrinted = {
    {{{3, 0}, {1, 0}, {2, 0}}, {}},
    {{{2.0002, 0}, {3, 1e-12}, {1, 0}}, {}},
    {{{2.0003, 0}, {3, 0}, {1, 0}}, {true, false, false}},
    {{{3, 0}, {1, 2e-4}, {2, 0}}, {false, true, false}},
    // The 3 is lost: 1 and 2 beside 2 and 3 err less than 1 and 2 beside 3 and 2.
    {{{1, 0}, {1, 0}, {2, 0}}, {false, true, true}},
    {{{std::numeric_limits<double>::quiet_NaN(), 0}, {1, 0}, {2, 0}}, {true, false, false}},
    {{{-std::numeric_limits<double>::infinity(), 0}, {3, 0}, {2, 0}}, {true, false, false}},
};

TEST(FarRoots, MatchedByTheBestPairing) {
  for (const PrintedCase& row : kPrinted) {
    EXPECT_EQ(row.far, far_roots(1, -6, 11, -6, row.printed, 6).far)
        << row.printed.x0 << row.printed.x1 << row.printed.x2;
  }
}

struct TextCase {
  FarRoots roots;
  std::vector<std::wstring> texts;
  int digits;
  const char* text;
};

const std::vector<TextCase> kTexts = {
    {{{true, false, false}, {}},
     {L"1", L"2", L"3", L"4"},
     6,
     "x0 is far from the true root (the formula loses it to cancellation); "
     "cubic --exact 1 2 3 4 prints the true roots"},
    // At 17 digits the decimal 1e-20 has other roots than its double: the
    // command names the double, every digit of it.
    {{{true, false, true}, {}},
     {L"1e-20", L"1", L"-3", L"2"},
     17,
     "x0 and x2 are far from the true roots (the formula loses them to cancellation); "
     "cubic --exact --digits 17 "
     "9.99999999999999945153271454209571651729503702787392447107715776066783064379706047475337"
     "982177734375e-21 1 -3 2 prints the true roots, with a as the double it was read as"},
    {{{true, false, true}, {}},
     {L"1e-20", L"1", L"-3", L"2"},
     9,
     "x0 and x2 are far from the true roots (the formula loses them to cancellation); "
     "cubic --exact --digits 9 1e-20 1 -3 2 prints the true roots"},
    {{{true, true, true}, {}},
     {L"1,5", L" 2", L"it's", L"$HOME"},
     6,
     "x0, x1 and x2 are far from the true roots (the formula loses them to cancellation); "
     "cubic --exact 1,5 ' 2' 'it'\\''s' '$HOME' prints the true roots"},
    {{{}, {false, true, true}},
     {L"1", L"\u22123", L"", L"2x;"},
     6,
     "x1 and x2 are beyond the double range; "
#ifdef _WIN32  // the console's text is ASCII, the rest escaped
     "cubic --exact 1 '\\u22123' '' '2x;' prints the true roots"},
#else
     "cubic --exact 1 '\xE2\x88\x92"
     "3' '' '2x;' prints the true roots"},
#endif
    // White space that the terminal shows escaped is skipped by the reader
    // too: the word starts at the number, so that it reads the same.
    {{{true, false, true}, {}},
     {L"\t\n1e-20", L" \v1", L"\r-3", L"2\n"},
     6,
     "x0 and x2 are far from the true roots (the formula loses them to cancellation); "
     "cubic --exact 1e-20 1 -3 '2\\n' prints the true roots"},
    {{{false, true, false}, {true, false, false}},
     {L"1", L"2", L"3", L"4"},
     2,
     "x0 is beyond the double range, and x1 is far from the true root (the formula loses it "
     "to cancellation); cubic --exact --digits 2 1 2 3 4 prints the true roots"},
};

TEST(FarRootsText, NamesTheRootsAndTheCommand) {
  std::setlocale(LC_ALL, "C.UTF-8");
  for (const TextCase& row : kTexts) {
    const CoefficientTexts texts = texts_of(row.texts);
    std::array<double, kCoefficients> values{};
    for (std::size_t i = 0; i < kCoefficients; ++i) {
      values[i] = texts[i].read(L'.').value;
    }
    EXPECT_EQ(row.text, far_roots_text(row.roots, exact_command(texts, values, row.digits)));
  }
  std::setlocale(LC_ALL, "C");
}

struct CommandCase {
  std::vector<std::wstring> texts;
  int digits;
  wchar_t separator;
  std::string command;
  std::array<bool, kCoefficients> retyped;
};

// Where exact mode would refuse a text or read it as another equation than
// the doubles the note judged, the command writes those doubles out whole.
TEST(ExactCommand, SolvesTheEquationTheNoteJudged) {
  const std::wstring zeros(1000, L'0');
  // Every digit of 5e-324 and of DBL_MAX.
  const std::string kTiny =
      "4.940656458412465441765687928682213723650598026143247644255856825006755072702087518652"
      "99836361635992379796564695445717730926656710355939796398774796010781878126300713190311"
      "40452784581716784898210368871863605699873072305000638740915356498438731247339727316961"
      "51400317153853980741262385655911710266585566867681870395603106249319452715914924553293"
      "05456544401127480129709999541931989409080416563324524757147869014726780159355238611550"
      "13480352649347201937902681071074917033322268447533357208324319360923828934583680601060"
      "11506169809753078342277318329247904982524730776375927247874656084778203734469699533647"
      "01797267771758512566055119913150489110145103786273816725095583738973359899366480994116"
      "4205702637090279242767544565229087538682506419718265533447265625e-324";
  const std::string kLargest =
      "1.797693134862315708145274237317043567980705675258449965989174768031572607800285387605"
      "89558632766878171540458953514382464234321326889464182768467546703537516986049910576551"
      "28207624549009038932894407586850845513394230458323690322294816580855933212334827479782"
      "6204144723168738177180919299881250404026184124858368e308";
  const std::vector<CommandCase> cases = {
      // Beyond the exponent caps: the doubles are 0.
      {{L"1e-20", L"1", L"-3", L"1e-500"}, 6, L'.', "cubic --exact 1e-20 1 -3 0", {0, 0, 0, 1}},
      {{L"1e-20", L"1", L"-3", L"2e-401"}, 6, L'.', "cubic --exact 1e-20 1 -3 0", {0, 0, 0, 1}},
      // Beyond the digit cap: 1,002 digits read as the double 2.
      {{L"1e-20", L"1", L"-3", L"2." + zeros + L"1"},
       6,
       L'.',
       "cubic --exact 1e-20 1 -3 2",
       {0, 0, 0, 1}},
      // The decimal 5e-324 is not the double, whose roots the note judged.
      {{L"5e-324", L"1.7976931348623157e308", L"0", L"1"},
       6,
       L'.',
       "cubic --exact " + kTiny + " " + kLargest + " 0 1",
       {1, 1, 0, 0}},
      // At 17 digits 1e-20 too; the locale's separator in the digits written.
      {{L"1e-20", L"1", L"-3", L"1e-500"},
       17,
       L',',
       "cubic --exact --digits 17 "
       "9,99999999999999945153271454209571651729503702787392447107715776066783064379706047475337"
       "982177734375e-21 1 -3 0",
       {1, 0, 0, 1}},
      // Typed texts that are their doubles, or whose roots print the same.
      {{L"1", L"-6", L"11", L"-6.00000000000000000001"},
       6,
       L'.',
       "cubic --exact 1 -6 11 -6.00000000000000000001",
       {0, 0, 0, 0}},
      // (x - 0.1)^3 as typed; its doubles split the triple root.
      {{L"1", L"-0.3", L"0.03", L"-0.001"},
       3,
       L'.',
       "cubic --exact --digits 3 1 -2.99999999999999988897769753748434595763683319091796875e-1 "
       "2.99999999999999988897769753748434595763683319091796875e-2 "
       "-1.000000000000000020816681711721685132943093776702880859375e-3",
       {0, 1, 1, 1}},
      {{L"1,5", L"2", L"-3", L"1"}, 6, L',', "cubic --exact 1,5 2 -3 1", {0, 0, 0, 0}},
  };
  for (const CommandCase& row : cases) {
    const CoefficientTexts texts = texts_of(row.texts);
    std::array<double, kCoefficients> values{};
    for (std::size_t i = 0; i < kCoefficients; ++i) {
      values[i] = texts[i].read(row.separator).value;
    }
    const ExactCommand command = exact_command(texts, values, row.digits, row.separator);
    EXPECT_EQ(row.command, command.command);
    EXPECT_EQ(row.retyped, command.retyped) << row.command;
  }
}

TEST(FarRootsText, SaysWhichCoefficientsAreTheDoublesRead) {
  const FarRoots far{{true, false, false}, {}};
  EXPECT_EQ(
      "x0 is far from the true root (the formula loses it to cancellation); cubic --exact 1 0 "
      "prints the true roots, with b as the double it was read as",
      far_roots_text(far, {"cubic --exact 1 0", {false, true, false, false}}));
  EXPECT_EQ(
      "x0 is far from the true root (the formula loses it to cancellation); cubic --exact 1 0 "
      "prints the true roots, with a, b and d as the doubles they were read as",
      far_roots_text(far, {"cubic --exact 1 0", {true, true, false, true}}));
}

// The texts as typed, a stream's ASCII fields as well as wide ones, name the command.
TEST(FarRootsNote, NothingWhereTheRootsAreRight) {
  const CoefficientTexts right = {CoefficientText(L"1"), CoefficientText(L"-6"),
                                  CoefficientText(L"11"), CoefficientText(L"-6")};
  EXPECT_FALSE(far_roots_note({1, -6, 11, -6}, solve(1, -6, 11, -6), right, 6).has_value());
  const CoefficientTexts far = {CoefficientText::ascii("1e-20"), CoefficientText::ascii("1"),
                                CoefficientText(L"-3.0"), CoefficientText(L"2")};
  EXPECT_EQ(
      "x0 and x2 are far from the true roots (the formula loses them to cancellation); "
      "cubic --exact 1e-20 1 -3.0 2 prints the true roots",
      far_roots_note({1e-20, 1, -3, 2}, solve(1e-20, 1, -3, 2), far, 6).value_or(""));
}

struct WordCase {
  const char* text;
  const char* word;
};

TEST(ShellWord, QuotesWhatTheShellWouldRead) {
  const WordCase cases[] = {
      {"1e-20", "1e-20"},     {"-3.5", "-3.5"},     {"1,5", "1,5"},
      {"+7", "+7"},           {"", "''"},           {"1 5", "'1 5'"},
      {"it's", "'it'\\''s'"}, {"$HOME", "'$HOME'"}, {"*", "'*'"},
      {"~1", "'~1'"},         {"2x;rm", "'2x;rm'"}, {"a\"b", "'a\"b'"},
      {"''", "''\\'''\\'''"}, {"`x`", "'`x`'"},     {"\\", "'\\'"},
  };
  for (const WordCase& row : cases) {
    EXPECT_EQ(row.word, shell_word(row.text)) << row.text;
  }
}

TEST(FarRootsTally, ShowsTheFirstLinesThenCounts) {
  FarRootsTally tally;
  EXPECT_FALSE(tally.closing_note().has_value());
  EXPECT_EQ("line 2: note", tally.line_note(2, "note").value_or(""));
  EXPECT_EQ("line 5: note", tally.line_note(5, "note").value_or(""));
  EXPECT_EQ("line 9: note", tally.line_note(9, "note").value_or(""));
  EXPECT_FALSE(tally.closing_note().has_value());
  EXPECT_FALSE(tally.line_note(10, "note").has_value());
  EXPECT_EQ("1 more line had roots far from the true ones", tally.closing_note().value_or(""));
  EXPECT_FALSE(tally.line_note(11, "note").has_value());
  EXPECT_EQ("2 more lines had roots far from the true ones", tally.closing_note().value_or(""));
}

// Seeded: separated roots of one magnitude, printed in any order, are far
// just where one is moved by more than 1e-4 of its magnitude.
TEST(FarRoots, PropertyFarJustBeyondTheShare) {
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> unit(1, 2);
  std::uniform_int_distribution<std::size_t> index(0, 2);
  for (int trial = 0; trial < 300; ++trial) {
    const double scale = std::ldexp(1.0, static_cast<int>(random() % 40) - 20);
    const std::array<double, 3> r = {-unit(random) * scale, unit(random) * scale,
                                     (2 + unit(random)) * scale};
    const double b = -(r[0] + r[1] + r[2]);
    const double c = r[0] * r[1] + r[0] * r[2] + r[1] * r[2];
    const double d = -(r[0] * r[1] * r[2]);
    std::array<std::complex<double>, 3> printed = {r[2], r[0], r[1]};
    const std::size_t moved = index(random);
    const double share = trial % 2 == 0 ? 3e-5 : 3e-4;
    printed[moved] += std::abs(printed[moved]) * share * (random() % 2 == 0 ? 1.0 : -1.0);
    const FarRoots judged = far_roots(1, b, c, d, {printed[0], printed[1], printed[2]}, 6);
    Marks expected{};
    expected[moved] = share > kFarRelativeError;
    EXPECT_EQ(expected, judged.far) << trial;
    EXPECT_EQ(Marks{}, judged.beyond_range);
  }
}

}  // namespace
}  // namespace cubic
