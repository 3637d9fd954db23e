// A scoped LC_CTYPE for tests of locale-dependent text.
#pragma once

#include <clocale>
#include <string>

namespace cubic::test {

class CtypeLocale {
 public:
  explicit CtypeLocale(const char* name) : saved_(std::setlocale(LC_CTYPE, nullptr)) {
    active_ = std::setlocale(LC_CTYPE, name) != nullptr;
  }
  ~CtypeLocale() { std::setlocale(LC_CTYPE, saved_.c_str()); }
  CtypeLocale(const CtypeLocale&) = delete;
  CtypeLocale& operator=(const CtypeLocale&) = delete;
  bool active() const { return active_; }

 private:
  std::string saved_;
  bool active_ = false;
};

}  // namespace cubic::test

// Windows' C runtime has no "C.UTF-8" or "POSIX": tests of those skip there.
#ifdef _WIN32
#define CUBIC_REQUIRE_LOCALE(guard) \
  if (!(guard).active()) GTEST_SKIP() << "no such locale in this C runtime"
#else
#define CUBIC_REQUIRE_LOCALE(guard) ASSERT_TRUE((guard).active())
#endif
