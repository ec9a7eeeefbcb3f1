/*
 * Holds four text readers to their exact grammars, one table each: integers with a default,
 * integers for a rate, floats with a chosen separator, and factors. A text is accepted as a whole
 * or not at all. ReadSettingsInteger answers a refused text with the caller's default; the other
 * three return false and leave the output variable alone, which the tests show by filling it
 * beforehand. The last test joins reading to writing: what FormatGeneral writes must come back as
 * the same float.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/number_text.h"

namespace {

TEST(SettingsInteger, Table) {
  struct Case { const char* text; std::int32_t want; const char* why; };
  // No blanks are allowed here, and hex carries no sign and must fit the signed range, so
  // $7FFFFFFF passes and $80000000 gives the default. The smallest value is spelled -2147483647 -
  // 1, because the literal 2147483648 does not fit a 32-bit int.
  const Case cases[] = {
      {"30", 30, "decimal"},
      {"0x1E", 30, "hex with 0x"},
      {"0X1e", 30, "hex with 0X, either letter case"},
      {"$1E", 30, "hex with $"},
      {"-7", -7, "negative"},
      {"+7", 7, "plus sign"},
      {"007", 7, "leading zeros"},
      {"2147483647", 2147483647, "largest"},
      {"-2147483648", -2147483647 - 1, "smallest"},
      {"$7FFFFFFF", 2147483647, "largest hex"},
      {"$000000001E", 30, "hex leading zeros"},
      {"2147483648", 40, "one above the range gives the default"},
      {"-2147483649", 40, "one below the range gives the default"},
      {"99999999999999999999", 40, "far beyond the range"},
      {"$80000000", 40, "hex beyond the signed range"},
      {"$100000000", 40, "hex beyond 32 bits"},
      {"-$1E", 40, "hex carries no sign"},
      {"x1E", 40, "x alone is no hex prefix here"},
      {"40fps", 40, "trailing text gives the default"},
      {"", 40, "empty gives the default"},
      {"-", 40, "sign alone"},
      {"$", 40, "hex prefix alone"},
      {"0x", 40, "hex prefix alone"},
      {"1 2", 40, "inner blank"},
      {"2.5", 40, "decimal point"},
      {"yes", 40, "a word"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(ReadSettingsInteger(c.text, 40), c.want);
  }
}

TEST(RateInteger, Table) {
  struct Case { const char* text; bool converts; std::int32_t want; const char* why; };
  // Wider than the settings reader: spaces may lead, a bare x marks hex, and hex digits may fill
  // all 32 bits, so $FFFFFFFF is -1. A sign before hex negates, so -$19 is -25. Decimals still
  // have to fit the signed range: 2147483648 is refused where $80000000 converts.
  const Case cases[] = {
      {"25", true, 25, "decimal"},
      {"   25", true, 25, "leading spaces"},
      {"+25", true, 25, "plus sign"},
      {"-25", true, -25, "minus sign"},
      {"0", true, 0, "zero converts; the caller decides about rates below 1"},
      {"$19", true, 25, "hex with $"},
      {"x19", true, 25, "hex with x"},
      {"X19", true, 25, "hex with X"},
      {"0x19", true, 25, "hex with 0x"},
      {"0X19", true, 25, "hex with 0X"},
      {"$FFFFFFFF", true, -1, "top bit gives a negative value"},
      {"$80000000", true, -2147483647 - 1, "top bit alone"},
      {"-$19", true, -25, "sign before hex negates it"},
      {"$100000000", false, 0, "hex beyond 32 bits"},
      {"2147483648", false, 0, "decimal beyond the range"},
      {"-2147483648", true, -2147483647 - 1, "smallest decimal"},
      {"25.0", false, 0, "decimal point"},
      {"25 ", false, 0, "trailing blank"},
      {"\t25", false, 0, "only spaces may lead"},
      {"", false, 0, "empty"},
      {"   ", false, 0, "blanks only"},
      {"+", false, 0, "sign alone"},
      {"x", false, 0, "prefix alone"},
      {"- 25", false, 0, "blank after the sign"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // 12345 is no row's wanted value, so a write made for a refused text would show.
    std::int32_t value = 12345;
    EXPECT_EQ(ReadRateInteger(c.text, &value), c.converts);
    EXPECT_EQ(value, c.converts ? c.want : 12345) << "unchanged when it does not convert";
  }
}

TEST(FloatReading, Table) {
  struct Case { const char* text; char separator; bool converts; double want; const char* why; };
  // The two ends of the range differ: too large is refused, too small converts to zero. The least
  // double is about 4.94E-324, so 2e-324, under half of it, becomes 0 and 3e-324 becomes the least
  // double. Exponents may have more digits than an int can hold, and the same split applies:
  // 1e-99999999999 is 0, 1e99999999999 is refused.
  const Case cases[] = {
      {"37.5", '.', true, 37.5, "decimal point"},
      {"37,5", ',', true, 37.5, "decimal comma"},
      {"37.5", ',', false, 0, "a point under a comma separator"},
      {"37,5", '.', false, 0, "a comma under a point separator"},
      {"-1E-5", '.', true, -1e-5, "what the E form writes"},
      {"1.5E20", '.', true, 1.5e20, "positive exponent"},
      {"1e+2", '.', true, 100, "exponent with plus"},
      {"+2", '.', true, 2, "plus sign"},
      {".5", '.', true, 0.5, "nothing before the separator"},
      {"5.", '.', true, 5, "nothing after the separator"},
      {"0.100000001490116", '.', true, 0.100000001490116, "a widened edge"},
      {"10", '.', true, 10, "integer"},
      {"", '.', false, 0, "empty"},
      {".", '.', false, 0, "separator alone"},
      {"-", '.', false, 0, "sign alone"},
      {"1e", '.', false, 0, "exponent without digits"},
      {"1e+", '.', false, 0, "exponent sign without digits"},
      {"1.2.3", '.', false, 0, "two separators"},
      {"1,5", ',', true, 1.5, "comma"},
      {" 1", '.', false, 0, "leading blank"},
      {"1 ", '.', false, 0, "trailing blank"},
      {"abc", '.', false, 0, "a word"},
      {"NAN", '.', false, 0, "the not-a-number text"},
      {"INF", '.', false, 0, "the infinity text"},
      {"0x10", '.', false, 0, "no hexadecimal"},
      {"1e400", '.', false, 0, "beyond the double range"},
      {"-1e400", '.', false, 0, "beyond the double range, negative"},
      {"1e-99999999999", '.', true, 0, "an exponent far beyond every int"},
      {"1e99999999999", '.', false, 0, "an exponent far beyond every int, upwards"},
      {"1e-400", '.', true, 0, "below the least double: zero"},
      {"-1,5e-400", ',', true, 0, "below the least double, negative, with a comma"},
      {"0.0001e-320", '.', true, 0, "below the least double by its leading zeros"},
      {"2e-324", '.', true, 0, "below half the least double rounds to zero"},
      {"3e-324", '.', true, 4.9406564584124654e-324, "the least double"},
      {"1e-310", '.', true, 1e-310, "a subnormal double"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    double value = -123.0;
    EXPECT_EQ(ReadFloat(c.text, c.separator, &value), c.converts);
    // The comparison treats -0.0 and 0 as equal, so the negative tiny row passes with either sign
    // of zero.
    EXPECT_EQ(value, c.converts ? c.want : -123.0);
  }
}

TEST(FactorReading, Table) {
  struct Case { const char* text; bool converts; double want; const char* why; };
  // There is no separator argument, so a factor is read with a point even where the edits use a
  // comma. Leading spaces pass as they do for rates, though ReadFloat refuses them.
  const Case cases[] = {
      {"12.5", true, 12.5, "decimal point"},
      {"12,5", false, 0, "decimal comma is refused"},
      {"  12.5", true, 12.5, "leading spaces"},
      {"12.5 ", false, 0, "trailing blank"},
      {"\t12.5", false, 0, "only spaces may lead"},
      {"+3", true, 3, "plus sign"},
      {"-3", true, -3, "negative converts; the caller refuses it"},
      {"0", true, 0, "zero converts; the caller refuses it"},
      {".5", true, 0.5, "nothing before the point"},
      {"5.", true, 5, "nothing after the point"},
      {"1e2", true, 100, "exponent"},
      {"1E+2", true, 100, "exponent with plus"},
      {"", false, 0, "empty"},
      {"  ", false, 0, "blanks only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    double value = -123.0;
    EXPECT_EQ(ReadFactor(c.text, &value), c.converts);
    EXPECT_EQ(value, c.converts ? c.want : -123.0);
  }
}

TEST(FloatReading, GeneralFormReadsBack) {
  // The list reaches both limits of a float: 3.4e38f is close to the largest, and 1.4e-45f is the
  // least subnormal one.
  const float edges[] = {0.1f, 0.15f, 0.7f, 2.0f, 1e-5f, 3.4e38f, 1.4e-45f};
  for (const char separator : {'.', ','}) {
    for (const float edge : edges) {
      SCOPED_TRACE(FormatGeneral(edge, separator));
      double read = 0;
      ASSERT_TRUE(ReadFloat(FormatGeneral(edge, separator), separator, &read));
      // Compared as floats, since 15 digits do not give back the exact double. 0.1f is written
      // 0.100000001490116 and read as a slightly different double, yet the nearest float is 0.1f
      // again.
      EXPECT_EQ(static_cast<float>(read), edge);
    }
  }
}

}  // namespace
