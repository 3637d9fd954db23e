#include <string>

#include <gtest/gtest.h>

#include "platform.hpp"
#include "support/locale.hpp"

namespace cubic::platform {
namespace {

using test::CtypeLocale;

TEST(Decode, StopsAtTheFirstUndecodableByte) {
  CtypeLocale utf8("C.UTF-8");
  CUBIC_REQUIRE_LOCALE(utf8);
  const std::vector<std::pair<std::string, std::wstring>> cases = {
      {"1\xC2\xA0"
       "2",
       L"1\u00A0"
       L"2"},
      {"12\xFF"
       "3",
       L"12\uFFFD"},
      {"12\x80", L"12\uFFFD"},
      {"1\xE2\x80", L"1\uFFFD"},  // cut short at the end
      // A NUL is a character, and the text goes on after it.
      {std::string("1\0"
                   "2",
                   3),
       std::wstring(L"1\0"
                    L"2",
                    3)},
      {std::string("\0\xFF", 2), std::wstring(L"\0\uFFFD", 2)},
      {"", L""},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(text, decode(bytes)) << testing::PrintToString(bytes);
    std::wstring reused = L"old text";
    decode_into(bytes, reused, ascii_compatible());
    EXPECT_EQ(text, reused) << testing::PrintToString(bytes);
  }
}

TEST(Decode, HighBytesEndTheTextInThePosixLocale) {
  CtypeLocale posix("POSIX");
  CUBIC_REQUIRE_LOCALE(posix);
  EXPECT_EQ(L"1\uFFFD", decode("1\xC2\xA0"
                               "2"));
  EXPECT_EQ(L" -1", decode(" -1"));
  EXPECT_TRUE(ascii_compatible());
}

TEST(DisplayText, EscapesControlsAndCuts) {
  CtypeLocale utf8("C.UTF-8");
  CUBIC_REQUIRE_LOCALE(utf8);
  EXPECT_EQ("2x", display_text(L"2x", 40));
  EXPECT_EQ("1\\t2\\n\\x01\\x7F\\u2028", display_text(L"1\t2\n\x01\x7f\u2028", 40));
  EXPECT_EQ(
      "\xE2\x88\x92"
      "1",
      display_text(L"\u2212"
                   L"1",
                   40));                                  // U+2212 as UTF-8
  EXPECT_EQ("12\\uFFFD", display_text(L"12\uFFFD", 40));  // an undecodable rest
  EXPECT_EQ("abc...", display_text(L"abcdef", 3));
  // Format characters, whatever block they are in; visible neighbours are not.
  EXPECT_EQ("\\xAD\\u061C\\u200D\\u2064\\u206F\\uFFFB\\U000E0041",
            display_text(L"\u00AD\u061C\u200D\u2064\u206F\uFFFB\U000E0041", 40));
  EXPECT_EQ("\xC3\xA9\xE2\x80\x90\xE2\x81\xB0", display_text(L"\u00E9\u2010\u2070", 40));
  // The edges of the tag characters: U+E001F is unassigned, U+E0020 a tag.
  EXPECT_EQ("\xF3\xA0\x80\x9F\\U000E0020\\U000E007F\xF3\xA0\x82\x80",
            display_text(L"\U000E001F\U000E0020\U000E007F\U000E0080", 40));
  EXPECT_EQ("1\\x002", display_text(std::wstring(L"1\0"
                                                 L"2",
                                                 3),
                                    40));
  CtypeLocale posix("POSIX");
  CUBIC_REQUIRE_LOCALE(posix);
  EXPECT_EQ(
      "\\u2212"
      "1",
      display_text(L"\u2212"
                   L"1",
                   40));  // not in ASCII
}

// Where the locale cannot show a character, it is escaped: on Windows
// everything beyond ASCII is, and U+FFFF is the last of the 16-bit codes.
TEST(DisplayText, EscapesWhatTheLocaleCannotShow) {
  CtypeLocale c_locale("C");
  ASSERT_TRUE(c_locale.active());
  EXPECT_EQ("\\uFFFF\\u0100\\xFF~", display_text(L"\uFFFF\u0100\u00FF~", 40));
}

}  // namespace
}  // namespace cubic::platform
