#include "options.hpp"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "platform.hpp"

namespace cubic {
namespace {

constexpr std::string_view kEndOfOptions = "--";
// The most characters of a mistyped option that a warning shows.
constexpr std::size_t kShownCharacters = 40;
// The usage text's option lines: the spellings, then the help from this column.
constexpr std::size_t kHelpColumn = 16;

// "1" to "17", ASCII digits only; false for anything else ("017", "+6", ":").
bool parse_digits(std::wstring_view text, int& digits) {
  if (text.empty() || text.size() > 2) {
    return false;
  }
  int value = 0;
  for (const wchar_t c : text) {
    if (c < L'0' || c > L'9') {
      return false;
    }
    value = value * 10 + (c - L'0');
  }
  if (value < 1 || value > kMaxSignificantDigits) {
    return false;
  }
  digits = value;
  return true;
}

Invocation usage_error(std::string error) {
  Invocation invocation;
  invocation.mode = Mode::kUsageError;
  invocation.error = std::move(error);
  return invocation;
}

// Whether a wide argument is the ASCII spelling, character by character.
bool spells(std::wstring_view word, std::string_view spelling) {
  if (spelling.empty() || word.size() != spelling.size()) {
    return false;
  }
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] != static_cast<wchar_t>(spelling[i])) {
      return false;
    }
  }
  return true;
}

// The table's entry that word spells, or null.
const OptionEntry* find_option(std::wstring_view word) {
  const auto* const found =
      std::find_if(std::begin(kOptions), std::end(kOptions), [word](const OptionEntry& entry) {
        return spells(word, entry.spelling) || spells(word, entry.short_spelling);
      });
  return found != std::end(kOptions) ? found : nullptr;
}

// The mode of an option that stands for the whole command.
Mode mode_of(Option option) {
  switch (option) {
    case Option::kStream:
      return Mode::kStream;
    case Option::kHelp:
      return Mode::kHelp;
    case Option::kVersion:
      return Mode::kVersion;
    case Option::kDigits:
    case Option::kExact:
    case Option::kStrict:
      break;
  }
  return Mode::kEquation;
}

// The mode the arguments left after the options select; after "--" only
// "-" stands for anything but a coefficient.
Mode mode_of_rest(const std::vector<std::wstring>& arguments, std::size_t first, bool ended) {
  if (arguments.size() - first == 1) {
    const OptionEntry* const sole = find_option(arguments[first]);
    if (sole != nullptr &&
        (sole->place == Place::kInstead || (sole->place == Place::kAlone && !ended))) {
      return mode_of(sole->option);
    }
  }
  return arguments.size() - first >= kCoefficients ? Mode::kEquation : Mode::kUsageError;
}

// Sets what an option before the coefficients asks for at arguments[i],
// moving i past its argument; false if that argument is wrong.
bool apply_option(Option option, const std::vector<std::wstring>& arguments, std::size_t& i,
                  Settings& settings) {
  switch (option) {
    case Option::kDigits:
      if (i + 1 == arguments.size() || !parse_digits(arguments[i + 1], settings.digits)) {
        return false;
      }
      ++i;
      return true;
    case Option::kExact:
      settings.exact = true;
      return true;
    case Option::kStrict:
      settings.strict = true;
      return true;
    case Option::kStream:
    case Option::kHelp:
    case Option::kVersion:
      break;
  }
  return true;
}

// "--bogus" looks like an option, "--1" like a doubled sign.
bool looks_like_an_option(std::wstring_view word) {
  // Character by character: a wide compare of a short argument reads past
  // it in whole vectors, which memcheck reports.
  if (word.size() < 3 || word[0] != L'-' || word[1] != L'-') {
    return false;
  }
  const wchar_t first = word[2];
  return (first >= L'a' && first <= L'z') || (first >= L'A' && first <= L'Z');
}

// What a word where a coefficient stands is, if it looks like an option:
// "is not an option", "is an option only on its own"; empty otherwise.
std::string_view misplaced_word(std::wstring_view word) {
  const OptionEntry* const entry = find_option(word);
  if (entry == nullptr) {
    return looks_like_an_option(word) ? "is not an option" : "";
  }
  switch (entry->place) {
    case Place::kFirst:
      return "is an option, but options come before the coefficients";
    case Place::kAlone:
      return "is an option only on its own";
    case Place::kInstead:
      break;  // "-" among four coefficients reads as 0, as documented
  }
  return "";
}

// "cubic 1 -6 11 --exact" reads "--exact" as d = 0, and "cubic --bogus -"
// has too few coefficients: say why, since the word was most likely meant
// as an option. suffix follows each warning.
void warn_of_misplaced_words(const std::vector<std::wstring>& arguments, std::size_t count,
                             std::string_view suffix, Invocation& invocation) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::wstring_view word = arguments[invocation.first_coefficient + i];
    const std::string_view what = misplaced_word(word);
    if (!what.empty()) {
      invocation.warnings.push_back("'" + platform::display_text(word, kShownCharacters) + "' " +
                                    std::string(what) + std::string(suffix));
    }
  }
}

// Appends the parts to out, in order.
void append(std::string& out, std::initializer_list<std::string_view> parts) {
  for (const std::string_view part : parts) {
    out.append(part);
  }
}

// " [--exact] [--strict] [--digits N]": the flags, then those that take an argument.
std::string first_options_synopsis() {
  std::string flags;
  std::string with_argument;
  for (const OptionEntry& entry : kOptions) {
    if (entry.place == Place::kFirst) {
      std::string& group = entry.argument.empty() ? flags : with_argument;
      append(group, {" [", entry.spelling, entry.argument.empty() ? "" : " ", entry.argument, "]"});
    }
  }
  return flags + with_argument;
}

// "Usage: cubic [--exact] ... a b c d", the stream's line and "--help | -h | --version".
std::string synopsis() {
  const std::string first = first_options_synopsis();
  std::string text;
  append(text, {"Usage: cubic", first, " a b c d\n"});
  std::string alone;
  for (const OptionEntry& entry : kOptions) {
    if (entry.place == Place::kInstead) {
      append(text, {"       cubic", first, " ", entry.spelling, "\n"});
    } else if (entry.place == Place::kAlone) {
      append(alone, {alone.empty() ? "" : " | ", entry.spelling});
      if (!entry.short_spelling.empty()) {
        append(alone, {" | ", entry.short_spelling});
      }
    }
  }
  append(text, {"       cubic ", alone, "\n"});
  return text;
}

// "  -h, --help    print this text", one line an option.
std::string option_lines() {
  std::string text;
  for (const OptionEntry& entry : kOptions) {
    std::string line = "  ";
    if (!entry.short_spelling.empty()) {
      append(line, {entry.short_spelling, ", "});
    }
    append(line, {entry.spelling, entry.argument.empty() ? "" : " ", entry.argument});
    line.resize(std::max(kHelpColumn, line.size() + 1), ' ');
    append(text, {line, entry.help, "\n"});
  }
  return text;
}

}  // namespace

Invocation parse_invocation(const std::vector<std::wstring>& arguments) {
  Invocation invocation;
  Settings& settings = invocation.settings;
  std::size_t i = 0;
  bool ended = false;
  for (; i < arguments.size() && !ended; ++i) {
    const OptionEntry* const entry = find_option(arguments[i]);
    if (spells(arguments[i], kEndOfOptions)) {
      ended = true;
    } else if (entry == nullptr || entry->place != Place::kFirst) {
      break;
    } else if (!apply_option(entry->option, arguments, i, settings)) {
      return usage_error("--digits needs a number from 1 to 17");
    }
  }
  invocation.first_coefficient = i;
  invocation.mode = mode_of_rest(arguments, i, ended);
  // What follows "--" was asked for as it stands: none of it is warned about.
  const std::size_t count = arguments.size() - i;
  if (invocation.mode == Mode::kUsageError) {
    invocation.error = too_few_coefficients_message(count);
    if (!ended) {
      warn_of_misplaced_words(arguments, count, "", invocation);
    }
  } else if (invocation.mode == Mode::kEquation && !ended && !settings.strict) {
    warn_of_misplaced_words(arguments, kCoefficients, "; read as a coefficient", invocation);
  }
  return invocation;
}

std::string usage_text() {
  std::string text = synopsis();
  append(text, {"\n"
                "Solves a*x^3 + b*x^2 + c*x + d = 0 for the real coefficients a, b, c, d.\n"
                "Prints the equation as it was read, then the three complex roots x0, x1\n"
                "and x2 as (real,imaginary), one per line.\n"
                "On a terminal the default mode warns of far-off roots; 2>/dev/null silences it.\n"
                "\n",
                option_lines(),
                "\n"
                "Exit status: 0 on success, 1 if the output could not be written, the\n"
                "input could not be read or a line of it was rejected, 2 for a usage\n"
                "error or, with --exact, a coefficient beyond its digits or exponents,\n"
                "and 3 with --exact when every number is a root.\n"
                "See man cubic for the details.\n"});
  return text;
}

}  // namespace cubic
