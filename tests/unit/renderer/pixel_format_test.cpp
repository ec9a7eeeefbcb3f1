/*
 * Checks how a bitmap stores colours in each pixel format, and what happens to its contents when
 * size or format changes. A colour is filled in, transferred to a device context and compared with
 * the value the format's bits can hold. Black and white must survive exactly in all formats,
 * because the plotter's masking combines pixels bit by bit. A size that cannot be had must leave
 * an empty bitmap that still accepts drawing calls.
 */
#include <gtest/gtest.h>

#include "tests/unit/renderer/picture.h"

using namespace renderer;

namespace {

// The colour a 2 x 1 bitmap of one format shows after the transfer into a device context.
std::uint32_t StoredAs(TPixelFormat format, COLORREF colour) {
  TBitmap b;
  b.SetSize(2, 1);
  b.SetPixelFormat(format);
  b.Canvas.Brush.Color = colour;
  b.Canvas.FillRect();
  // Reads the second pixel, so that its position within the row matters as well as its value.
  return test::Shown(b).At(1, 0);
}

TEST(PixelFormat, EachFormatKeepsTheHighBitsOfEachChannel) {
  struct Case {
    TPixelFormat format;
    int bitsPerPixel;
    std::uint32_t white;  // stored
    std::uint32_t want;
    const char* why;
  };
  // Widening repeats a channel's top bits. In 5-5-5, red 200 keeps 25 (11001), which becomes
  // 11001110, or 206. In 5-6-5, green 100 keeps six bits, 25 (011001), which becomes 01100101, or
  // 101.
  const Case cases[] = {
      {pf1bit, 1, 0x1, test::kWhite, "1 bit: white, as a channel is at least 128"},
      {pf4bit, 4, 0xF, test::Rgb(255, 85, 0), "4 bits, 1-2-1: red 1, green 1 of 3, blue 0"},
      {pf8bit, 8, 0xFF, test::Rgb(219, 109, 0), "8 bits, 3-3-2: red 6 of 7, green 3 of 7, blue 0 of 3"},
      {pf15bit, 16, 0x7FFF, test::Rgb(206, 99, 49), "5-5-5, each channel widened by repeating its bits"},
      {pf16bit, 16, 0xFFFF, test::Rgb(206, 101, 49), "5-6-5"},
      {pf24bit, 24, 0xFFFFFF, test::Rgb(200, 100, 50), "exact"},
      {pf32bit, 32, 0xFFFFFF, test::Rgb(200, 100, 50), "exact"},
      {pfDevice, 32, 0xFFFFFF, test::Rgb(200, 100, 50), "kept as 32 bits"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // This bitmap never gets a size: bits per pixel and encoding depend on the format alone.
    TBitmap b;
    b.SetPixelFormat(c.format);
    EXPECT_EQ(b.BitsPerPixel(), c.bitsPerPixel);
    EXPECT_EQ(StoredAs(c.format, RGB(200, 100, 50)), c.want);
    EXPECT_EQ(StoredAs(c.format, RGB(255, 255, 255)), test::kWhite) << "white is exact";
    EXPECT_EQ(StoredAs(c.format, RGB(0, 0, 0)), test::kBlack) << "black is exact";
    EXPECT_EQ(b.Encode(RGB(255, 255, 255)), c.white) << "white is all ones, black zero: the masking's bitwise rule needs both";
    EXPECT_EQ(b.Encode(RGB(0, 0, 0)), 0u);
  }
}

TEST(PixelFormat, ABitmapThatChangesSizeOrFormatStartsBlack) {
  TBitmap b;
  b.SetSize(3, 1);
  b.SetPixelFormat(pf24bit);
  b.Canvas.Brush.Color = RGB(255, 255, 255);
  b.Canvas.FillRect();
  b.SetSize(4, 1);
  EXPECT_EQ(test::Art(test::Shown(b)), "####");
  // The brush is not set again; it stays white across changes of size and format, so each fill
  // makes the next reset to black visible.
  b.Canvas.FillRect();
  b.SetPixelFormat(pf4bit);
  EXPECT_EQ(test::Art(test::Shown(b)), "####");
  b.Canvas.FillRect();
  b.SetSize(4, 1);
  EXPECT_EQ(test::Art(test::Shown(b)), "....") << "the same size again keeps the picture";
}

TEST(PixelFormat, ASizeThatCannotBeHadLeavesAnEmptyBitmap) {
  const struct {
    int width, height;
    const char* why;
  } cases[] = {{-4, 3, "negative width"}, {3, -4, "negative height"}, {100000, 100000, "forty gigabytes"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TBitmap b;
    // With the format set first, the last case asks for 100000 x 100000 pixels of four bytes each.
    b.SetPixelFormat(pf32bit);
    b.SetSize(c.width, c.height);
    EXPECT_EQ(b.Width(), 0);
    EXPECT_EQ(b.Height(), 0);
    b.Canvas.FillRect();
    b.Canvas.Rectangle(0, 0, 10, 10);
    b.Canvas.LineTo(5, 5);
    // The surface has its own 2 x 2 size, since one of the bitmap's size would have no pixel to
    // look at.
    const auto p = test::Shown(2, 2, [&](HDC dc) { b.Draw(dc, 0, 0); });
    EXPECT_EQ(p.At(0, 0), headless::kUnpaintedPixel) << "nothing reaches the device context";
  }
}

}  // namespace
