#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "common/number_text.h"

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Hexadecimal digits to the end of the text, at least one, value below 2^32.
bool ReadHex32(std::string_view digits, std::uint32_t* value) {
  if (digits.empty()) return false;
  std::uint64_t result = 0;
  for (const char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return false;
    result = result * 16 + static_cast<std::uint64_t>(digit);
    if (result > 0xFFFFFFFFull) return false;
  }
  *value = static_cast<std::uint32_t>(result);
  return true;
}

// Decimal digits to the end of the text with an optional leading sign, inside int32.
bool ReadDecimal32(std::string_view text, std::int32_t* value) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  std::int64_t magnitude = 0;
  for (const char c : text) {
    if (!IsDecimalDigit(c)) return false;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > 2147483648ll) return false;
  }
  const std::int64_t result = negative ? -magnitude : magnitude;
  if (result > std::numeric_limits<std::int32_t>::max()) return false;
  *value = static_cast<std::int32_t>(result);
  return true;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Length of the hexadecimal prefix that the text starts with among `prefixes`, 0 if none.
std::size_t HexPrefixLength(std::string_view text, std::initializer_list<std::string_view> prefixes) {
  for (const std::string_view prefix : prefixes) {
    if (StartsWith(text, prefix)) return prefix.size();
  }
  return 0;
}

// Length of a decimal number at the start of the text: digits with at most one separator
// before, among or after them, then an optional exponent with its own sign and digits.
// 0 when no number starts there.
std::size_t DecimalNumberLength(std::string_view text, char separator) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  bool digits = false;
  bool seenSeparator = false;
  for (; at < text.size(); ++at) {
    if (IsDecimalDigit(text[at])) {
      digits = true;
    } else if (text[at] == separator && !seenSeparator) {
      seenSeparator = true;
    } else {
      break;
    }
  }
  if (!digits) return 0;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponentDigits = exponent;
    while (exponent < text.size() && IsDecimalDigit(text[exponent])) ++exponent;
    if (exponent == exponentDigits) return 0;
    at = exponent;
  }
  return at;
}

// The decimal exponent of the first significant digit of a well-formed number with "."
// as its point and at least one digit other than 0; exponents far beyond every double
// are held at a billion, as only the sign of the result is relied on.
long long LeadingExponent(std::string_view plain) {
  const std::size_t end = std::min(plain.find_first_of("eE"), plain.size());
  const std::string_view mantissa = plain.substr(0, end);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  long long exponent = 0;
  for (std::size_t at = end + 1; at < plain.size(); ++at)
    if (IsDecimalDigit(plain[at])) exponent = std::min(exponent * 10 + (plain[at] - '0'), 1000000000ll);
  if (end + 1 < plain.size() && plain[end + 1] == '-') exponent = -exponent;
  const long long place = first < point ? static_cast<long long>(point - first) - 1
                                        : -static_cast<long long>(first - point);
  return place + exponent;
}

}  // namespace

// Hexadecimal carries no sign here, and above 7FFFFFFF it lies beyond the signed range.
std::int32_t ReadSettingsInteger(std::string_view text, std::int32_t defaultValue) {
  std::int32_t value = defaultValue;
  const std::size_t prefix = HexPrefixLength(text, {"$", "0x", "0X"});
  if (prefix == 0) return ReadDecimal32(text, &value) ? value : defaultValue;
  std::uint32_t bits = 0;
  if (!ReadHex32(text.substr(prefix), &bits) || bits > 0x7FFFFFFFu) return defaultValue;
  return static_cast<std::int32_t>(bits);
}

// The hexadecimal form is a 32-bit pattern; a sign before it negates that value.
bool ReadRateInteger(std::string_view text, std::int32_t* value) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  const std::string_view afterSign =
      !text.empty() && (text[0] == '+' || text[0] == '-') ? text.substr(1) : text;
  const std::size_t prefix = HexPrefixLength(afterSign, {"$", "0x", "0X", "x", "X"});
  if (prefix == 0) return ReadDecimal32(text, value);
  std::uint32_t bits = 0;
  if (!ReadHex32(afterSign.substr(prefix), &bits)) return false;
  if (text[0] == '-') bits = 0u - bits;
  *value = static_cast<std::int32_t>(bits);
  return true;
}

// A number beyond the range of a double does not convert; one too small for the least
// double is a number all the same, and reads as zero with its sign.
bool ReadFloat(std::string_view text, char separator, double* value) {
  if (text.empty() || DecimalNumberLength(text, separator) != text.size()) return false;
  std::string plain(text[0] == '+' ? text.substr(1) : text);
  for (char& c : plain) {
    if (c == separator) c = '.';
  }
  double result = 0;
  const auto read = std::from_chars(plain.data(), plain.data() + plain.size(), result);
  if (read.ec == std::errc::result_out_of_range && LeadingExponent(plain) < 0)
    result = plain[0] == '-' ? -0.0 : 0.0;
  else if (read.ec != std::errc() || read.ptr != plain.data() + plain.size())
    return false;
  *value = result;
  return true;
}

bool ReadFactor(std::string_view text, double* value) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return ReadFloat(text, '.', value);
}
