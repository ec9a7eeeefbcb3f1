#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "common/char_words.h"
#include "common/decimal_digits.h"
#include "common/leading_digits.h"

namespace {

// A value rounded to 15 significant digits: its fifteen digit characters (the first
// nonzero, then a '0'), how many come before the trailing zeros, and the power of ten of
// the first.
struct TRounded {
  TCharWords Chars;
  int Count;
  int LeadPower;
};

constexpr std::uint32_t kTenPow8 = 100000000;

// Rounds to 15 significant digits, the sixteenth deciding from 5 up. A carry into a new
// power of ten simply gives that power (999999999999999.5 becomes 1E15), and the form
// follows the rounded value.
TRounded RoundTo15(TLeadingDigits leading) {
  // One 64-bit division, the rest in 32 bits: the 32-bit build calls a library routine
  // for each 64-bit one. high holds the first eight digits, rest the next eight with the
  // rounding half added at the last.
  const std::uint64_t halfAdded = leading.Digits + 5;
  std::uint32_t high = static_cast<std::uint32_t>(halfAdded / kTenPow8);
  const std::uint32_t rest = static_cast<std::uint32_t>(halfAdded) - high * kTenPow8;
  int leadPower = leading.Exponent;
  if (high == kTenPow8) {
    high = kTenPow8 / 10;
    ++leadPower;
  }
  // The sixteenth digit's place becomes a zero.
  const TCharWords chars{EightDigitChars(high), EightDigitChars(rest / 10 * 10)};
  return {chars, CountBeforeTrailingZeros(chars), leadPower};
}

// Up to 16 zeros.
char* WriteZeros(int count, char* out) { return CopyShort("0000000000000000", count, out); }

// Texts for values that the system never produces but a hand-edited file may hold; they
// read back as "not a number", so the key's default returns.
std::size_t WriteNonFinite(double value, char* out) {
  const char* text = std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
  const int length = static_cast<int>(std::strlen(text));
  CopyShort(text, length, out);
  return static_cast<std::size_t>(length);
}

// digits[0..count) with the separator after the first `integerDigits` of them, if more follow.
char* WriteSplit(const char* digits, int count, int integerDigits, char separator, char* out) {
  out = CopyShort(digits, integerDigits, out);
  if (count == integerDigits) return out;
  *out++ = separator;
  return CopyShort(digits + integerDigits, count - integerDigits, out);
}

char* WriteExponent(int exponent, int minimumDigits, char* out) {
  if (exponent < 0) *out++ = '-';
  const std::uint32_t magnitude = static_cast<std::uint32_t>(exponent < 0 ? -exponent : exponent);
  const int zeros = minimumDigits - (magnitude >= 100 ? 3 : magnitude >= 10 ? 2 : 1);
  if (zeros > 0) out = WriteZeros(zeros, out);
  return WriteUnsigned32(magnitude, out);
}

// The digits from `integerDigits` on, after the separator, if any remain.
char* WriteFraction(const TRounded& value, int integerDigits, char separator, char* out) {
  if (value.Count <= integerDigits) return out;
  *out++ = separator;
  return StoreChars(CharsFrom(value.Chars, integerDigits), value.Count - integerDigits, out);
}

std::size_t FormatGeneralDigits(bool negative, TLeadingDigits leading, char separator,
                                char* out) {
  const TRounded value = RoundTo15(leading);
  char* const start = out;
  if (negative) *out++ = '-';
  const int lead = value.LeadPower;
  if (lead >= 0 && lead < 15) {
    out = StoreChars(value.Chars, lead + 1, out);
    out = WriteFraction(value, lead + 1, separator, out);
  } else if (lead < 0 && lead >= -4) {
    *out++ = '0';
    *out++ = separator;
    out = WriteZeros(-lead - 1, out);
    out = StoreChars(value.Chars, value.Count, out);
  } else {
    out = StoreChars(value.Chars, 1, out);
    out = WriteFraction(value, 1, separator, out);
    *out++ = 'E';
    out = WriteExponent(lead, 1, out);
  }
  return static_cast<std::size_t>(out - start);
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

// Room for a sign and the 309 digits of the largest double.
constexpr std::size_t kMaxWholeText = 310;

// An integral value exactly: within the 64-bit range through the fast integer digits,
// beyond it the digits of the binary value itself, which to_chars at precision 0 gives
// exactly.
std::size_t FormatWhole(double integral, char* out) {
  if (!std::isfinite(integral) || std::fabs(integral) < kTwoPow63) return FormatInteger(Saturate(integral), out);
  return static_cast<std::size_t>(
      std::to_chars(out, out + kMaxWholeText, integral, std::chars_format::fixed, 0).ptr - out);
}

// Explicit rather than nearbyint: the player may have changed the rounding mode.
double RoundHalfEvenWhole(double value) {
  double whole = std::trunc(value);
  const double fraction = std::fabs(value - whole);
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) {
    whole += std::copysign(1.0, value);
  }
  return whole;
}

std::uint64_t PowerOfTen(int exponent) {
  std::uint64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

std::string NonFiniteText(double value) {
  char text[kMaxNumberText];
  return std::string(text, WriteNonFinite(value, text));
}

// A value rounded once, half away from zero, on the exact value: at the third decimal or
// the fifth significant digit, whichever keeps fewer digits. Decimals is below 0 from six
// integer digits on, where places before the point are dropped too.
struct TThreeDecimals {
  bool Negative;  // a value that rounds to zero has no sign
  std::uint32_t Units;  // the rounded value in units of 10^-Decimals
  int Decimals;
};

TThreeDecimals RoundThreeDecimals(double value) {
  TLeadingDigits leading{0, -100};
  if (value != 0) leading = DoubleLeadingDigits(std::fabs(value));
  const int integerDigits = leading.Exponent >= 0 ? leading.Exponent + 1 : 0;
  const int decimals = integerDigits > 2 ? 5 - integerDigits : 3;
  const int kept = leading.Exponent + 1 + decimals;  // significant digits
  std::uint32_t units = 0;
  if (kept >= 0) {
    const std::uint64_t withNext = leading.Digits / PowerOfTen(15 - kept);
    units = static_cast<std::uint32_t>((withNext + 5) / 10);
  }
  return {value < 0 && units != 0, units, decimals};
}

// The integer digits, the places that the rounding dropped written as zeros, then the
// separator and exactly three decimals.
std::string FixedThreeDecimals(const TThreeDecimals& rounded, char separator) {
  char text[kMaxNumberText];
  char* out = text;
  if (rounded.Negative) *out++ = '-';
  const int decimals = rounded.Decimals > 0 ? rounded.Decimals : 0;
  const std::uint32_t unit = static_cast<std::uint32_t>(PowerOfTen(decimals));
  out = WriteUnsigned32(rounded.Units / unit, out);
  std::string fixed(text, static_cast<std::size_t>(out - text));
  if (rounded.Decimals < 0) fixed.append(static_cast<std::size_t>(-rounded.Decimals), '0');
  char fraction[4] = {separator};
  WriteThreeDigits(rounded.Units % unit * (1000 / unit), fraction + 1);
  return fixed.append(fraction, 4);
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
  char* end = out;
  std::uint64_t magnitude = static_cast<std::uint64_t>(value);
  if (value < 0) {
    *end++ = '-';
    magnitude = 0 - magnitude;
  }
  return static_cast<std::size_t>(WriteUnsigned(magnitude, end) - out);
}

std::string FormatInteger(std::int64_t value) {
  char text[kMaxNumberText];
  return std::string(text, FormatInteger(value, text));
}

std::string FormatRounded(double value) {
  char text[kMaxWholeText];
  return std::string(text, FormatWhole(RoundHalfEvenWhole(value), text));
}

// Beyond the 64-bit range a float is integral already.
std::size_t FormatTruncated(float value, char* out) {
  const double widened = value;
  if (std::fabs(widened) < kTwoPow63) return FormatInteger(Truncate(widened), out);
  return FormatWhole(widened, out);
}

std::int64_t RoundHalfEven(double value) { return Saturate(RoundHalfEvenWhole(value)); }

std::int64_t RoundHalfAwayFromZero(double value) { return Saturate(std::round(value)); }

// The conversion truncates by itself; only values beyond its range need care. The 32-bit
// conversion first: the 32-bit build has no single instruction for the 64-bit one.
std::int64_t Truncate(double value) {
  if (value < 2147483648.0 && value > -2147483649.0) return static_cast<std::int32_t>(value);
  if (value < kTwoPow63 && value >= -kTwoPow63) return static_cast<std::int64_t>(value);
  return Saturate(value);
}

std::string FormatThreeDecimals(double value, char separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const TThreeDecimals rounded = RoundThreeDecimals(value);
  if (rounded.Decimals >= 0 && rounded.Units < PowerOfTen(5 + rounded.Decimals))
    return FixedThreeDecimals(rounded, separator);
  char text[kMaxNumberText];
  char* out = text;
  if (rounded.Negative) *out++ = '-';
  char digits[32];
  int count = static_cast<int>(WriteUnsigned32(rounded.Units, digits) - digits);
  const int exponent = count - 1 - rounded.Decimals;
  while (digits[count - 1] == '0') --count;
  out = WriteSplit(digits, count, 1, separator, out);
  *out++ = 'E';
  out = WriteExponent(exponent, 3, out);
  return std::string(text, static_cast<std::size_t>(out - text));
}

std::string FormatFixedThreeDecimals(double value, char separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  return FixedThreeDecimals(RoundThreeDecimals(value), separator);
}
