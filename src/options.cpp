#include "options.hpp"

#include <string_view>

#include "equation.hpp"

namespace cubic {
namespace {

// "1" to "17", ASCII digits only; false for anything else.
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

// The mode the arguments left after the options select.
Mode mode_of_rest(const std::vector<std::wstring>& arguments, std::size_t first) {
  if (arguments.size() - first == 1) {
    const std::wstring_view sole = arguments[first];
    if (sole == L"--help" || sole == L"-h") {
      return Mode::kHelp;
    }
    if (sole == L"--version") {
      return Mode::kVersion;
    }
    if (sole == L"-") {
      return Mode::kStream;
    }
  }
  return arguments.size() - first >= kCoefficients ? Mode::kEquation : Mode::kUsageError;
}

}  // namespace

Invocation parse_invocation(const std::vector<std::wstring>& arguments) {
  Invocation invocation;
  std::size_t i = 0;
  for (; i < arguments.size(); ++i) {
    const std::wstring_view argument = arguments[i];
    if (argument == L"--strict") {
      invocation.strict = true;
    } else if (argument == L"--exact") {
      invocation.exact = true;
    } else if (argument == L"--digits") {
      if (i + 1 == arguments.size() || !parse_digits(arguments[i + 1], invocation.digits)) {
        return usage_error("--digits needs a number from 1 to 17");
      }
      ++i;
    } else {
      break;
    }
  }
  invocation.first_coefficient = i;
  invocation.mode = mode_of_rest(arguments, i);
  if (invocation.mode == Mode::kUsageError) {
    invocation.error = "expected four coefficients, got " + std::to_string(arguments.size() - i);
  }
  return invocation;
}

}  // namespace cubic
