/*
 * Checks the plotter from its scales to the painted pixels: where bars, level strips and ticks
 * fall, which setters rebuild the bitmaps, and how odd input is treated. The plotter keeps a
 * coloured template and a buffer, and painting shows the template where bars and strips stand and
 * black elsewhere. Many tests therefore read a row as a list of coloured stretches. To find out
 * whether a setter rebuilt the template, a test paints it cyan first and looks whether the colour
 * is still there.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/unit/renderer/picture.h"

using renderer::TPixelFormat;

namespace {

constexpr COLORREF kCyan = RGB(0, 255, 255);
// The same cyan as the pixel reader returns it, red in the high byte, whereas a COLORREF keeps red
// in the low byte.
constexpr std::uint32_t kCyanPixel = 0x00FFFF;

// Uses 32 bits by default so that colours come out exact; a plotter fresh from Create has 8.
std::unique_ptr<TPlotter> Make(int width = 300, int height = 225, int depth = 32) {
  auto p = TPlotter::Create(width, height);
  p->SetColorDepth(depth);
  return p;
}

void SetAll(TPlotter& p, std::uint8_t value) {
  // Fills every band the plotter can hold, not just the ten drawn at first, so a later change to
  // 20 bands finds values waiting.
  for (int i = 0; i < TPlotter::kMaxBands; ++i) {
    p.SetLeft(i, value);
    p.SetRight(i, value);
  }
}

// Paints the template one colour, so that a rebuild shows as the colour's loss.
void Mark(TPlotter& p) {
  p.GetBackground().Canvas.Brush.Color = kCyan;
  p.GetBackground().Canvas.FillRect();
}

// Pixel (10, 20) lies in the strip area between the ticks at columns 0 and 15, where a newly built
// template has a gradient colour and not cyan.
bool Marked(TPlotter& p) { return test::Shown(p.GetBackground()).At(10, 20) == kCyanPixel; }

// The stretches of row y, between columns x0 and x1, that are not black.
std::vector<std::pair<int, int>> Runs(const headless::Pixels& p, int y, int x0, int x1) {
  // Each pair is a first column and the column after the last. Coloured columns 1 to 13 give {1,
  // 14}, so a pair's difference is its width.
  std::vector<std::pair<int, int>> runs;
  for (int x = x0; x < x1; ++x) {
    if (p.At(x, y) == test::kBlack) continue;
    // A black column leaves a gap between the last end and x, and that gap is what starts a new
    // stretch.
    if (runs.empty() || runs.back().second != x) runs.push_back({x, x});
    runs.back().second = x + 1;
  }
  return runs;
}

std::vector<int> Starts(const std::vector<std::pair<int, int>>& runs) {
  std::vector<int> starts;
  for (const auto& r : runs) starts.push_back(r.first);
  return starts;
}

// The highest row of column x, below the strips, from which the column is coloured to the bottom.
int BarTop(const headless::Pixels& p, int x) {
  // Climbs from the bottom while pixels are coloured. A column without a bar returns the picture's
  // height, and the limit of 41 keeps the climb from running into the strips, whose last row is
  // 39.
  int top = p.height;
  while (top > 41 && p.At(x, top - 1) != test::kBlack) --top;
  return top;
}

TEST(Plotter, ANewPlotterHoldsTheStartValuesAndShowsBlack) {
  auto p = TPlotter::Create(300, 225);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->GetBandCount(), 10);
  EXPECT_EQ(p->GetColorDepth(), 8);
  EXPECT_EQ(p->GetPixelFormat(), renderer::pf8bit);
  // The widths expected in these tests fit (width / 2 - bands - 2) / bands, here (150 - 10 - 2) /
  // 10. Bars may use 80% of the height, 180 of 225 rows, and a strip at 255 fills half the width.
  EXPECT_DOUBLE_EQ(p->GetBarWidth(), 13.8);
  EXPECT_DOUBLE_EQ(p->GetBarScale(), 180.0 / 255);
  EXPECT_DOUBLE_EQ(p->GetVUScale(), 300.0 / 510);
  for (int i = 0; i < TPlotter::kMaxBands; ++i) {
    EXPECT_EQ(p->GetLeft(i), 0);
    EXPECT_EQ(p->GetRight(i), 0);
  }
  EXPECT_EQ(p->VULeft, 0);
  EXPECT_EQ(p->VURight, 0);
  const auto shown = test::Painted(*p);
  EXPECT_EQ(shown.width, 300);
  EXPECT_EQ(shown.height, 225);
  EXPECT_EQ(Runs(shown, 224, 0, 300).size(), 0u);
  EXPECT_EQ(Runs(shown, 20, 0, 300).size(), 0u);
}

TEST(Plotter, TenBarsStandWhereTheirWidthOf13Point8PutsThem) {
  auto p = Make();
  SetAll(*p, 255);
  const auto shown = test::Painted(*p);
  // Bar i starts at 1 + 14.8 x i and ends 13.8 later, both cut to whole columns. Bar 1 runs from
  // 15.8 to 29.6, so from 15 up to 29, while bar 5 runs from 75 to 88.8. That is why some bars are
  // 13 columns wide and others 14.
  const std::vector<std::pair<int, int>> left = {{1, 14},  {15, 29}, {30, 44},  {45, 59},   {60, 74},
                                                 {75, 88}, {89, 103}, {104, 118}, {119, 133}, {134, 148}};
  const std::vector<std::pair<int, int>> right = {{151, 164}, {165, 179}, {180, 194}, {195, 209}, {210, 224},
                                                  {225, 238}, {239, 253}, {254, 268}, {269, 283}, {284, 298}};
  EXPECT_EQ(Runs(shown, 224, 0, 150), left);
  EXPECT_EQ(Runs(shown, 224, 150, 300), right) << "from the floating-point half plus one: 151, then every 14.8";
}

TEST(Plotter, BarHeightsFollowTheBarScale) {
  auto p = Make();
  p->SetLeft(0, 254);
  p->SetLeft(1, 0);
  p->SetLeft(2, 255);
  p->SetRight(0, 128);
  const auto shown = test::Painted(*p);
  // The columns read here, 5, 20 and 35, lie inside left bars 0, 1 and 2, and column 155 inside
  // right bar 0.
  EXPECT_EQ(BarTop(shown, 5), 46) << "254 x 180/255 is 179.3: 179 rows, from row 46";
  EXPECT_EQ(BarTop(shown, 20), 225) << "0 draws no bar";
  EXPECT_EQ(BarTop(shown, 35), 45) << "255 reaches the template's first coloured row";
  EXPECT_EQ(shown.At(35, 45), test::kWhite);
  EXPECT_EQ(BarTop(shown, 155), 225 - 90) << "128 x 180/255 is 90.4";
}

TEST(Plotter, VUStripsRunFromTheEdgesToTheirLevelsAndMeetAtTheCentreAt255) {
  struct Case {
    std::uint8_t left, right;
    std::vector<std::pair<int, int>> want;
    const char* why;
  };
  const Case cases[] = {
      {255, 255, {{0, 300}}, "both full: they meet at column 150"},
      {255, 0, {{0, 150}}, "left full: half the width"},
      {0, 255, {{150, 300}}, "right full: from the centre to the right edge"},
      {100, 10, {{0, 58}, {295, 300}}, "100 x 300/510 is 58.8; 10 x 300/510 is 5.9"},
      {0, 0, {}, "silence"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    auto p = Make();
    // Painting the template one colour removes its black ticks, which would otherwise split each
    // strip into many stretches.
    Mark(*p);
    p->VULeft = c.left;
    p->VURight = c.right;
    const auto shown = test::Painted(*p);
    EXPECT_EQ(Runs(shown, 4, 0, 300), c.want);
    EXPECT_EQ(Runs(shown, 39, 0, 300), c.want);
    EXPECT_EQ(Runs(shown, 3, 0, 300).size(), 0u) << "the strips begin at row 4";
    EXPECT_EQ(Runs(shown, 40, 0, 300).size(), 0u) << "and end above row 40";
  }
}

TEST(Plotter, TheTemplateHasItsAreasAndTicksOnTheWorkedRowsAndColumns) {
  auto p = Make();
  const auto t = test::Shown(p->GetBackground());
  EXPECT_EQ(t.At(10, 44), test::kBlack) << "rows 42 to 44 belong to no area";
  EXPECT_EQ(t.At(10, 45), test::kWhite) << "the bar area begins at row 45, white";
  EXPECT_EQ(t.At(10, 224), test::Rgb(1, 1, 255)) << "and is blue at the bottom on the left";
  EXPECT_EQ(t.At(200, 224), test::Rgb(255, 1, 1)) << "and red on the right";
  EXPECT_EQ(Runs(t, 100, 0, 300), (std::vector<std::pair<int, int>>{{0, 150}, {151, 300}}))
      << "column 150, the half, belongs to neither side";
  EXPECT_NE(t.At(10, 41), test::kBlack) << "the VU area's lower vertices lie on row 42";
  EXPECT_EQ(t.At(10, 42), test::kBlack);
  for (int k = 0; k < 20; ++k) {
    SCOPED_TRACE(k);
    const int x = 15 * k;
    EXPECT_EQ(t.At(x, 0), test::kBlack);
    EXPECT_EQ(t.At(x, 39), test::kBlack);
    EXPECT_NE(t.At(x + 1, 20), test::kBlack);
    // The first tick's left-hand column would be column -1, outside the picture, so there is
    // nothing to look at.
    if (k == 0) continue;
    EXPECT_NE(t.At(x - 1, 40), test::kBlack) << "ticks end above row 40";
    EXPECT_EQ(t.At(x - 1, 20), test::kBlack) << "the pen is two wide: the column left of the tick";
    EXPECT_NE(t.At(x - 2, 20), test::kBlack);
  }
  EXPECT_NE(t.At(299, 20), test::kBlack) << "no tick at column 300";
}

TEST(Plotter, IndicesOutsideTheBandsReadAsZeroAndChangeNothing) {
  auto p = Make();
  for (int i = 0; i < TPlotter::kMaxBands; ++i) {
    p->SetLeft(i, static_cast<std::uint8_t>(10 + i));
    p->SetRight(i, static_cast<std::uint8_t>(100 + i));
  }
  p->VULeft = 7;
  p->VURight = 8;
  // Comparing whole pictures also catches a stray write that the getters would not show.
  const auto before = test::Painted(*p);
  // Bands are numbered 0 to 19, so 20 is the first index past the end.
  for (int index : {-1, 20, 1000, -1000}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(p->GetLeft(index), 0);
    p->SetLeft(index, 99);
    p->SetRight(index, 99);
  }
  for (int i = 0; i < TPlotter::kMaxBands; ++i) {
    EXPECT_EQ(p->GetLeft(i), 10 + i);
    EXPECT_EQ(p->GetRight(i), 100 + i);
  }
  EXPECT_EQ(p->VULeft, 7);
  EXPECT_EQ(p->VURight, 8);
  EXPECT_EQ(test::Painted(*p).rgb, before.rgb);
}

TEST(Plotter, ColorDepthChoosesThePixelFormatAndOutsideOneTo32ChangesNothing) {
  struct Case {
    int depth;
    TPixelFormat want;
    int wantDepth;
    bool rebuilt;
    const char* why;
  };
  const Case cases[] = {
      {0, renderer::pf32bit, 32, false, "0 is ignored"},       {33, renderer::pf32bit, 32, false, "33 is ignored"},
      {-8, renderer::pf32bit, 32, false, "-8 is ignored"},     {2, renderer::pf16bit, 2, true, "2: 16 bits"},
      {12, renderer::pf16bit, 12, true, "12: 16 bits"},        {30, renderer::pf16bit, 30, true, "30: 16 bits"},
      {15, renderer::pf15bit, 15, true, "15"},                 {16, renderer::pf16bit, 16, true, "16"},
      {1, renderer::pf1bit, 1, true, "1"},                     {4, renderer::pf4bit, 4, true, "4"},
      {8, renderer::pf8bit, 8, true, "8"},                     {24, renderer::pf24bit, 24, true, "24"},
      {32, renderer::pf32bit, 32, true, "the same depth again still rebuilds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // A fresh plotter at 32 bits for each case, so an ignored depth is recognised by 32 bits and
    // an intact mark.
    auto p = Make();
    Mark(*p);
    p->SetColorDepth(c.depth);
    EXPECT_EQ(p->GetPixelFormat(), c.want);
    // The depth reads back as given even where the format differs: 12 stays 12 while the bitmaps
    // use 16 bits.
    EXPECT_EQ(p->GetColorDepth(), c.wantDepth);
    EXPECT_EQ(p->GetBackground().PixelFormat(), c.want);
    EXPECT_EQ(p->GetBuffer().PixelFormat(), c.want);
    EXPECT_EQ(Marked(*p), !c.rebuilt);
  }
}

TEST(Plotter, MaskingShowsTheTemplateOnABlackGroundInEveryFormat) {
  struct Case {
    int depth;
    std::uint32_t barBottom;
    const char* why;
  };
  // The template's bottom left colour is (1, 1, 255). The formats from 4 to 16 bits drop the low
  // bits, leaving pure blue, 24 and 32 bits keep it, and 1 bit turns it white because blue is at
  // least 128.
  const Case cases[] = {
      {1, test::kWhite, "1 bit: bars white"},     {4, test::Rgb(0, 0, 255), "4 bits"},
      {8, test::Rgb(0, 0, 255), "8 bits"},       {15, test::Rgb(0, 0, 255), "5-5-5"},
      {16, test::Rgb(0, 0, 255), "5-6-5"},       {24, test::Rgb(1, 1, 255), "24 bits"},
      {32, test::Rgb(1, 1, 255), "32 bits"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    auto p = Make(300, 225, c.depth);
    // A value of 200 gives 141 rows, so the bars begin at row 84 and row 60 is still ground.
    SetAll(*p, 200);
    const auto shown = test::Painted(*p);
    EXPECT_EQ(shown.At(5, 224), c.barBottom);
    EXPECT_EQ(shown.At(0, 224), test::kBlack) << "the ground";
    EXPECT_EQ(shown.At(5, 60), test::kBlack) << "above the bar";
  }
}

TEST(Plotter, BandCountOutsideOneTo20IsIgnoredAnd20DrawsTwentyBarsWithoutARebuild) {
  auto p = Make();
  Mark(*p);
  for (int count : {0, 21, -3}) {
    SCOPED_TRACE(count);
    p->SetBandCount(count);
    EXPECT_EQ(p->GetBandCount(), 10);
    EXPECT_DOUBLE_EQ(p->GetBarWidth(), 13.8);
  }
  p->SetBandCount(20);
  EXPECT_EQ(p->GetBandCount(), 20);
  EXPECT_DOUBLE_EQ(p->GetBarWidth(), 6.4);
  EXPECT_TRUE(Marked(*p)) << "the template is not repainted";
  SetAll(*p, 255);
  const auto shown = test::Painted(*p);
  // Bars now start every 6.4 + 1 columns: 1, 8.4, 15.8, 23.2 and so on, cut to whole columns.
  const std::vector<int> left = {1, 8, 15, 23, 30, 38, 45, 52, 60, 67, 75, 82, 89, 97, 104, 112, 119, 126, 134, 141};
  const std::vector<int> right = {151, 158, 165, 173, 180, 188, 195, 202, 210, 217,
                                  225, 232, 239, 247, 254, 262, 269, 276, 284, 291};
  EXPECT_EQ(Starts(Runs(shown, 224, 0, 150)), left);
  EXPECT_EQ(Starts(Runs(shown, 224, 150, 300)), right);
  EXPECT_EQ(shown.At(1, 224), kCyanPixel) << "the bars show the old template";
}

TEST(Plotter, SetWidthAndSetHeightRebuildAtTheNewSizeAndMoveOnlyTheirScales) {
  auto p = Make();
  p->SetWidth(200);
  EXPECT_DOUBLE_EQ(p->GetBarWidth(), 8.8);
  EXPECT_DOUBLE_EQ(p->GetVUScale(), 200.0 / 510);
  EXPECT_DOUBLE_EQ(p->GetBarScale(), 180.0 / 255);
  auto t = test::Shown(p->GetBackground());
  // This is a copy of the pixels, so it has to be taken again after each change of size.
  EXPECT_EQ(t.width, 200);
  EXPECT_EQ(t.height, 225);
  EXPECT_EQ(t.At(150, 45), test::kWhite) << "the right half's gradient now begins at column 101";
  EXPECT_EQ(t.At(100, 100), test::kBlack) << "column 100 is the new half";

  p->SetHeight(100);
  EXPECT_DOUBLE_EQ(p->GetBarWidth(), 8.8);
  EXPECT_DOUBLE_EQ(p->GetVUScale(), 200.0 / 510);
  EXPECT_DOUBLE_EQ(p->GetBarScale(), 100 * 0.8 / 255);
  t = test::Shown(p->GetBackground());
  EXPECT_EQ(t.height, 100);
  // At height 100 the bars get 80 rows, which puts the start of their area at 100 - 80 = 20.
  EXPECT_EQ(t.At(10, 20), test::kWhite) << "the bar area begins at row 20";
  const auto shown = test::Painted(*p);
  EXPECT_EQ(shown.width, 200);
  EXPECT_EQ(shown.height, 100);
}

TEST(Plotter, SetWidthWithTheCurrentWidthRepaintsTheTemplateAndRefillsTheBufferWhite) {
  auto p = Make();
  SetAll(*p, 200);
  // Painting and marking come first so that both bitmaps hold something the rebuild has to
  // replace.
  test::Painted(*p);
  Mark(*p);
  p->SetWidth(300);
  EXPECT_FALSE(Marked(*p));
  EXPECT_EQ(Runs(test::Shown(p->GetBuffer()), 224, 0, 300), (std::vector<std::pair<int, int>>{{0, 300}}));
  EXPECT_EQ(test::Shown(p->GetBuffer()).At(5, 224), test::kWhite);
}

TEST(Plotter, AtWidth101TheRightHalfBeginsAtColumn51AndTicksStandAtTruncOfIx5Point05) {
  auto p = Make(101, 225);
  // With an odd width the two halves differ: the template uses the whole number 50 and starts its
  // right side at 51, while the bars count from 50.5 + 1 = 51.5, which is cut to the same column.
  for (int i = 0; i < 10; ++i) p->SetRight(i, 255);
  const auto shown = test::Painted(*p);
  EXPECT_EQ(Starts(Runs(shown, 224, 0, 101)), (std::vector<int>{51, 56, 61, 66, 70, 75, 80, 85, 90, 95}))
      << "from 51.5, every 5.05 + 1";
  const auto t = test::Shown(p->GetBackground());
  EXPECT_EQ(t.At(50, 224), test::kBlack) << "the half, 50, belongs to neither side";
  EXPECT_EQ(t.At(51, 224), test::Rgb(255, 1, 1)) << "the right half from half + 1";
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    const int x = static_cast<int>(i * (101 / 20.0));
    EXPECT_EQ(t.At(x, 20), test::kBlack);
    EXPECT_NE(t.At(x + 1, 20), test::kBlack);
  }
}

TEST(Plotter, PaintCopiesExactlyWidthByHeightToTheTopLeftCorner) {
  auto p = Make();
  SetAll(*p, 100);
  // The surface is larger than the picture on both sides, so painting beyond the picture's edges
  // would be seen.
  const auto shown = test::Shown(350, 260, [&](HDC dc) { p->Paint(dc); });
  int inside = 0, outsideTouched = 0;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) {
      const bool painted = shown.At(x, y) != headless::kUnpaintedPixel;
      if (x < 300 && y < 225) inside += painted;
      else outsideTouched += painted;
    }
  EXPECT_EQ(inside, 300 * 225);
  EXPECT_EQ(outsideTouched, 0);
  // There is nothing to compare here: the test passes if painting without a device context
  // returns.
  p->Paint(nullptr);
}

TEST(Plotter, SizesTheDrawingRulesLeaveOpenDrawNothingOutsideThePictureAndNeverCrash) {
  struct Case {
    int width, height;
    const char* why;
  };
  const Case cases[] = {
      {0, 0, "nothing at all"},
      {-10, 225, "negative width"},
      {300, -5, "negative height"},
      {23, 30, "below 2 x 10 + 4: negative bar width"},
      {1, 1, "one pixel"},
      {30, 22, "below 23: the strips end above row 4"},
      {5, 3, "tiny"},
      {100000, 100000, "larger than any bitmap that can be made"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    auto p = Make(c.width, c.height);
    // Create has to hand out a plotter even for sizes that allow no picture.
    ASSERT_TRUE(p);
    SetAll(*p, 254);
    p->VULeft = p->VURight = 255;
    const auto shown = test::Shown(40, 40, [&](HDC dc) { p->Paint(dc); });
    // For sizes without a bitmap the allowed area is 0 x 0, so the whole surface must stay
    // unpainted. For the others, pixels inside the picture are left unchecked.
    const bool made = c.width > 0 && c.height > 0 && c.width < 100000;
    const int w = made ? c.width : 0, h = made ? c.height : 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        if (x < w && y < h) continue;
        // ASSERT ends the test at the first stray pixel, where EXPECT could report up to 1600 of
        // them.
        ASSERT_EQ(shown.At(x, y), headless::kUnpaintedPixel) << x << "," << y;
      }
    }
  }
}

TEST(Plotter, NoBarsAreDrawnWhenTheyHaveNoRoom) {
  // Half of 23 is 11.5, less than the 12 columns that ten bands lose to gaps and margins, so the
  // bar width is slightly negative.
  auto p = Make(23, 30);
  SetAll(*p, 254);
  EXPECT_EQ(Runs(test::Painted(*p), 29, 0, 23).size(), 0u);
  auto low = Make(30, 22);
  // Full levels would draw the longest strips, so rows 0 to 3 staying black shows that the low
  // height stops them and not silence.
  low->VULeft = low->VURight = 255;
  const auto shown = test::Painted(*low);
  for (int y = 0; y < 4; ++y) EXPECT_EQ(Runs(shown, y, 0, 30).size(), 0u) << y;
}

}  // namespace
