#pragma once
// Text and number helpers used everywhere: SQL literal escaping, BASIC-style
// Val/IsNumeric/Str, a truncating whole-number conversion that never sees NaN
// or infinity, Format for "0"/"00"/"#" patterns, and ASCII-only case handling
// that matches SQLite's UPPER and its case-insensitive comparisons.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Every ' doubled, for the few places that build literal SQL text.
std::string EscapeSQLData(const std::string& s);

// The leading number of s, as BASIC's Val reads it: leading blanks skipped,
// an optional sign, digits with at most one dot, an optional exponent
// ("1e3", "2.5E-2"); "&h"/"&o"/"&b" prefixes read hexadecimal/octal/binary.
// Empty text or text without a leading number gives 0; trailing text is ignored.
double Val(const std::string& s);

// True when s, apart from surrounding blanks, is one whole number as Val reads
// it (at least one digit, nothing after it). "" and "abc" and "12abc" are false.
bool IsNumeric(const std::string& s);

// Truncates toward zero; NaN gives 0, values beyond int64's range are clamped.
int64_t ToInteger(double v);

// A number the bank stores as text (a count, a score, a high score, a study
// time): Val's leading number, truncated, and brought into 0 ..
// kLargestStoredNumber. Every read of such a number goes through here, so a
// damaged or hand-edited bank shows no negative figure, and sums of them in
// int64_t cannot overflow (it would take 9 * 10^9 of them).
constexpr int64_t kLargestStoredNumber = 999'999'999;
int64_t StoredNumber(std::string_view text);
// Such a number as a window shows it: text that begins with a number (after
// blanks, a sign, digit or dot) becomes StoredNumber's figure; anything else
// ("", "E" for no result yet) is shown as stored.
std::string StoredFigure(const std::string& text);

// Formats a number with a pattern of the BASIC Format function's simple forms:
// "0" (whole number, at least one digit), "00" (at least two digits), "#"
// (no digit for zero), optionally with a decimal part ("0.0", "0.00", "#.##")
// and a trailing "%" (the value times 100). Rounds half away from zero.
// Negative values get a leading "-" unless they round to zero.
std::string Format(double v, const std::string& pattern);

// A number as text: whole numbers without a decimal part ("3", "-12"), other
// values with up to 15 significant digits and no trailing zeros ("2.5").
std::string Str(double v);
std::string Str(int64_t v);
inline std::string Str(int v) { return Str(int64_t(v)); }

// ASCII letters only, as SQLite's UPPER/LOWER do; other bytes unchanged.
std::string UpperASCII(const std::string& s);
std::string LowerASCII(const std::string& s);
// Equal apart from ASCII letter case (as SQLite's NOCASE).
bool EqualsIgnoreCase(const std::string& a, const std::string& b);

// Without surrounding blanks (spaces, tabs, CR, LF).
std::string Trim(const std::string& s);

// Text sizes in pixels that stay readable. 0 stands for the system size.
constexpr double kSmallestTextSize = 4;
constexpr double kLargestTextSize = 144;
// A size as it may be used: 0 (the system size) for 0, a negative size or
// NaN, otherwise the size brought into the readable range. Every size goes
// through here before it is converted to a whole number of pixels or points.
double ClampTextSize(double size);
// Whether a size is 0 (the system size) or inside the readable range.
bool IsReadableTextSize(double size);

}  // namespace platform
