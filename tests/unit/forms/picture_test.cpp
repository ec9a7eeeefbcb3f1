#include <gtest/gtest.h>

#include "forms/picture.h"

namespace {

using namespace forms;

TEST(Picture, FitKeepsTheProportionsInsideTheBox) {
  struct Case { int pw, ph, bw, bh; TRect want; const char* why; };
  const Case cases[] = {
      {296, 270, 129, 113, {3, 0, 123, 113}, "the logo: the height decides, centred across"},
      {300, 100, 129, 113, {0, 35, 129, 43}, "a wide picture: the width decides"},
      {16, 16, 129, 113, {56, 48, 16, 16}, "a smaller picture keeps its size"},
      {0, 10, 129, 113, {0, 0, 0, 0}, "no picture"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TRect r = FitInto(c.pw, c.ph, c.bw, c.bh);
    EXPECT_EQ(r.Left, c.want.Left);
    EXPECT_EQ(r.Top, c.want.Top);
    EXPECT_EQ(r.Width, c.want.Width);
    EXPECT_EQ(r.Height, c.want.Height);
  }
}

TEST(Picture, ScalingAveragesTheCoveredPixels) {
  TPicture p{2, 2, {0xFF000000, 0xFF0000FF, 0xFF0000FF, 0xFF000000}};
  TPicture one = Scaled(p, 1, 1);
  ASSERT_EQ(one.Pixels.size(), 1u);
  EXPECT_EQ(one.Pixels[0], 0xFF000080u);
}

TEST(Picture, StripGivesEachImageOfTheRow) {
  TPicture strip{4, 1, {1, 2, 3, 4}};
  EXPECT_EQ(StripImage(strip, 1, 2).Pixels, (std::vector<std::uint32_t>{3, 4}));
  EXPECT_TRUE(StripImage(strip, 2, 2).Empty());
}

}  // namespace
