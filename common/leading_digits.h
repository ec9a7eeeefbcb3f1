// The first sixteen significant decimal digits of a binary value, exact: the system's
// number texts round from these by their own rules (half up at the sixteenth digit,
// half away from zero at the third decimal), which the standard library's round-half-even
// conversions cannot give. Pure functions, used by number_text.cpp.
#pragma once

#include <cstdint>

// value = Digits x 10^(Exponent - 15) plus less than one unit of the last digit;
// Digits holds exactly sixteen digits, Exponent is the power of ten of the leading one.
struct TLeadingDigits {
  std::uint64_t Digits;
  int Exponent;
};

constexpr std::uint64_t kSixteenDigits = 1000000000000000ull;  // 10^15, the smallest

TLeadingDigits DoubleLeadingDigits(double magnitude);
TLeadingDigits FloatLeadingDigits(float magnitude);
