// The shared text and number helpers, on tables of cases.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text.h"

using namespace platform;

// Pins down the shared text and number helpers, partly from tables of inputs and expected results
// run through one loop. Val reads the longest numeric start of a text and gives 0 when there is
// none, while IsNumeric wants the whole text to be a number: "12abc" reads as 12 yet is not
// numeric. A failing row does not stop its loop, so the streamed input tells which row it was.
TEST(Text, Val) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},         {"abc", 0},       {"12", 12},       {"  42", 42},      {"\t7", 7},
      {"-3", -3},      {"+4", 4},        {"3.75", 3.75},   {".5", 0.5},       {"5.", 5},
      {"12abc", 12},   {"1.2.3", 1.2},   {"1e3", 1000},    {"2.5E-1", 0.25},  {"1e", 1},
      {"1e+", 1},      {"-", 0},         {".", 0},         {"- 3", 0},        {"0012", 12},
      {"&hFF", 255},   {"&h10x", 16},    {"&o17", 15},     {"&b101", 5},      {"66%", 66},
      {"100 psi", 100}, {"1,000", 1},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
  // A number beyond the range of a double becomes infinity, not 0 or an error.
  EXPECT_TRUE(std::isinf(Val("1e999")));
}

// Blanks may surround the number but not split it, and an exponent needs its digits: "1e" fails
// here although Val reads it as 1.
TEST(Text, IsNumeric) {
  struct Case {
    const char* text;
    bool numeric;
  } cases[] = {
      {"", false},     {" ", false},    {"abc", false},  {"12", true},    {" 12 ", true},  {"-1.5", true},
      {"+2", true},    {"1e5", true},   {"12abc", false}, {"1.2.3", false}, {".", false},   {"-", false},
      {"&hFF", true},  {"3.", true},    {".5", true},     {"1 2", false},  {"E", false},  {"1e", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsNumeric(c.text), c.numeric) << '"' << c.text << '"';
}

TEST(Text, ToInteger) {
  EXPECT_EQ(ToInteger(0), 0);
  EXPECT_EQ(ToInteger(2.9), 2);
  // The fraction is cut toward zero, not floored, which would give -3.
  EXPECT_EQ(ToInteger(-2.9), -2);
  EXPECT_EQ(ToInteger(66.666), 66);
  // Converting NaN, infinity or an out-of-range double straight to an integer is undefined in C++,
  // so each needs a fixed result: 0 for NaN, the nearest limit for the others.
  EXPECT_EQ(ToInteger(std::nan("")), 0);
  EXPECT_EQ(ToInteger(std::numeric_limits<double>::infinity()), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(ToInteger(-std::numeric_limits<double>::infinity()), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(ToInteger(1e300), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(ToInteger(-1e300), std::numeric_limits<int64_t>::min());
  // The literal is 2^53 + 1, which a double cannot hold; it is already rounded to 2^53 before the
  // call.
  EXPECT_EQ(ToInteger(9007199254740993.0), 9007199254740992);
}

// Digits alone read straight; anything else as Val reads it; all within 0 ..
// kLargestStoredNumber.
TEST(Text, StoredNumber) {
  struct Case {
    const char* text;
    int64_t value;
  } cases[] = {
      {"", 0},          {"0", 0},          {"70", 70},             {"0070", 70},       {"999999999", 999999999},
      {"1000000000", kLargestStoredNumber}, {"12345678901234567890", kLargestStoredNumber},
      {" 85", 85},      {"85 ", 85},       {"85.9", 85},           {"-5", 0},          {"+7", 7},
      {"1e3", 1000},    {"1e19", kLargestStoredNumber},           {"E", 0},           {"&h10", 16},
  };
  for (const auto& c : cases) EXPECT_EQ(StoredNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(Text, Format) {
  // Halves round away from zero: 2.5 gives 3, where rounding to even would give 2. A result
  // rounded to zero loses its minus sign.
  struct Case {
    double v;
    const char* pattern;
    const char* text;
  } cases[] = {
      {0, "0", "0"},        {5, "0", "5"},          {59, "0", "59"},       {5, "00", "05"},
      {0, "00", "00"},      {59, "00", "59"},       {125, "00", "125"},    {2.5, "0", "3"},
      {3.5, "0", "4"},      {-2.5, "0", "-3"},      {2.4, "00", "02"},     {-0.4, "0", "0"},
      {0, "#", ""},         {7, "#", "7"},          {3.14159, "0.00", "3.14"}, {2.5, "0.0", "2.5"},
      {0.5, "#.##", ".5"},  {1234567, "#,##0", "1,234,567"}, {0.25, "0%", "25%"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.v, c.pattern), c.text) << c.v << " " << c.pattern;
}

TEST(Text, StrAndEscape) {
  EXPECT_EQ(Str(3.0), "3");
  EXPECT_EQ(Str(-12.0), "-12");
  EXPECT_EQ(Str(2.5), "2.5");
  EXPECT_EQ(Str(0.1), "0.1");
  EXPECT_EQ(Str(int64_t(66)), "66");
  EXPECT_EQ(Str(7), "7");
  EXPECT_EQ(EscapeSQLData("Officer's Duties"), "Officer''s Duties");
  // Each quote is doubled by itself, so escaping a text twice would change it.
  EXPECT_EQ(EscapeSQLData("''"), "''''");
  EXPECT_EQ(EscapeSQLData("none"), "none");
}

TEST(Text, CaseAndTrim) {
  EXPECT_EQ(UpperASCII("Officer's Duties"), "OFFICER'S DUTIES");
  EXPECT_EQ(UpperASCII("caf\xc3\xa9"), "CAF\xc3\xa9");  // only ASCII, as SQLite's UPPER
  EXPECT_EQ(LowerASCII("HoSe"), "hose");
  EXPECT_TRUE(EqualsIgnoreCase("Chapter", "CHAPTER"));
  EXPECT_FALSE(EqualsIgnoreCase("Chapter", "Chapters"));
  // These are the UTF-8 bytes of é and É, which stay different because only ASCII letters are
  // folded.
  EXPECT_FALSE(EqualsIgnoreCase("\xc3\xa9", "\xc3\x89"));
  EXPECT_EQ(Trim("  Alex \t\r\n"), "Alex");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("a b"), "a b");
}
