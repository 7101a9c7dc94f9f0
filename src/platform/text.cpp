/*
 * Turns text into numbers and numbers into text by plain byte rules. Reading measures first: one
 * scanner finds how many characters form a number, and only that stretch is converted. Val accepts
 * any such prefix, while IsNumeric wants the measured length to cover the whole trimmed text. The
 * stored-number readers build on Val and bring its result within bounds. No function keeps state
 * between calls.
 */
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number at s[i]: optional sign, digits with at most one dot,
// optional exponent. 0 when there is no digit.
size_t NumberLength(const std::string& s, size_t i) {
  size_t j = i;
  if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
  size_t digits = 0;
  while (j < s.size() && IsDigit(s[j])) ++j, ++digits;
  if (j < s.size() && s[j] == '.') {
    ++j;
    while (j < s.size() && IsDigit(s[j])) ++j, ++digits;
  }
  // A lone sign or dot ends here, while ".5" and "5." both pass.
  if (digits == 0) return 0;
  if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
    size_t k = j + 1;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    // The exponent counts only when a digit follows it. "2e+" therefore measures 1: Val reads 2,
    // and IsNumeric refuses the text because characters are left over.
    if (k < s.size() && IsDigit(s[k])) {
      while (k < s.size() && IsDigit(s[k])) ++k;
      j = k;
    }
  }
  return j - i;
}

// "&hFF", "&o17", "&b101": the length of the prefix and digits, and the value.
size_t RadixNumber(const std::string& s, size_t i, double* value) {
  if (i + 2 > s.size() || s[i] != '&') return 0;
  // Setting bit 0x20 turns an upper-case ASCII letter into its lower-case one, so "&HFF" reads
  // like "&hff".
  char r = char(s[i + 1] | 0x20);
  int base = r == 'h' ? 16 : r == 'o' ? 8 : r == 'b' ? 2 : 0;
  if (base == 0) return 0;
  size_t j = i + 2;
  uint64_t v = 0;
  for (; j < s.size(); ++j) {
    char c = s[j];
    // 99 is above every base, so a character that is no digit stops the loop just as a digit too
    // large for the base does. "&b102" gives 2 with length 4, and "&hFF" gives 15 * 16 + 15 = 255.
    int d = IsDigit(c) ? c - '0' : (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10 : 99;
    if (d >= base) break;
    v = v * uint64_t(base) + uint64_t(d);
  }
  // A prefix without digits is no number, which keeps "&h" from passing as numeric.
  if (j == i + 2) return 0;
  *value = double(v);
  return j - i;
}

// Needs a stretch measured by NumberLength with n above 0, since the first character is read
// unchecked.
double ParseNumber(const std::string& s, size_t i, size_t n) {
  const char* first = s.data() + i;
  const char* last = first + n;
  if (*first == '+') ++first;  // from_chars takes no '+'
  double v = 0;
  auto r = std::from_chars(first, last, v);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large or too small in magnitude: infinity or zero with its sign.
    bool neg = *first == '-';
    // from_chars leaves v untouched when out of range, so the result is rebuilt from the signs:
    // "1e-400" gives 0, "-1e400" minus infinity. Reading first[e + 1] stays in range because
    // NumberLength takes an "e" only with a digit after it.
    size_t e = std::string(first, last).find_first_of("eE");
    bool tiny = e != std::string::npos && first[e + 1] == '-';
    v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    if (neg) v = -v;
  }
  return v;
}

}  // namespace

// Adds no surrounding quotes; "it's" becomes "it''s".
std::string EscapeSQLData(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out;
}

double Val(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  double radix = 0;
  if (RadixNumber(s, i, &radix)) return radix;
  size_t n = NumberLength(s, i);
  return n == 0 ? 0.0 : ParseNumber(s, i, n);
}

bool IsNumeric(const std::string& s) {
  std::string t = Trim(s);
  if (t.empty()) return false;
  double radix = 0;
  if (size_t n = RadixNumber(t, 0, &radix)) return n == t.size();
  return NumberLength(t, 0) == t.size();
}

int64_t ToInteger(double v) {
  // Converting NaN or an out-of-range double to an integer is undefined in C++, so these cases are
  // settled before the cast. Exactly -2^63 fits and goes through it.
  if (std::isnan(v)) return 0;
  // 2^63 is exactly representable; anything at or beyond it is clamped.
  constexpr double kLimit = 9223372036854775808.0;
  if (v >= kLimit) return std::numeric_limits<int64_t>::max();
  if (v < -kLimit) return std::numeric_limits<int64_t>::min();
  return int64_t(std::trunc(v));
}

int64_t StoredNumber(std::string_view text) {
  // Digits alone, as the program stores its numbers, are their own figure
  // (nine of them are within the bounds): a pass over thousands of stored
  // scores reads them without parsing.
  if (!text.empty() && text.size() <= 9) {
    int64_t n = 0;
    for (char c : text) {
      if (c < '0' || c > '9') {
        // Digits alone can't give -1, so it marks text for the slower path below. There "-5"
        // becomes 0, "12.7" becomes 12, and "1e300" is clamped twice, ending at 999999999.
        n = -1;
        break;
      }
      n = n * 10 + (c - '0');
    }
    if (n >= 0) return n;
  }
  return std::clamp<int64_t>(ToInteger(Val(std::string(text))), 0, kLargestStoredNumber);
}

std::string StoredFigure(const std::string& text) {
  const std::string t = Trim(text);
  // "&" is not in the list, so "&hFF" is shown as stored although StoredNumber would read 255.
  if (t.empty() || std::string("+-.0123456789").find(t[0]) == std::string::npos) return text;
  return Str(StoredNumber(t));
}

std::string Format(double v, const std::string& pattern) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  std::string pat = pattern;
  bool percent = !pat.empty() && pat.back() == '%';
  if (percent) {
    pat.pop_back();
    v *= 100;
  }
  size_t dot = pat.find('.');
  std::string intPat = pat.substr(0, dot);
  std::string decPat = dot == std::string::npos ? "" : pat.substr(dot + 1);
  int minInt = 0, decimals = 0, minDec = 0;
  bool grouping = false;
  for (char c : intPat) {
    if (c == '0') ++minInt;
    if (c == ',') grouping = true;
  }
  for (char c : decPat) {
    if (c == '0') ++minDec, ++decimals;
    if (c == '#') ++decimals;
  }

  // Round half away from zero at the wanted number of decimals.
  double scale = std::pow(10.0, decimals);
  double scaled = std::round(std::fabs(v) * scale);
  std::string digits;
  if (scaled < 1e18) {
    digits = std::to_string(uint64_t(scaled));
  } else {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", scaled);
    digits = buf;
  }
  // Pads so that at least one digit stands before the decimals: 0.05 with "0.00" has the digits
  // "5", padded to "005" and split into "0" and "05".
  if (int(digits.size()) <= decimals) digits.insert(0, size_t(decimals + 1 - int(digits.size())), '0');
  std::string intDigits = digits.substr(0, digits.size() - size_t(decimals));
  std::string decDigits = digits.substr(digits.size() - size_t(decimals));

  // Leading zeros only as many as the pattern asks ("#" shows no zero).
  size_t firstNonZero = intDigits.find_first_not_of('0');
  intDigits = firstNonZero == std::string::npos ? "" : intDigits.substr(firstNonZero);
  if (int(intDigits.size()) < minInt) intDigits.insert(0, size_t(minInt - int(intDigits.size())), '0');
  if (grouping) {
    // Working from the right keeps the positions still to come valid: "1234567" gets a comma at 4,
    // then at 1.
    for (int i = int(intDigits.size()) - 3; i > 0; i -= 3) intDigits.insert(size_t(i), ",");
  }
  while (int(decDigits.size()) > minDec && decDigits.back() == '0') decDigits.pop_back();

  std::string out;
  if (v < 0 && scaled != 0) out += '-';
  out += intDigits;
  if (!decDigits.empty()) out += "." + decDigits;
  if (percent) out += '%';
  return out;
}

std::string Str(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  // Below 1e15 a whole number converts exactly, and -0.0 comes out as "0". From there on "%.15g"
  // may use an exponent (1e15 gives "1e+15"), which Val reads back.
  if (v == std::trunc(v) && std::fabs(v) < 1e15) return Str(int64_t(v));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  std::string s = buf;
  // snprintf follows LC_NUMERIC; numbers in the bank always use a dot.
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}

std::string Str(int64_t v) { return std::to_string(v); }

// Bytes of multi-byte UTF-8 characters lie outside a to z, so they pass unchanged.
std::string UpperASCII(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return out;
}

std::string LowerASCII(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// For text of blanks alone b reaches e, and the result is empty.
std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

double ClampTextSize(double size) {
  if (!(size > 0)) return 0;  // also NaN
  return std::min(std::max(size, kSmallestTextSize), kLargestTextSize);
}

// NaN fails every comparison and is refused.
bool IsReadableTextSize(double size) { return size == 0 || (size >= kSmallestTextSize && size <= kLargestTextSize); }

}  // namespace platform
