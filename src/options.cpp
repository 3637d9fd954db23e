#include "options.hpp"

#include <string_view>

#include "platform.hpp"

namespace cubic {
namespace {

constexpr std::wstring_view kEndOfOptions = L"--";
// The most characters of a mistyped option that a warning shows.
constexpr std::size_t kShownCharacters = 40;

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

// The mode the arguments left after the options select; after "--" only
// "-" stands for anything but a coefficient.
Mode mode_of_rest(const std::vector<std::wstring>& arguments, std::size_t first, bool ended) {
  if (arguments.size() - first == 1) {
    const std::wstring_view sole = arguments[first];
    if (!ended && (sole == L"--help" || sole == L"-h")) {
      return Mode::kHelp;
    }
    if (!ended && sole == L"--version") {
      return Mode::kVersion;
    }
    if (sole == L"-") {
      return Mode::kStream;
    }
  }
  return arguments.size() - first >= kCoefficients ? Mode::kEquation : Mode::kUsageError;
}

bool is_option_spelling(std::wstring_view word) {
  return word == L"--strict" || word == L"--exact" || word == L"--digits" || word == L"--help" ||
         word == L"--version";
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

// "cubic --bogus 1 2 3" reads "--bogus" as a = 0: say so, since it is most
// likely a mistyped option.
void warn_of_mistyped_options(const std::vector<std::wstring>& arguments, Invocation& invocation) {
  for (std::size_t i = 0; i < kCoefficients; ++i) {
    const std::wstring_view word = arguments[invocation.first_coefficient + i];
    if (looks_like_an_option(word) && !is_option_spelling(word)) {
      invocation.warnings.push_back("'" + platform::display_text(word, kShownCharacters) +
                                    "' is not an option; read as a coefficient");
    }
  }
}

}  // namespace

Invocation parse_invocation(const std::vector<std::wstring>& arguments) {
  Invocation invocation;
  Settings& settings = invocation.settings;
  std::size_t i = 0;
  bool ended = false;
  for (; i < arguments.size() && !ended; ++i) {
    const std::wstring_view argument = arguments[i];
    if (argument == L"--strict") {
      settings.strict = true;
    } else if (argument == L"--exact") {
      settings.exact = true;
    } else if (argument == L"--digits") {
      if (i + 1 == arguments.size() || !parse_digits(arguments[i + 1], settings.digits)) {
        return usage_error("--digits needs a number from 1 to 17");
      }
      ++i;
    } else if (argument == kEndOfOptions) {
      ended = true;
    } else {
      break;
    }
  }
  invocation.first_coefficient = i;
  invocation.mode = mode_of_rest(arguments, i, ended);
  if (invocation.mode == Mode::kUsageError) {
    invocation.error = too_few_coefficients_message(arguments.size() - i);
  } else if (invocation.mode == Mode::kEquation && !ended && !settings.strict) {
    warn_of_mistyped_options(arguments, invocation);
  }
  return invocation;
}

}  // namespace cubic
