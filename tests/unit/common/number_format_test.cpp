/*
 * Pins down the text of numbers and the rounding beneath it, one table per form: the general form
 * with up to 15 significant digits, plain integers, and the two forms with three decimals. Table
 * rows carry a reason, which goes into the trace so that a failing row names itself. Forms that
 * write into a caller's buffer are run over 0xCC bytes, which show a write just past the text. The
 * general double form and the integer form also return strings, and these must equal the text in
 * the buffer.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "common/number_text.h"

namespace {

// Formats into a buffer of sentinels and checks that nothing beyond the text was touched.
std::string FormatChecked(std::size_t (*format)(double, char, char*), double value, char separator) {
  // One byte more than the longest text, so that text[length] can be read even when length is
  // kMaxNumberText.
  char text[kMaxNumberText + 1];
  std::memset(text, 0xCC, sizeof text);
  const std::size_t length = format(value, separator, text);
  EXPECT_LE(length, kMaxNumberText);
  // The byte after the text must still be 0xCC, so the format functions write no terminating zero;
  // callers have to use the returned length.
  EXPECT_EQ(static_cast<unsigned char>(text[length]), 0xCC);
  return std::string(text, length);
}

// Gives the float form the signature that FormatChecked takes. A double that is not a float is
// rounded to the nearest one here, before any digit is produced.
std::size_t FormatFloatAsDouble(double value, char separator, char* out) {
  return FormatGeneralFloat(static_cast<float>(value), separator, out);
}

std::size_t FormatDouble(double value, char separator, char* out) {
  return FormatGeneral(value, separator, out);
}

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(GeneralForm, DoubleTable) {
  struct Case { double value; char separator; const char* want; const char* why; };
  // The form is chosen after rounding to 15 digits, not before. 999999999999999.5 has the digits
  // 9999999999999995; the sixteenth, 5, carries through all the nines and gives 1E15.
  // 0.00009999999999999999 lies below 1E-4 but rounds up to it, so it is written as 0.0001. A tie
  // goes up: 2048.000244140625 ends in 2 then 5 and becomes 2048.00024414063, where rounding to
  // even would give 2048.00024414062.
  const Case cases[] = {
      {0.0, '.', "0", "zero is positional"},
      {-0.0, '.', "0", "negative zero has no sign"},
      {37.5, '.', "37.5", "short exact value"},
      {37.5, ',', "37,5", "decimal comma"},
      {-37.5, '.', "-37.5", "leading minus"},
      {10.0, '.', "10", "trailing zeros dropped, no separator"},
      {11025.0, '.', "11025", "integer"},
      {0.1, '.', "0.1", "double 0.1 rounds to its short form at 15 digits"},
      {0.0001, '.', "0.0001", "smallest positional power"},
      {0.00001, '.', "1E-5", "below 1E-4 the E form, no leading zeros in the exponent"},
      {-0.00001, '.', "-1E-5", "negative E form"},
      {1.5e20, '.', "1.5E20", "no plus in the exponent"},
      {1.5e20, ',', "1,5E20", "separator in the E form"},
      {1e15, '.', "1E15", "1E15 is the first E form"},
      {999999999999999.0, '.', "999999999999999", "largest positional"},
      {999999999999999.5, '.', "1E15", "15-digit rounding carries into the E form"},
      {0.00009999999999999999, '.', "0.0001", "rounding up carries into the positional form"},
      {1.2345678901234568e-7, '.', "1.23456789012346E-7", "fifteen digits in the E form"},
      {123456789012345678.0, '.', "1.23456789012346E17", "large value rounded"},
      {2048.000244140625, '.', "2048.00024414063", "exact tie at the 16th digit rounds up"},
      {std::nextafter(2048.000244140625, 0.0), '.', "2048.00024414062", "just below the tie rounds down"},
      {1.7976931348623157e308, '.', "1.79769313486232E308", "largest double"},
      {5e-324, '.', "4.94065645841247E-324", "smallest subnormal double"},
      {kNaN, '.', "NAN", "not a number: a text that reads back as no number"},
      {kInf, '.', "INF", "infinity"},
      {-kInf, '.', "-INF", "negative infinity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(FormatChecked(FormatDouble, c.value, c.separator), c.want);
    EXPECT_EQ(FormatGeneral(c.value, c.separator), c.want);
  }
}

TEST(GeneralForm, FloatsWidenedShowTheirApproximation) {
  struct Case { float value; char separator; const char* want; const char* why; };
  // 0.1f is really 0.1000000014901161..., and 15 digits are enough to show it. The text is not
  // shortened to the 0.1 that would already identify the float.
  const Case cases[] = {
      {0.1f, '.', "0.100000001490116", "band edge 0.1 as a 32-bit float"},
      {0.15f, '.', "0.150000005960464", "hand-written 0.15 after rounding to 32 bits"},
      {0.7f, '.', "0.699999988079071", "default high edge of band 6"},
      {0.7f, ',', "0,699999988079071", "decimal comma"},
      {2.0f, '.', "2", "exact value stays short"},
      {37.5f, '.', "37.5", "exact value stays short"},
      {2048.000244140625f, '.', "2048.00024414063", "odd mantissa tie rounds up, not to even"},
      {std::log10(2.0f), '.', "0.30103000998497", "logarithm, trailing zero dropped"},
      {-0.1f, '.', "-0.100000001490116", "negative"},
      {3.4028234663852886e38f, '.', "3.40282346638529E38", "largest float"},
      {1.401298464324817e-45f, '.', "1.40129846432482E-45", "smallest subnormal float"},
      {1e-5f, '.', "9.99999974737875E-6", "float 1E-5 lies below 1E-5: E form"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(FormatChecked(FormatFloatAsDouble, c.value, c.separator), c.want);
  }
}

TEST(GeneralForm, FloatNonFiniteAndZero) {
  EXPECT_EQ(FormatChecked(FormatFloatAsDouble, kNaN, '.'), "NAN");
  EXPECT_EQ(FormatChecked(FormatFloatAsDouble, -kInf, '.'), "-INF");
  // -0.0 keeps its sign when narrowed to a float, so the float form itself has to drop it.
  EXPECT_EQ(FormatChecked(FormatFloatAsDouble, -0.0, '.'), "0");
}

TEST(IntegerForm, Table) {
  struct Case { std::int64_t value; const char* want; const char* why; };
  // Rows sit on both sides of the places where the digit count passes a multiple of four (four to
  // five digits, eight to nine) and where 32 bits end. The smallest value is the hard one: its
  // magnitude 2^63 has no positive std::int64_t, so negating it in that type would overflow.
  const Case cases[] = {
      {0, "0", "zero"},
      {7, "7", "one digit"},
      {-7, "-7", "leading minus"},
      {9, "9", "largest single digit"},
      {10, "10", "two digits"},
      {255, "255", "VU top"},
      {1000, "1000", "four digits"},
      {10000, "10000", "five digits: two groups"},
      {99999999, "99999999", "largest of two groups"},
      {100000000, "100000000", "three groups"},
      {4294967295, "4294967295", "largest 32-bit"},
      {4294967296, "4294967296", "beyond 32 bits"},
      {-100000000000, "-100000000000", "negative beyond 32 bits"},
      {3800000, "3800000", "band sum"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807", "largest"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808", "smallest"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    char text[kMaxNumberText + 1];
    std::memset(text, 0xCC, sizeof text);
    const std::size_t length = FormatInteger(c.value, text);
    EXPECT_EQ(std::string(text, length), c.want);
    EXPECT_EQ(static_cast<unsigned char>(text[length]), 0xCC);
    EXPECT_EQ(FormatInteger(c.value), c.want);
  }
}

TEST(Rounding, Table) {
  const std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  struct Case { double value; std::int64_t even, away, truncated; const char* why; };
  // Some rows defeat rounding by adding a half and cutting. 0.49999999999999994 + 0.5 is 1.0 as a
  // double, which would give 1 in place of 0; 4503599627370497.0 + 0.5 would become
  // 4503599627370498. The literal 9223372036854775807.0 is 2^63 once stored, one above the largest
  // std::int64_t, so it must saturate.
  const Case cases[] = {
      {0.5, 0, 1, 0, "half"},
      {1.5, 2, 2, 1, "one and a half"},
      {2.5, 2, 3, 2, "two and a half"},
      {10.5, 10, 11, 10, "band edge of 10.5 Hz"},
      {11.5, 12, 12, 11, "band edge of 11.5 Hz"},
      {12.5, 12, 13, 12, "1000 / 80"},
      {62.5, 62, 63, 62, "1000 / 16"},
      {33.333333333333336, 33, 33, 33, "1000 / 30"},
      {3.9, 4, 4, 3, "truncation drops the fraction"},
      {0.7, 1, 1, 0, "below one"},
      {-2.5, -2, -3, -2, "negative half"},
      {-3.9, -4, -4, -3, "truncation goes toward zero"},
      {0.49999999999999994, 0, 0, 0, "largest double below a half"},
      {4503599627370497.0, 4503599627370497, 4503599627370497, 4503599627370497, "2^52 + 1, integral"},
      {9223372036854775807.0, kMax, kMax, kMax, "2^63 saturates"},
      {-9223372036854775808.0, kMin, kMin, kMin, "-2^63 is in range"},
      {1e300, kMax, kMax, kMax, "far beyond saturates"},
      {-1e300, kMin, kMin, kMin, "far below saturates"},
      {kInf, kMax, kMax, kMax, "infinity saturates"},
      {-kInf, kMin, kMin, kMin, "negative infinity saturates"},
      {kNaN, 0, 0, 0, "NaN gives 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(RoundHalfEven(c.value), c.even);
    EXPECT_EQ(RoundHalfAwayFromZero(c.value), c.away);
    EXPECT_EQ(Truncate(c.value), c.truncated);
  }
}

// Unlike the roundings above, which stop at the 64-bit limits, these texts keep all the digits of
// a finite value: 2^63 comes out as 9223372036854775808. Infinities have no digits and fall back
// to the limits, NaN to 0.
TEST(IntegerForm, ExactWhateverTheMagnitude) {
  struct Case { double value; const char* rounded; const char* truncated; const char* why; };
  const Case cases[] = {
      {2.5, "2", "2", "a half to even; cut"},
      {-3.5, "-4", "-3", "negative"},
      {-0.25, "0", "0", "no sign on zero"},
      {4294967296.0, "4294967296", "4294967296", "beyond 32 bits"},
      {9223371487098961920.0, "9223371487098961920", "9223371487098961920", "the largest float below 2^63"},
      {9223372036854775808.0, "9223372036854775808", "9223372036854775808", "2^63"},
      {1e19, "10000000000000000000", "9999999980506447872", "1E19; the float nearest it"},
      {-1e19, "-10000000000000000000", "-9999999980506447872", "negative beyond 64 bits"},
      {1267650600228229401496703205376.0, "1267650600228229401496703205376", "1267650600228229401496703205376",
       "2^100"},
      {kInf, "9223372036854775807", "9223372036854775807", "infinity has no integer: saturated"},
      {-kInf, "-9223372036854775808", "-9223372036854775808", "nor has negative infinity"},
      {kNaN, "0", "0", "NaN gives 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(FormatRounded(c.value), c.rounded);
    char text[kMaxNumberText + 1];
    std::memset(text, 0xCC, sizeof text);
    // FormatTruncated takes a float, so its wanted text is that of the nearest float: 1e19 becomes
    // 9999999980506447872, while FormatRounded above still sees the exact double.
    const std::size_t length = FormatTruncated(static_cast<float>(c.value), text);
    EXPECT_EQ(std::string(text, length), c.truncated);
    EXPECT_EQ(static_cast<unsigned char>(text[length]), 0xCC);
  }
  // DBL_MAX is about 1.8E308, hence 309 digits. The 17 characters compared below are the minus and
  // the first sixteen digits.
  EXPECT_EQ(FormatRounded(DBL_MAX).size(), 309u);
  EXPECT_EQ(FormatRounded(-DBL_MAX).substr(0, 17), "-1797693134862315");
}

TEST(ThreeDecimalForm, Table) {
  struct Case { double value; char separator; const char* want; const char* why; };
  // Two limits act together, three decimals and five significant digits, and the coarser one
  // decides; the places left are filled with zeros. 1234.56 keeps 1234.6 and is written 1234.600,
  // while 1.23456 stops at 1.235. A result of six or more integer digits turns to an E form with
  // at least three exponent digits, and that is judged after rounding: 99999.5 carries to 100000
  // and becomes 1E005. Halves go away from zero, so 0.0625 gives 0.063 and not 0.062.
  const Case cases[] = {
      {0.0, '.', "0.000", "zero"},
      {22050.0, '.', "22050.000", "five integer digits, no decimals kept"},
      {10.0, '.', "10.000", "stored factor 10"},
      {10.0, ',', "10,000", "decimal comma"},
      {101.0, '.', "101.000", "Low + 1 correction"},
      {1.23456, '.', "1.235", "three decimals, half away from zero"},
      {12.3456, '.', "12.346", "two integer digits keep three decimals"},
      {123.456, '.', "123.460", "three integer digits keep two decimals"},
      {1234.56, '.', "1234.600", "four integer digits keep one decimal"},
      {12345.6, '.', "12346.000", "five integer digits keep none"},
      {2205.0 * static_cast<double>(0.1f), '.', "220.500", "band edge of 0.1 at 2205 Hz"},
      {0.0005, '.', "0.001", "double 0.0005 lies just above the half"},
      {0.00049, '.', "0.000", "below the half"},
      {0.125, '.', "0.125", "exact"},
      {0.0625, '.', "0.063", "exact half rounds away from zero"},
      {-0.0625, '.', "-0.063", "negative half rounds away from zero"},
      {-0.0001, '.', "0.000", "rounds to zero without a sign"},
      {-12.5, '.', "-12.500", "negative"},
      {9999.96, '.', "10000.000", "rounding carries to five integer digits"},
      {99999.5, '.', "1E005", "rounding carries to six integer digits: scientific"},
      {123456.0, '.', "1.2346E005", "six integer digits: five significant"},
      {123456.0, ',', "1,2346E005", "scientific with decimal comma"},
      {1e6, '.', "1E006", "no further digits, no separator"},
      {-1e300, '.', "-1E300", "large negative"},
      {1e-300, '.', "0.000", "tiny"},
      {kNaN, '.', "NAN", "not a number"},
      {kInf, '.', "INF", "infinity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(FormatThreeDecimals(c.value, c.separator), c.want);
  }
}

// The band edits' form: the same rounding, but fixed notation with three decimals at any
// size, the places that the rounding dropped written as zeros.
TEST(FixedThreeDecimalForm, Table) {
  struct Case { double value; char separator; const char* want; const char* why; };
  // Rounding to five digits comes first: -999995 is 99999 followed by a 5, which carries to
  // 1000000, and then three decimals are added. The two forms part only where the rounded value
  // has six or more integer digits.
  const Case cases[] = {
      {22050.0, '.', "22050.000", "below six integer digits as the factor form"},
      {12.3456, ',', "12,346", "decimal comma"},
      {99999.5, '.', "100000.000", "rounding carries to six integer digits"},
      {192000.0, '.', "192000.000", "the top edge at a 384 000 Hz track"},
      {123456.0, '.', "123460.000", "six integer digits: five significant"},
      {123456.0, ',', "123460,000", "six integer digits with a decimal comma"},
      {-999995.0, '.', "-1000000.000", "negative, carrying to seven integer digits"},
      {1e20, '.', "100000000000000000000.000", "beyond 64 bits"},
      {0.0, '.', "0.000", "zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(FormatFixedThreeDecimals(c.value, c.separator), c.want);
  }
  // The wanted text is a 1 and 300 written zeros, not the digits of the double nearest 1E300, so
  // the places past the fifth digit are padding and not read from the value.
  EXPECT_EQ(FormatFixedThreeDecimals(1e300, '.'), "1" + std::string(300, '0') + ".000") << "any size";
}

}  // namespace
