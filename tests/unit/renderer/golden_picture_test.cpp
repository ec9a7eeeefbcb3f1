/*
 * Paints one fixed scene and compares chosen pixels with exact colours, which ties together bar
 * heights, strip lengths, gradients and ticks in a single picture. The plotter is filled with set
 * levels, painted into a device context and read back. The same pixels are also written out as a
 * PNG, of which the test checks just the size, and the PNG writer's refusals are tested at the
 * end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "renderer/png_file.h"
#include "tests/unit/renderer/picture.h"

namespace {

// Ten bars a side of varied heights, a full left strip and a half right one, in 32 bits.
std::unique_ptr<TPlotter> Scene() {
  auto p = TPlotter::Create(300, 225);
  // A new plotter starts at 8 bits, which would coarsen the gradients; the exact colours below
  // need 32.
  p->SetColorDepth(32);
  const std::uint8_t values[10] = {254, 200, 150, 100, 50, 25, 0, 128, 255, 180};
  for (int i = 0; i < 10; ++i) {
    p->SetLeft(i, values[i]);
    // The right side takes the values in reverse, so its first bar is 180 while the left one's is
    // 254.
    p->SetRight(i, values[9 - i]);
  }
  p->VULeft = 255;
  p->VURight = 128;
  return p;
}

TEST(GoldenPicture, ChosenPixelsOfAFixedSceneAt300x225) {
  auto p = Scene();
  const auto shown = test::Painted(*p);
  // The build supplies the folder. It has to exist, since the writer fails when a folder is
  // missing.
  const std::string png = std::string(KESTRUN_PICTURE_DIR) + "/renderer_golden.png";
  ASSERT_TRUE(WritePng(png, shown.width, shown.height, shown.rgb.data()));
  EXPECT_GT(std::filesystem::file_size(png), 1000u);

  struct Probe {
    int x, y;
    std::uint32_t want;
    const char* why;
  };
  // Bar rows follow from value x 180 / 255, cut to a whole number: 180 gives 127 rows, so the bar
  // begins at row 225 - 127 = 98. Colours are cut too: row 135 is 90 of the 180 gradient rows
  // down, and 127.5 shows as 127.
  const Probe probes[] = {
      {0, 224, test::kBlack, "ground: the gap before the first bar"},
      {14, 224, test::kBlack, "ground: the gap after it"},
      {95, 224, test::kBlack, "ground: a bar of value 0"},
      {5, 45, test::kBlack, "ground above a bar of 254"},
      {5, 46, test::Rgb(253, 253, 255), "top of a bar of 254: nearly white"},
      {5, 224, test::Rgb(1, 1, 255), "bottom of a left bar: blue"},
      {120, 45, test::kWhite, "a bar of 255 begins on the white first row"},
      {120, 135, test::Rgb(127, 127, 255), "half way down: half blue"},
      {155, 97, test::kBlack, "above the right bar of 180"},
      {155, 98, test::Rgb(255, 179, 179), "top of the right bar of 180"},
      {155, 224, test::Rgb(255, 1, 1), "bottom of a right bar: red"},
      {2, 3, test::kBlack, "above the strips"},
      {2, 4, test::Rgb(6, 255, 3), "left strip: green at its outer edge"},
      {2, 39, test::Rgb(6, 255, 3), "down to row 39"},
      {2, 40, test::kBlack, "not row 40"},
      {16, 20, test::Rgb(54, 255, 27), "greening into light yellow"},
      {76, 20, test::Rgb(255, 255, 128), "light yellow a quarter in"},
      {140, 20, test::Rgb(255, 34, 17), "nearly red at the centre"},
      {14, 20, test::kBlack, "tick at 15, two wide"},
      {15, 20, test::kBlack, "tick at 15"},
      {285, 20, test::kBlack, "the last tick"},
      {200, 20, test::kBlack, "right strip of 128 ends 75 columns in"},
      {226, 20, test::Rgb(255, 255, 128), "right strip: light yellow a quarter in"},
      {298, 20, test::Rgb(6, 255, 3), "right strip: green at its outer edge"},
      {299, 20, test::Rgb(3, 255, 1), "the last column"},
  };
  for (const auto& pr : probes) {
    SCOPED_TRACE(pr.why);
    EXPECT_EQ(shown.At(pr.x, pr.y), pr.want) << "(" << pr.x << ", " << pr.y << ")";
  }
}

TEST(GoldenPicture, WritePngRefusesAnEmptyPictureAndAnUnwritablePath) {
  // One valid pixel backs both calls, so the zero width or the path is the sole reason to refuse.
  const std::uint32_t pixel = 0;
  EXPECT_FALSE(WritePng(std::string(KESTRUN_PICTURE_DIR) + "/empty.png", 0, 1, &pixel));
  EXPECT_FALSE(WritePng("/nonexistent-folder/picture.png", 1, 1, &pixel)) << "a folder that does not exist";
}

}  // namespace
