/*
 * Checks the three band layouts against edges computed here in long double from closed formulas,
 * with exact float comparison for all but the ratios of the log edges. Each test starts from a
 * table filled with a byte pattern and runs layouts over it, so that rows a layout leaves alone
 * can be told from rows it wrote. The table of formulas lets one loop body serve all three
 * layouts, and fraction() brings the Hz of a formula into the stored form, rounded in the same two
 * places.
 */
#include "config/band_layouts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using Layout = void (*)(TBandTable&, int, int);

// What a layout stores for an edge of hz: hz as a 32-bit float, then divided by F.
float fraction(long double hz, int F) { return static_cast<float>(static_cast<long double>(static_cast<float>(hz)) / F); }

// As a float the pattern is a large negative number, which no layout yields as an edge, so a row
// that still holds it was not written.
TBandTable sentinelTable() {
  TBandTable t;
  std::memset(&t, 0xCC, sizeof t);
  return t;
}

bool sameBytes(const TBandRange& a, const TBandRange& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Edge k of an n-band layout in Hz by its closed form, k = 0 to n.
struct ClosedForm {
  const char* name;
  Layout layout;
  long double (*edgeHz)(int k, int n, int F);
};
// For ten bands up to 22050 Hz, edge 1 is 10 * 2205^0.1 = 21.59 Hz in log, 2205 Hz in linear and
// 700 * (32.5^0.1 - 1) = 291.5 Hz in mel. Linear multiplies a step already rounded to a 32-bit
// float, so its formula rounds there too.
const ClosedForm kLayouts[] = {
    {"log", LogScaleBands, [](int k, int n, int F) { return 10 * std::pow(F / 10.0L, static_cast<long double>(k) / n); }},
    {"linear", LinearScaleBands,
     [](int k, int n, int F) { return static_cast<long double>(static_cast<float>(static_cast<long double>(F) / n)) * k; }},
    {"mel", MelScaleBands,
     [](int k, int n, int F) { return 700 * (std::pow(F / 700.0L + 1, static_cast<long double>(k) / n) - 1); }},
};

TEST(BandLayouts, TenBandsFollowTheirClosedForms) {
  for (const auto& l : kLayouts) {
    SCOPED_TRACE(l.name);
    TBandTable t = sentinelTable();
    l.layout(t, 10, 22050);
    for (int b = 0; b < 10; ++b) {
      SCOPED_TRACE(b);
      EXPECT_EQ(t[b].Low, fraction(l.edgeHz(b, 10, 22050), 22050));
      EXPECT_EQ(t[b].High, fraction(l.edgeHz(b + 1, 10, 22050), 22050));
      if (b > 0) {
        EXPECT_EQ(t[b].Low, t[b - 1].High) << "neighbours share their edge";
      }
    }
    EXPECT_EQ(t[9].High, 1.0f) << "the last band ends at F";
  }
}

TEST(BandLayouts, EndsAndStepsOfTenBands) {
  TBandTable log = sentinelTable(), linear = sentinelTable(), mel = sentinelTable();
  LogScaleBands(log, 10, 22050);
  LinearScaleBands(linear, 10, 22050);
  MelScaleBands(mel, 10, 22050);
  EXPECT_EQ(log[0].Low, fraction(10, 22050)) << "exactly 10 Hz";
  EXPECT_EQ(linear[0].Low, 0.0f);
  EXPECT_EQ(linear[0].High, 0.1f) << "the second edge is 0.1 as a 32-bit float";
  EXPECT_EQ(linear[1].Low, 0.1f);
  EXPECT_EQ(mel[0].Low, 0.0f) << "exactly 0 Hz";
  for (int b = 1; b < 10; ++b) {
    SCOPED_TRACE(b);
    EXPECT_GT(mel[b].High - mel[b].Low, mel[b - 1].High - mel[b - 1].Low) << "mel steps grow with the frequency";
    // Both edges of a ratio are rounded floats, so the ratios, about 2.159 each, agree only within
    // a tolerance.
    EXPECT_NEAR(log[b].High / log[b].Low, log[0].High / log[0].Low, 1e-5) << "equal ratios";
  }
}

TEST(BandLayouts, OneBandSpansTheWholeRange) {
  struct Case {
    Layout layout;
    float low;
    const char* why;
  };
  const Case cases[] = {
      {LogScaleBands, fraction(10, 22050), "log starts at 10 Hz"},
      {LinearScaleBands, 0.0f, "linear starts at 0 Hz"},
      {MelScaleBands, 0.0f, "mel starts at 0 Hz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TBandTable t = sentinelTable();
    c.layout(t, 1, 22050);
    EXPECT_EQ(t[0].Low, c.low);
    EXPECT_EQ(t[0].High, 1.0f);
    EXPECT_TRUE(sameBytes(t[1], sentinelTable()[1])) << "row 1 untouched";
  }
}

TEST(BandLayouts, TwentyLogBandsAt24000) {
  TBandTable t = sentinelTable();
  LogScaleBands(t, 20, 24000);
  EXPECT_EQ(t[0].Low, fraction(10, 24000));
  // The range spans a factor of 24000 / 10 = 2400, whose 20th root, about 1.4757, puts this edge
  // near 14.76 Hz.
  EXPECT_EQ(t[0].High, fraction(10 * std::pow(2400.0L, 1.0L / 20), 24000));
  EXPECT_EQ(t[19].High, 1.0f);
}

TEST(BandLayouts, FewerBandsKeepTheRowsBeyondThem) {
  TBandTable t = sentinelTable();
  LinearScaleBands(t, 20, 22050);
  const TBandTable twenty = t;
  MelScaleBands(t, 10, 22050);
  for (int b = 10; b < 20; ++b) {
    SCOPED_TRACE(b);
    EXPECT_TRUE(sameBytes(t[b], twenty[b]));
  }
  // Row 1 differs at both edges: 0.05 to 0.1 from the 20 linear bands, about 0.0132 to 0.0319 from
  // the ten mel bands.
  EXPECT_FALSE(sameBytes(t[1], twenty[1])) << "rows 0 to 9 rewritten";
}

TEST(BandLayouts, CountsOutsideTheTable) {
  struct Case {
    int n, F;
    int rowsWritten;
    const char* why;
  };
  const Case cases[] = {
      {0, 22050, 0, "no bands: no row"},
      {-3, 22050, 0, "a negative count: no row"},
      {25, 22050, 20, "above 20: the 20-band layout"},
      {10, 0, 0, "no maximum frequency: no row"},
  };
  for (const auto& l : kLayouts) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(l.name) + ": " + c.why);
      TBandTable t = sentinelTable(), twenty = sentinelTable();
      l.layout(t, c.n, c.F);
      l.layout(twenty, 20, 22050);
      // The count only selects the table to expect. The conditional yields a temporary copy, which
      // the reference keeps alive to the end of the loop body.
      const TBandTable& want = c.rowsWritten ? twenty : sentinelTable();
      EXPECT_EQ(std::memcmp(&t, &want, sizeof t), 0);
    }
  }
}

}  // namespace
