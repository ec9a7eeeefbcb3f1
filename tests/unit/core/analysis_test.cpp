/*
 * Feeds made-up visualisation frames to AnalyzeFrame and AnalyzeVU and checks the numbers they
 * leave behind. Settings go in through the globals LiveSettings and LogStereo; results come out in
 * the history vectors, the running maxima and, for the VU levels, two bytes of the caller's. All
 * of that outlives a single call, so the fixture resets it before each test, and table-driven
 * tests call SetUp again for each case. Expected values are worked out from small frames whose
 * sums can be checked by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "core/analysis.h"
#include "core/log.h"
#include "core/settings.h"

namespace {

// A frame whose rows come from one-line lambdas: row(channel, index) -> byte.
winampVisModule frame(int nCh, const std::function<int(int, int)>& spectrum,
                      const std::function<int(int, int)>& waveform = [](int, int) { return 128; }) {
  winampVisModule m{};
  m.nCh = nCh;
  // Both rows are filled whatever nCh says, so code that reads a channel the frame does not claim
  // to have can be noticed.
  for (int c = 0; c < 2; ++c)
    for (int i = 0; i < VIS_BINS; ++i) {
      m.spectrumData[c][i] = static_cast<unsigned char>(spectrum(c, i));
      m.waveformData[c][i] = static_cast<unsigned char>(waveform(c, i));
    }
  return m;
}

class Analysis : public ::testing::Test {
 protected:
  void SetUp() override {
    LiveSettings = TLiveSettings{};
    // 1 keeps sums linear; 0 stores log10(sum + 1), as the tests that switch it show.
    LiveSettings.AmpScaling = 1;
    LiveSettings.VUAmpScaling = 1;
    LiveSettings.NBands = 1;
    band(0, 0.0f, 0.1f);
    LogStereo = false;
    BandHistory.clear();
    VUHistoryL.clear();
    VUHistoryR.clear();
    BandMaxL = BandMaxR = VUMaxL = VUMaxR = 1.0;
  }
  void band(int i, float low, float high) { LiveSettings.BandTable[i] = {low, high}; }
  // A filler that differs from the levels expected here, so a byte left unwritten can be
  // recognised. SetUp does not restore it.
  unsigned char vu[2] = {0xCC, 0xCC};
};

// Computed in double and rounded to float once, at the end. Adding 1 maps a sum of 0 to 0.
float logOf(double x) { return static_cast<float>(std::log10(x + 1.0)); }

// An edge is multiplied by 575 and cut to a whole bin: 0.1 gives 57.5, so bin 57. In the reversed
// case the edges become 172 and 115, and bin 150 between them must still not count.
TEST_F(Analysis, BandEdgesSelectInclusiveBinsAtTheFactor575) {
  struct Case { float low, high; int hotBin; float want; const char* why; };
  const Case cases[] = {
      {0.0f, 0.1f, 57, 4, "0.1 is bin 57, the last of the first band"},
      {0.1f, 0.2f, 57, 4, "the next band starts at bin 57 too: a shared boundary bin"},
      {0.0f, 0.1f, 58, 0, "bin 58 lies above the first band"},
      {0.3f, 0.2f, 150, 0, "hi below lo sums no bin"},
      {1.0f, 1.1f, 575, 4, "an edge of 1.0 is bin 575, the last one"},
      {1.1f, 1.2f, 575, 0, "a band wholly above the spectrum yields 0"},
      {-0.5f, 0.0f, 0, 4, "negative edges are clipped to bin 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    SetUp();
    band(0, c.low, c.high);
    // One bin of value 2 and zeros elsewhere: the result is 2 * 2 = 4 if the band includes that
    // bin, otherwise 0.
    auto m = frame(1, [&](int ch, int i) { return ch == 0 && i == c.hotBin ? 2 : 0; });
    AnalyzeFrame(&m);
    ASSERT_EQ(BandHistory.size(), 1u);
    EXPECT_EQ(BandHistory[0], c.want);
  }
}

TEST_F(Analysis, FullScaleSumsLinearAndLogarithmic) {
  auto m = frame(1, [](int, int) { return 255; });
  AnalyzeFrame(&m);
  LiveSettings.AmpScaling = 0;
  AnalyzeFrame(&m);
  ASSERT_EQ(BandHistory.size(), 2u);
  // The band from 0 to 0.1 covers bins 0 to 57, which makes 58. The sum of 3771450 is below 2^24,
  // so a float holds it exactly.
  EXPECT_EQ(BandHistory[0], 58.0f * 255 * 255);
  EXPECT_EQ(BandHistory[1], logOf(58.0 * 255 * 255));
  // The logarithmic value of the second frame, about 6.6, does not replace the larger linear
  // maximum.
  EXPECT_EQ(BandMaxL, 58.0 * 255 * 255);
}

TEST_F(Analysis, SumIsRoundedToAFloatAfterEveryBin) {
  band(0, 0.0f, 1.0f);  // all 576 bins: the sum passes 2^24, where floats lose units
  auto m = frame(1, [](int, int i) { return 200 + i % 56; });
  float want = 0;
  for (int i = 0; i < VIS_BINS; ++i) {
    // volatile forces each square to a real float, so the compiler cannot keep extra precision.
    // The total is near 30 million, where the order and the rounding of the additions decide the
    // last digits.
    volatile float square = static_cast<float>((200 + i % 56) * (200 + i % 56));
    want = want + square;
  }
  AnalyzeFrame(&m);
  EXPECT_EQ(BandHistory[0], want);
}

TEST_F(Analysis, VULevelsOfTypicalWaveforms) {
  struct Case { std::function<int(int, int)> wave; float want; const char* why; };
  // The level is the sum of the steps between neighbouring samples, divided by 144 without
  // remainder and limited to 255. In the alternating wave 145 steps already give 36975 div 144 =
  // 256. In the last case 144 steps of one just reach 1.
  const Case cases[] = {
      {[](int, int i) { return i % 2 ? 255 : 0; }, 255, "alternating: limited to 255"},
      {[](int, int) { return 77; }, 0, "constant"},
      {[](int, int i) { return i < 255 ? i : 255; }, 1, "a rising ramp: 255 div 144"},
      {[](int, int i) { return i < 145 ? i % 2 : 0; }, 1, "144 differences of one"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    SetUp();
    auto m = frame(1, [](int, int) { return 0; }, c.wave);
    AnalyzeVU(&m, &vu[0], &vu[1]);
    ASSERT_EQ(VUHistoryL.size(), 1u);
    EXPECT_EQ(VUHistoryL[0], c.want);
    EXPECT_EQ(vu[0], c.want);
    EXPECT_EQ(vu[1], 0xCC) << "a channel the frame lacks leaves its byte";
  }
}

TEST_F(Analysis, OneChannelFrameInASingleStreamLog) {
  LiveSettings.AmpScaling = 0;
  LiveSettings.VUAmpScaling = 0;
  auto m = frame(1, [](int, int) { return 3; }, [](int, int i) { return i % 2 ? 255 : 0; });
  AnalyzeFrame(&m);
  AnalyzeVU(&m, &vu[0], &vu[1]);
  ASSERT_EQ(BandHistory.size(), 1u);
  // 58 bins of 3 * 3 make 522, stored as log10(523). The VU byte below stays at the plain 255, as
  // scaling applies to the history alone.
  EXPECT_EQ(BandHistory[0], logOf(58 * 9));
  EXPECT_EQ(VUHistoryL, std::vector<float>{logOf(255)});
  EXPECT_TRUE(VUHistoryR.empty());
  EXPECT_EQ(BandMaxR, 1.0) << "log10(0 + 1) = 0 never exceeds the start value";
  EXPECT_EQ(VUMaxR, 1.0);
  EXPECT_EQ(vu[0], 255);
}

TEST_F(Analysis, MixedStereoKeepsMeansAndTheRightMaximumOfItsOwn) {
  LiveSettings.LoggingScheme = 1;
  auto m = frame(2, [](int c, int) { return c == 0 ? 2 : 4; }, [](int c, int i) { return c == 0 ? 0 : (i % 2) * 255; });
  AnalyzeFrame(&m);
  AnalyzeVU(&m, &vu[0], &vu[1]);
  // Left is 58 * 4 = 232 and right 58 * 16 = 928, so the history and the left maximum get the mean
  // of 580. The right maximum keeps 928.
  EXPECT_EQ(BandHistory, std::vector<float>{(58 * 4 + 58 * 16) / 2.0f});
  EXPECT_EQ(BandMaxL, (58 * 4 + 58 * 16) / 2.0);
  EXPECT_EQ(BandMaxR, 58 * 16);
  EXPECT_EQ(VUHistoryL, std::vector<float>{127.5f});
  EXPECT_EQ(VUMaxR, 255);
  EXPECT_EQ(vu[0], 0) << "the renderer gets the raw levels";
  EXPECT_EQ(vu[1], 255);
}

TEST_F(Analysis, StereoLogInterleavesAndPadsAMissingRightChannel) {
  LogStereo = true;
  LiveSettings.NBands = 2;
  band(1, 0.1f, 0.2f);
  // Bin 57 belongs to both bands, so this one bin gives each band the same sum.
  auto two = frame(2, [](int c, int i) { return i == 57 ? (c ? 3 : 2) : 0; });
  auto one = frame(1, [](int, int i) { return i == 57 ? 5 : 0; });
  AnalyzeFrame(&two);
  AnalyzeFrame(&one);
  AnalyzeVU(&one, &vu[0], &vu[1]);
  // Left and right alternate within each band. The one-channel frame writes 0 for the right, so it
  // still takes four values and later frames keep their places.
  EXPECT_EQ(BandHistory, (std::vector<float>{4, 9, 4, 9, 25, 0, 25, 0}));
  EXPECT_EQ(VUHistoryR, std::vector<float>{0});
}

TEST_F(Analysis, OddChannelCountsAndBandCounts) {
  struct Case { int nCh, nBands, scheme; std::size_t bands, vus; const char* why; };
  const Case cases[] = {
      {3, 1, 1, 1, 1, "three channels: the first two rows, never mixed"},
      {2, 0, 0, 0, 1, "no bands: only the VU value"},
      {-1, 1, 0, 1, 1, "a negative count analyses no channel"},
      {2, 25, 0, 20, 1, "more bands than the table holds: the table's twenty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    SetUp();
    LiveSettings.NBands = c.nBands;
    LiveSettings.LoggingScheme = c.scheme;
    auto m = frame(c.nCh, [](int ch, int) { return ch == 0 ? 1 : 3; });
    AnalyzeFrame(&m);
    AnalyzeVU(&m, &vu[0], &vu[1]);
    EXPECT_EQ(BandHistory.size(), c.bands);
    EXPECT_EQ(VUHistoryL.size(), c.vus);
    // Mixing in the second row would give (58 + 522) / 2 = 290 instead.
    if (c.nCh == 3) {
      EXPECT_EQ(BandHistory[0], 58.0f) << "the first channel alone";
    }
    // The band still gets its entry, with a sum of 0.
    if (c.nCh < 0) {
      EXPECT_EQ(BandHistory[0], 0.0f);
    }
  }
}

}  // namespace
