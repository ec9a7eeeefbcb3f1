#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "common/leading_digits.h"

namespace {

// A decimal value Digits x 10^Exponent, Digits without trailing zeros.
struct TDecimal {
  std::uint64_t Digits;
  int Exponent;
};

TDecimal WithoutTrailingZeros(std::uint64_t digits, int exponent) {
  if (digits == 0) return {0, 0};
  while (digits % 10 == 0) {
    digits /= 10;
    ++exponent;
  }
  return {digits, exponent};
}

// Rounds to 15 significant digits, the sixteenth deciding from 5 up. A carry into a new
// power of ten simply gives that power (999999999999999.5 becomes 1E15).
TDecimal RoundTo15(TLeadingDigits leading) {
  std::uint64_t digits = leading.Digits / 10;
  if (leading.Digits % 10 >= 5) ++digits;
  return WithoutTrailingZeros(digits, leading.Exponent - 14);
}

int CountDigits(std::uint64_t value) {
  int count = 1;
  while (value >= 10) {
    value /= 10;
    ++count;
  }
  return count;
}

char* WriteDigits(std::uint64_t value, char* out) {
  return std::to_chars(out, out + 20, value).ptr;
}

char* WriteZeros(int count, char* out) {
  std::memset(out, '0', static_cast<std::size_t>(count));
  return out + count;
}

// Texts for values that the system never produces but a hand-edited file may hold; they
// read back as "not a number", so the key's default returns.
std::size_t WriteNonFinite(double value, char* out) {
  const char* text = std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
  const std::size_t length = std::strlen(text);
  std::memcpy(out, text, length);
  return length;
}

// digits[0..count) with the separator after the first `integerDigits` of them.
char* WriteSplit(const char* digits, int count, int integerDigits, char separator, char* out) {
  std::memcpy(out, digits, static_cast<std::size_t>(integerDigits));
  out += integerDigits;
  if (count > integerDigits) {
    *out++ = separator;
    std::memcpy(out, digits + integerDigits, static_cast<std::size_t>(count - integerDigits));
    out += count - integerDigits;
  }
  return out;
}

// The general layout of a rounded nonzero value; `leadPower` is the power of ten of its
// first digit.
char* WriteGeneralLayout(TDecimal value, char separator, char* out) {
  char digits[20] = {};
  const int count = static_cast<int>(WriteDigits(value.Digits, digits) - digits);
  const int leadPower = value.Exponent + count - 1;
  if (leadPower >= 15 || leadPower < -4) {
    out = WriteSplit(digits, count, 1, separator, out);
    *out++ = 'E';
    return std::to_chars(out, out + 8, leadPower).ptr;
  }
  if (leadPower < 0) {
    *out++ = '0';
    *out++ = separator;
    out = WriteZeros(-leadPower - 1, out);
    std::memcpy(out, digits, static_cast<std::size_t>(count));
    return out + count;
  }
  if (count <= leadPower + 1) {
    std::memcpy(out, digits, static_cast<std::size_t>(count));
    return WriteZeros(leadPower + 1 - count, out + count);
  }
  return WriteSplit(digits, count, leadPower + 1, separator, out);
}

std::size_t FormatGeneralDigits(bool negative, TLeadingDigits leading, char separator,
                                char* out) {
  char* const start = out;
  if (negative) *out++ = '-';
  return static_cast<std::size_t>(WriteGeneralLayout(RoundTo15(leading), separator, out) - start);
}

std::size_t WriteZero(char* out) {
  *out = '0';
  return 1;
}

constexpr double kTwoPow63 = 9223372036854775808.0;

// An integral value (or NaN) to 64 bits: beyond the range the nearest end, NaN 0.
std::int64_t Saturate(double integral) {
  if (std::isnan(integral)) return 0;
  if (integral >= kTwoPow63) return std::numeric_limits<std::int64_t>::max();
  if (integral < -kTwoPow63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(integral);
}

std::uint64_t PowerOfTen(int exponent) {
  std::uint64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

}  // namespace

std::size_t FormatGeneral(double value, char separator, char* out) {
  if (!std::isfinite(value)) return WriteNonFinite(value, out);
  if (value == 0) return WriteZero(out);
  return FormatGeneralDigits(value < 0, DoubleLeadingDigits(std::fabs(value)), separator, out);
}

std::string FormatGeneral(double value, char separator) {
  char text[kMaxNumberText];
  return std::string(text, FormatGeneral(value, separator, text));
}

std::size_t FormatGeneralFloat(float value, char separator, char* out) {
  if (!std::isfinite(value)) return WriteNonFinite(value, out);
  if (value == 0) return WriteZero(out);
  return FormatGeneralDigits(value < 0, FloatLeadingDigits(std::fabs(value)), separator, out);
}

std::size_t FormatInteger(std::int64_t value, char* out) {
  return static_cast<std::size_t>(std::to_chars(out, out + 20, value).ptr - out);
}

std::string FormatInteger(std::int64_t value) {
  char text[kMaxNumberText];
  return std::string(text, FormatInteger(value, text));
}

// Explicit rather than nearbyint: the player may have changed the rounding mode.
std::int64_t RoundHalfEven(double value) {
  double whole = std::trunc(value);
  const double fraction = std::fabs(value - whole);
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) {
    whole += std::copysign(1.0, value);
  }
  return Saturate(whole);
}

std::int64_t RoundHalfAwayFromZero(double value) { return Saturate(std::round(value)); }

std::int64_t Truncate(double value) { return Saturate(std::trunc(value)); }

// Rounded once, half away from zero, on the exact value: at the third decimal or the
// fifth significant digit, whichever keeps fewer digits. A value that rounds to zero has
// no sign.
std::string FormatThreeDecimals(double value, char separator) {
  char text[kMaxNumberText];
  if (!std::isfinite(value)) return std::string(text, WriteNonFinite(value, text));
  TLeadingDigits leading{0, -100};
  if (value != 0) leading = DoubleLeadingDigits(std::fabs(value));
  const int integerDigits = leading.Exponent >= 0 ? leading.Exponent + 1 : 0;
  const int decimals = integerDigits > 2 ? 5 - integerDigits : 3;
  const int kept = integerDigits + decimals + (leading.Exponent < 0 ? leading.Exponent + 1 : 0);
  std::uint64_t rounded = 0;
  if (kept >= 0) {
    rounded = leading.Digits / PowerOfTen(16 - kept);
    if (leading.Digits / PowerOfTen(15 - kept) % 10 >= 5) ++rounded;
  }
  const int power = leading.Exponent - kept + 1;  // of the last kept digit
  char* out = text;
  if (value < 0 && rounded != 0) *out++ = '-';
  if (rounded != 0 && power + CountDigits(rounded) > 5) {
    const TDecimal shown = WithoutTrailingZeros(rounded, power);
    char digits[20] = {};
    const int count = static_cast<int>(WriteDigits(shown.Digits, digits) - digits);
    out = WriteSplit(digits, count, 1, separator, out);
    *out++ = 'E';
    const int exponent = shown.Exponent + count - 1;
    out = WriteZeros(exponent < 10 ? 2 : exponent < 100 ? 1 : 0, out);
    out = std::to_chars(out, out + 4, exponent).ptr;
    return std::string(text, static_cast<std::size_t>(out - text));
  }
  const std::uint64_t thousandths = rounded * PowerOfTen(power + 3);
  out = WriteDigits(thousandths / 1000, out);
  *out++ = separator;
  char decimalsText[4];
  std::to_chars(decimalsText, decimalsText + 4, 1000 + thousandths % 1000);
  std::memcpy(out, decimalsText + 1, 3);
  out += 3;
  return std::string(text, static_cast<std::size_t>(out - text));
}
