/*
 * Runs tables of argument lists through parse_invocation and compares the mode, settings, first
 * coefficient index, error text or warnings that come back. One further check pins the whole usage
 * text, so a change to an option's line there has to be made here too. The last part, left out on
 * Windows, reads the manual and the README from the source tree and looks up each entry of
 * kOptions in both. For that, file_text loads a file, option_tags cuts the tag lines out of the
 * manual, in_groff respells an option as the manual writes it, and holds_word searches the README
 * for whole words.
 */
#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "options.hpp"

namespace cubic {
namespace {

struct OptionCase {
  std::vector<std::wstring> arguments;
  Mode mode;
  int digits;
  bool strict;
  // Index into arguments of the first word not taken as an option. `--digits 17` takes two words
  // and gives 2, and a `--` that ends the options is counted as well. For kStream it is the index
  // of the "-", for kHelp and kVersion that of the option itself.
  std::size_t first_coefficient;
  // Last and with a default, so that rows which don't concern --exact can leave it out.
  bool exact = false;
};

TEST(ParseInvocation, OptionsComeFirstInAnyOrder) {
  // What is left after the options decides the mode: a lone "-" is a stream, but among four words
  // it is a coefficient. A fifth word is ignored, so a trailing --exact or --strict leaves its
  // setting false. Of two "--" only the first ends the options; the second is already a
  // coefficient, hence index 1.
  const std::vector<OptionCase> cases = {
      {{L"1", L"-6", L"11", L"-6"}, Mode::kEquation, 6, false, 0},
      {{L"-1", L"2", L"3", L"4"}, Mode::kEquation, 6, false, 0},  // "-1" is a coefficient
      {{L"-", L"2", L"3", L"4"}, Mode::kEquation, 6, false, 0},   // "-" among four
      {{L"--strict", L"1", L"2", L"3", L"4"}, Mode::kEquation, 6, true, 1},
      {{L"--digits", L"17", L"1", L"0", L"0", L"-2"}, Mode::kEquation, 17, false, 2},
      {{L"--digits", L"1", L"--strict", L"-"}, Mode::kStream, 1, true, 3},
      {{L"--strict", L"--digits", L"09", L"-"}, Mode::kStream, 9, true, 3},
      {{L"-"}, Mode::kStream, 6, false, 0},
      {{L"--help"}, Mode::kHelp, 6, false, 0},
      {{L"-h"}, Mode::kHelp, 6, false, 0},
      {{L"--strict", L"--version"}, Mode::kVersion, 6, true, 1},
      {{L"--exact", L"1", L"2", L"3", L"4"}, Mode::kEquation, 6, false, 1, true},
      {{L"--digits", L"3", L"--exact", L"--strict", L"-"}, Mode::kStream, 3, true, 4, true},
      {{L"1", L"2", L"3", L"4", L"--exact"}, Mode::kEquation, 6, false, 0, false},
      // Options only before the coefficients; help only as the one argument left.
      {{L"1", L"2", L"3", L"4", L"--strict"}, Mode::kEquation, 6, false, 0},
      {{L"--help", L"--version", L"1", L"2"}, Mode::kEquation, 6, false, 0},
      // "--" ends the options: what follows is coefficients, or "-".
      {{L"--", L"--strict", L"1", L"2", L"3"}, Mode::kEquation, 6, false, 1},
      {{L"--strict", L"--", L"-1", L"2", L"3", L"4"}, Mode::kEquation, 6, true, 2},
      {{L"--digits", L"3", L"--", L"-"}, Mode::kStream, 3, false, 3},
      {{L"--", L"--", L"1", L"2", L"3"}, Mode::kEquation, 6, false, 1},
  };
  for (const OptionCase& row : cases) {
    const Invocation invocation = parse_invocation(row.arguments);
    // The rows have no names, so the argument list itself identifies the one that failed.
    const std::string where = testing::PrintToString(row.arguments);
    EXPECT_EQ(row.mode, invocation.mode) << where;
    EXPECT_EQ(row.digits, invocation.settings.digits) << where;
    EXPECT_EQ(row.strict, invocation.settings.strict) << where;
    EXPECT_EQ(row.first_coefficient, invocation.first_coefficient) << where;
    EXPECT_EQ(row.exact, invocation.settings.exact) << where;
  }
}

TEST(ParseInvocation, UsageErrorsSayWhy) {
  // The count in the message leaves out the options that were recognised: `--strict 1` got 1. An
  // unknown word such as --verbose counts as a coefficient. The value of --digits is limited in
  // length as well as in range: "017" is refused although "09" is accepted above.
  const std::vector<std::pair<std::vector<std::wstring>, std::string>> cases = {
      {{}, "expected four coefficients, got 0"},
      {{L"1", L"2", L"3"}, "expected four coefficients, got 3"},
      {{L"--strict", L"1"}, "expected four coefficients, got 1"},
      {{L"--verbose"}, "expected four coefficients, got 1"},
      {{L"--digits"}, "--digits needs a number from 1 to 17"},
      {{L"--digits", L"0", L"-"}, "--digits needs a number from 1 to 17"},
      {{L"--digits", L"18", L"-"}, "--digits needs a number from 1 to 17"},
      {{L"--digits", L"+6", L"-"}, "--digits needs a number from 1 to 17"},
      {{L"--digits", L"six", L"-"}, "--digits needs a number from 1 to 17"},
      {{L"--digits", L"\uFF16", L"-"}, "--digits needs a number from 1 to 17"},  // fullwidth 6
      {{L"--digits", L"017", L"-"}, "--digits needs a number from 1 to 17"},
      {{L"--digits", L":", L"-"}, "--digits needs a number from 1 to 17"},  // '9' + 1
      // After "--", --help is a coefficient like any other text.
      {{L"--", L"--help"}, "expected four coefficients, got 1"},
  };
  for (const auto& [arguments, error] : cases) {
    const Invocation invocation = parse_invocation(arguments);
    EXPECT_EQ(Mode::kUsageError, invocation.mode) << testing::PrintToString(arguments);
    EXPECT_EQ(error, invocation.error) << testing::PrintToString(arguments);
  }
}

// A coefficient that starts with "--" is most likely a mistyped option, and
// an option's spelling among the coefficients is out of place.
TEST(ParseInvocation, WarnsOfWordsThatLookLikeOptions) {
  // Pieces of the expected messages; each row supplies the opening quote and the word. "'--x" +
  // not_one + read gives "'--x' is not an option; read as a coefficient". The read part belongs
  // only to rows with at least four words left, because with fewer nothing is read as a
  // coefficient.
  const std::string read = "; read as a coefficient";
  const std::string not_one = "' is not an option";
  const std::string too_late = "' is an option, but options come before the coefficients";
  const std::string alone = "' is an option only on its own";
  // Warnings are expected in the order of the arguments, and an empty list demands silence.
  // --strict silences them when four coefficients are present, but not when there are too few:
  // `--strict --bogus -` still names --bogus.
  const std::vector<std::pair<std::vector<std::wstring>, std::vector<std::string>>> cases = {
      {{L"--bogus", L"1", L"2", L"3"}, {"'--bogus" + not_one + read}},
      {{L"--exact", L"1", L"--x", L"2", L"--y"},
       {"'--x" + not_one + read, "'--y" + not_one + read}},
      {{L"1", L"2", L"3", L"4", L"--bogus"}, {}},         // not read: the fifth
      {{L"--strict", L"--bogus", L"1", L"2", L"3"}, {}},  // rejected as not a number
      {{L"--", L"--bogus", L"1", L"2", L"3"}, {}},        // asked for
      {{L"-5", L"-", L"1", L"2"}, {}},                    // "-" among four reads as 0
      {{L"--1", L"--", L"--.5", L"2"}, {}},               // doubled signs, not options
      // The real options, after the coefficients have begun.
      {{L"1", L"-6", L"11", L"--exact"}, {"'--exact" + too_late + read}},
      {{L"1", L"-6", L"--digits", L"17"}, {"'--digits" + too_late + read}},
      {{L"1", L"--strict", L"11", L"-6"}, {"'--strict" + too_late + read}},
      {{L"1", L"2", L"3", L"--strict"}, {"'--strict" + too_late + read}},
      {{L"--help", L"1", L"2", L"3", L"4"}, {"'--help" + alone + read}},
      {{L"--help", L"--version", L"1", L"-h"},
       {"'--help" + alone + read, "'--version" + alone + read, "'-h" + alone + read}},
      {{L"--strict", L"1", L"2", L"3", L"--exact"}, {}},
      {{L"--", L"1", L"2", L"3", L"--exact"}, {}},
      // The mistyped-option test's edges: "--" and a letter.
      {{L"1", L"2", L"3", L"a-b"}, {}},
      {{L"1", L"2", L"3", L"--"}, {}},
      {{L"1", L"2", L"3", L"--Z"}, {"'--Z" + not_one + read}},
      {{L"1", L"2", L"3", L"--z"}, {"'--z" + not_one + read}},
      {{L"1", L"2", L"3", L"--@"}, {}},
      {{L"1", L"2", L"3", L"--["}, {}},
      {{L"1", L"2", L"3", L"--`"}, {}},
      {{L"1", L"2", L"3", L"--{"}, {}},
      {{L"1", L"2", L"3", L"-exact"}, {}},
      {{L"1", L"2", L"3", L"--exactly"}, {"'--exactly" + not_one + read}},
      // Too few coefficients: the words that were meant as options are named.
      {{L"--bogus", L"1"}, {"'--bogus" + not_one}},
      {{L"--strcit", L"-"}, {"'--strcit" + not_one}},
      {{L"--strict", L"--bogus", L"-"}, {"'--bogus" + not_one}},
      {{L"--version", L"-"}, {"'--version" + alone}},
      {{L"-", L"--exact"}, {"'--exact" + too_late}},
      {{L"1", L"--digits", L"3"}, {"'--digits" + too_late}},
      {{L"--", L"--version", L"-"}, {}},
  };
  for (const auto& [arguments, warnings] : cases) {
    EXPECT_EQ(warnings, parse_invocation(arguments).warnings) << testing::PrintToString(arguments);
  }
}

// The usage text is made from the option table; these are its bytes.
TEST(UsageText, ListsEveryOptionOfTheTable) {
  EXPECT_EQ(
      "Usage: cubic [--exact] [--strict] [--digits N] a b c d\n"
      "       cubic [--exact] [--strict] [--digits N] -\n"
      "       cubic --help | -h | --version\n"
      "\n"
      "Solves a*x^3 + b*x^2 + c*x + d = 0 for the real coefficients a, b, c, d.\n"
      "Prints the equation as it was read, then the three complex roots x0, x1\n"
      "and x2 as (real,imaginary), one per line.\n"
      "On a terminal the default mode warns of far-off roots; 2>/dev/null silences it.\n"
      "\n"
      "  -             read one equation a b c d per line of standard input\n"
      "  --digits N    print N significant digits, 1 to 17 (default 6)\n"
      "  --exact       print the true roots, every digit correctly rounded\n"
      "  --strict      reject a coefficient that is not a number as a whole\n"
      "  -h, --help    print this text\n"
      "  --version     print the version\n"
      "\n"
      "Exit status: 0 on success, 1 if the output could not be written, the\n"
      "input could not be read or a line of it was rejected, 2 for a usage\n"
      "error or, with --exact, a coefficient beyond its digits or exponents,\n"
      "and 3 with --exact when every number is a root.\n"
      "See man cubic for the details.\n",
      usage_text());
}

#ifndef _WIN32
std::string file_text(const std::string& path) {
  std::ifstream file(path);
  // EXPECT rather than ASSERT, which can't be used in a function that returns a value. After a
  // failure here the caller goes on with an empty string.
  EXPECT_TRUE(file.is_open()) << path;
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// "--digits" as groff writes it, with each hyphen a minus sign.
std::string in_groff(std::string_view spelling) {
  // Each "-" becomes a backslash and a "-", so "-h" grows from two characters to three.
  std::string out;
  for (const char c : spelling) {
    out += c == '-' ? std::string("\\-") : std::string(1, c);
  }
  return out;
}

// The tag lines of the manual's OPTIONS section: the line after each ".TP".
std::vector<std::string> option_tags(const std::string& manual) {
  // The newline in front makes the heading match only at the start of a line, and the + 1 steps
  // over it. Without such a heading, npos + 1 wraps to 0 and the scan starts at the top of the
  // text.
  std::istringstream lines(manual.substr(manual.find("\n.SH OPTIONS\n") + 1));
  std::vector<std::string> tags;
  std::string line;
  // Drops the heading itself, which starts with ".SH" and would end the loop below at once.
  std::getline(lines, line);
  for (bool tagged = false; std::getline(lines, line) && line.rfind(".SH", 0) != 0;) {
    if (tagged) {
      tags.push_back(line);
    }
    // Set after the test above, so it applies to the next line. Only a bare ".TP" counts, not one
    // with an argument.
    tagged = line == ".TP";
  }
  return tags;
}

// A hyphen counts as part of a word, so "-h" is not found inside "--help". In "--help, -h" the hit
// at 1 is refused for the "-" before it, and the one at 8 is accepted.
bool holds_word(const std::string& text, std::string_view word) {
  const auto is_part = [](char c) {
    // The cast is needed because isalnum is undefined for negative values, which the bytes of
    // non-ASCII text can be where char is signed.
    return c == '-' || std::isalnum(static_cast<unsigned char>(c));
  };
  // After a refused hit the search resumes one character on, so overlapping hits are tried too.
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == 0 || !is_part(text[at - 1])) && (end == text.size() || !is_part(text[end]))) {
      return true;
    }
  }
  return false;
}

// Each option of the table has its entry in the manual and is named in the README.
TEST(OptionTable, TheManualAndTheReadmeNameEveryOption) {
  const std::vector<std::string> tags = option_tags(file_text(CUBIC_SOURCE_DIR "/docs/cubic.1"));
  const std::string readme = file_text(CUBIC_SOURCE_DIR "/README.md");
  for (const OptionEntry& entry : kOptions) {
    const auto described = std::find_if(tags.begin(), tags.end(), [&entry](const std::string& tag) {
      // Padded so that a spelling at either end of the line also has a blank on both sides. The
      // short spelling and the argument are only looked for as substrings; when empty they are
      // found at 0, so options without them pass.
      const std::string words = " " + tag + " ";
      return words.find(" " + in_groff(entry.spelling) + " ") != std::string::npos &&
             words.find(in_groff(entry.short_spelling)) != std::string::npos &&
             words.find(std::string(entry.argument)) != std::string::npos;
    });
    EXPECT_TRUE(described != tags.end()) << entry.spelling << " has no entry in the manual";
    EXPECT_TRUE(holds_word(readme, entry.spelling)) << entry.spelling;
    // An empty word is found at every position, so looking for it would say nothing about the
    // README.
    if (!entry.short_spelling.empty()) {
      EXPECT_TRUE(holds_word(readme, entry.short_spelling)) << entry.short_spelling;
    }
  }
}
#endif

}  // namespace
}  // namespace cubic
