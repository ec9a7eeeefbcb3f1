/*
 * Checks the first sixteen decimal digits and the exponent that FloatLeadingDigits gives for a
 * float against the exact ReferenceDigits, over whole ranges of neighbouring floats and over
 * random ones. A last test compares finished texts instead, so that the float path and the double
 * path cannot drift apart. The random draws use fixed seeds, so a failure comes back on the next
 * run.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "common/leading_digits.h"
#include "common/number_text.h"
#include "tests/unit/common/reference_digits.h"

namespace {

float FromBits(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::uint32_t ToBits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Every float from `first` up to but excluding `last`; stops at the first mismatch.
void ExpectBinadeExact(float first, float last) {
  // Neighbouring positive floats have neighbouring bit patterns, so adding one steps to the next
  // float: 1.0f is 0x3F800000 and 2.0f is 0x40000000, 2^23 values apart.
  for (std::uint32_t bits = ToBits(first); bits != ToBits(last); ++bits) {
    const float value = FromBits(bits);
    const TLeadingDigits want = ReferenceDigits(value);
    const TLeadingDigits got = FloatLeadingDigits(value);
    if (!SameDigits(got, want)) {
      FAIL() << "float bits 0x" << std::hex << bits << std::dec << ": got " << got.Digits << "E"
             << got.Exponent << ", want " << want.Digits << "E" << want.Exponent;
    }
  }
}

TEST(FloatLeadingDigits, EveryFloatFrom2048To4096) { ExpectBinadeExact(2048.0f, 4096.0f); }

TEST(FloatLeadingDigits, EveryFloatFromOneToTwo) { ExpectBinadeExact(1.0f, 2.0f); }

TEST(FloatLeadingDigits, EveryFloatOfTheBandSumBinade) { ExpectBinadeExact(2097152.0f, 4194304.0f); }

TEST(FloatLeadingDigits, EveryFloatOfAThousandthsBinade) { ExpectBinadeExact(0x1p-10f, 0x1p-9f); }

TEST(FloatLeadingDigits, EveryFloatAbove1E15Binade) { ExpectBinadeExact(0x1p50f, 0x1p51f); }

TEST(FloatLeadingDigits, EverySubnormal) { ExpectBinadeExact(FromBits(1), FromBits(0x00800000)); }

TEST(FloatLeadingDigits, RandomBitPatterns) {
  std::mt19937 random(20270101);
  int checked = 0;
  while (checked < 4000000) {
    // The mask clears the sign bit, because ReferenceDigits takes the first character as a digit
    // and a minus would spoil it.
    const float value = FromBits(random() & 0x7FFFFFFFu);
    if (!std::isfinite(value) || value == 0) continue;
    ++checked;
    const TLeadingDigits want = ReferenceDigits(value);
    const TLeadingDigits got = FloatLeadingDigits(value);
    ASSERT_TRUE(SameDigits(got, want))
        << "float bits 0x" << std::hex << ToBits(value);
  }
}

// The float path and the double path share the layout; they must agree on every text.
TEST(FloatLeadingDigits, FloatTextEqualsWidenedDoubleText) {
  std::mt19937 random(7);
  for (int i = 0; i < 200000; ++i) {
    // No mask here: signs, zeros, infinities and NaNs must agree too.
    const float value = FromBits(random());
    char floatText[kMaxNumberText];
    char doubleText[kMaxNumberText];
    const std::size_t floatLength = FormatGeneralFloat(value, ',', floatText);
    const std::size_t doubleLength = FormatGeneral(value, ',', doubleText);
    ASSERT_EQ(std::string(floatText, floatLength), std::string(doubleText, doubleLength))
        << "float bits 0x" << std::hex << ToBits(value);
  }
}

}  // namespace
