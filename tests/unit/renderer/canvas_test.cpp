/*
 * Checks the bitmap's drawing operations pixel by pixel: filled and outlined rectangles, lines,
 * gradients and block transfers. A test lays a ground of one colour, draws over it and reads the
 * result back through a device context, so the transfer out of the bitmap is exercised as well.
 * Small pictures are compared as text, larger colour ranges as single pixels. Since the ground is
 * itself laid with FillRect, a fault there shows up in the other tests too.
 */
#include <gtest/gtest.h>

#include "renderer/raster_ops.h"
#include "tests/unit/renderer/picture.h"

using renderer::TBitmap;

namespace {

// Neither black nor white, so the text picture shows an untouched pixel as 'o' and tells it apart
// from both pen and brush.
constexpr COLORREF kGrey = RGB(128, 128, 128);

// A 32-bit bitmap of one colour.
void Ground(TBitmap& b, int width, int height, COLORREF colour) {
  // Size and format come before the fill, because changing either one turns the bitmap black.
  b.SetSize(width, height);
  b.SetPixelFormat(renderer::pf32bit);
  b.Canvas.Brush.Color = colour;
  b.Canvas.FillRect();
}

// Channels are 16 bits wide with the visible value in the high byte, so 0xFF00 is full strength.
// The last member, alpha, stays 0.
TRIVERTEX Vertex(LONG x, LONG y, COLOR16 red, COLOR16 green, COLOR16 blue) { return TRIVERTEX{x, y, red, green, blue, 0}; }

TEST(Canvas, FillRectFillsTheWholeBitmapWithTheBrush) {
  TBitmap b;
  Ground(b, 3, 2, RGB(0, 0, 0));
  b.Canvas.Brush.Color = RGB(255, 255, 255);
  b.Canvas.FillRect();
  EXPECT_EQ(test::Art(test::Shown(b)), "...|...");
}

// A shape from (x1, y1) to (x2, y2) and the picture it leaves.
struct ShapeCase {
  // For a rectangle these are two corners, for a line its start and end point.
  int x1, y1, x2, y2, penWidth;
  const char* want;
  const char* why;
};

TEST(Canvas, RectangleHasAPenOutlineAndABrushInteriorWithoutItsRightAndBottomEdges) {
  // In the first case the corners (1, 1) and (5, 4) cover columns 1 to 4 and rows 1 to 3, which
  // leaves two interior pixels. In the second, the two-wide top and bottom edges take rows 0 to 1
  // and 2 to 3, so no interior is left.
  const ShapeCase cases[] = {
      {1, 1, 5, 4, 1, "oooooo|o####o|o#..#o|o####o|oooooo", "outline one pixel wide, column 5 and row 4 left out"},
      {0, 0, 6, 4, 2, "######|######|######|######|oooooo", "a pen two wide fills a rectangle four rows high"},
      {0, 0, 6, 5, 2, "######|######|##..##|######|######", "a pen two wide lies inside the rectangle"},
      {4, 1, 1, 3, 1, "oooooo|oooooo|oooooo|oooooo|oooooo", "right edge left of the left one: nothing"},
      {1, 3, 4, 1, 1, "oooooo|oooooo|oooooo|oooooo|oooooo", "bottom above the top: nothing"},
      {-3, -3, 2, 2, 1, ".#oooo|##oooo|oooooo|oooooo|oooooo", "clipped at the top-left corner"},
      {2, 2, 9, 9, 1, "oooooo|oooooo|oo####|oo#...|oo#...", "clipped at the bottom-right corner"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TBitmap b;
    Ground(b, 6, 5, kGrey);
    // The pen's colour is not set here, so the expected '#' outline also relies on a new canvas
    // having a black pen.
    b.Canvas.Brush.Color = RGB(255, 255, 255);
    b.Canvas.Pen.Width = c.penWidth;
    b.Canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(test::Art(test::Shown(b)), c.want);
  }
}

TEST(Canvas, LineLeavesOutItsEndPointAndIsAsWideAsThePen) {
  const ShapeCase cases[] = {
      {0, 1, 4, 1, 1, ".....|####.|.....|.....", "horizontal"},
      {0, 0, 3, 3, 1, "#....|.#...|..#..|.....", "diagonal"},
      {4, 3, 1, 0, 1, ".....|..#..|...#.|....#", "drawn backwards, from its start"},
      {2, 0, 2, 3, 2, ".##..|.##..|.##..|.....", "two wide: the column left of the line and the line's own"},
      {0, 0, 0, 3, 2, "#....|#....|#....|.....", "two wide at the left edge: clipped"},
      {2, 2, 2, 2, 1, ".....|.....|.....|.....", "from a point to itself: nothing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TBitmap b;
    Ground(b, 5, 4, RGB(255, 255, 255));
    b.Canvas.Pen.Width = c.penWidth;
    // LineTo starts from the position that MoveTo leaves, so the two calls belong together in this
    // order.
    b.Canvas.MoveTo(c.x1, c.y1);
    b.Canvas.LineTo(c.x2, c.y2);
    EXPECT_EQ(test::Art(test::Shown(b)), c.want);
  }
}

TEST(Canvas, GradientFillShadesLeftToRightOrTopToBottomFromTheFirstVertex) {
  TBitmap b;
  Ground(b, 6, 6, kGrey);
  // Each of the five columns moves a fifth of the way. Blue climbs to 0x8000, so column 1 holds
  // 6553 (0x1999) and shows 25, and column 3 holds 19660 (0x4CCC) and shows 76: the low byte is
  // cut, not rounded.
  const TRIVERTEX v[2] = {Vertex(0, 0, 0, 0xFF00, 0), Vertex(5, 2, 0xFF00, 0, 0x8000)};
  // The two numbers are indices into the vertex array, upper left corner first, not coordinates.
  const GRADIENT_RECT rect{0, 1};
  ASSERT_TRUE(renderer::GradientFill(b, v, 2, &rect, 1, GRADIENT_FILL_RECT_H));
  const auto h = test::Shown(b);
  // Five columns: the last one stops a step short of the second vertex's colour.
  const std::uint32_t row[] = {test::Rgb(0, 255, 0), test::Rgb(51, 204, 25), test::Rgb(102, 153, 51),
                               test::Rgb(153, 102, 76), test::Rgb(204, 51, 102), test::Rgb(128, 128, 128)};
  for (int x = 0; x < 6; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(h.At(x, 0), row[x]);
    EXPECT_EQ(h.At(x, 1), row[x]);
    EXPECT_EQ(h.At(x, 2), test::Rgb(128, 128, 128)) << "the bottom row is left out";
  }

  // Rows 1 to 5 are shaded. Row 3 is two fifths down, 255 - 102 = 153, and row 5 four fifths down,
  // 255 - 204 = 51.
  const TRIVERTEX tall[2] = {Vertex(1, 1, 0xFF00, 0xFF00, 0xFF00), Vertex(3, 6, 0, 0, 0xFF00)};
  ASSERT_TRUE(renderer::GradientFill(b, tall, 2, &rect, 1, GRADIENT_FILL_RECT_V));
  const auto v2 = test::Shown(b);
  EXPECT_EQ(v2.At(1, 1), test::Rgb(255, 255, 255));
  EXPECT_EQ(v2.At(2, 3), test::Rgb(153, 153, 255));
  EXPECT_EQ(v2.At(2, 5), test::Rgb(51, 51, 255));
  EXPECT_EQ(v2.At(3, 3), test::Rgb(128, 128, 128)) << "the right column is left out";
}

TEST(Canvas, GradientFillRefusesBadArgumentsAndDrawsNothingForAnEmptyRectangle) {
  TBitmap b;
  Ground(b, 4, 4, kGrey);
  const TRIVERTEX v[2] = {Vertex(3, 3, 0, 0, 0), Vertex(1, 1, 0, 0, 0)};
  const GRADIENT_RECT reversed{0, 1}, outOfRange{0, 2};
  EXPECT_FALSE(renderer::GradientFill(b, v, 2, &reversed, 1, 7)) << "no such mode";
  EXPECT_FALSE(renderer::GradientFill(b, v, 2, &outOfRange, 1, GRADIENT_FILL_RECT_V)) << "vertex 2 of 2";
  // Both corners are swapped, which makes the rectangle empty; that counts as success. The picture
  // below then shows that neither this call nor the two refused ones drew.
  EXPECT_TRUE(renderer::GradientFill(b, v, 2, &reversed, 1, GRADIENT_FILL_RECT_H));
  EXPECT_EQ(test::Art(test::Shown(b)), "oooo|oooo|oooo|oooo");
}

TEST(Canvas, BitBltSrcEraseGivesSourceAndNotDestinationBitByBit) {
  TBitmap src, dest;
  Ground(src, 3, 1, RGB(0xF0, 0x0F, 0x3C));
  Ground(dest, 3, 1, RGB(0xCC, 0xCC, 0xCC));
  // All ones and all zeros read the same in whatever order the channels are stored.
  dest.SetPixelValue(0, 0, 0xFFFFFF);
  dest.SetPixelValue(1, 0, 0x000000);
  ASSERT_TRUE(renderer::BitBlt(dest, 0, 0, 3, 1, src, 0, 0, SRCERASE));
  const auto p = test::Shown(dest);
  EXPECT_EQ(p.At(0, 0), test::kBlack) << "white turns black";
  EXPECT_EQ(p.At(1, 0), test::Rgb(0xF0, 0x0F, 0x3C)) << "black takes the source";
  EXPECT_EQ(p.At(2, 0), test::Rgb(0x30, 0x03, 0x30)) << "0xF0 & ~0xCC, 0x0F & ~0xCC, 0x3C & ~0xCC";
}

TEST(Canvas, BitBltSrcCopyCopiesTheClippedRectangle) {
  TBitmap src, dest;
  Ground(src, 2, 2, RGB(0, 0, 0));
  Ground(dest, 4, 3, RGB(255, 255, 255));
  // The request for 5 x 5 shrinks to the 2 x 2 source, landing on columns and rows 1 to 2. In the
  // next call just source pixel (1, 1) falls inside, at (0, 0).
  ASSERT_TRUE(renderer::BitBlt(dest, 1, 1, 5, 5, src, 0, 0, SRCCOPY));
  ASSERT_TRUE(renderer::BitBlt(dest, -1, -1, 2, 2, src, 0, 0, SRCCOPY));
  EXPECT_EQ(test::Art(test::Shown(dest)), "#...|.##.|.##.");
}

TEST(Canvas, BitBltRefusesOtherRasterOperationsAndMixedFormats) {
  TBitmap a, b;
  Ground(a, 2, 2, RGB(0, 0, 0));
  Ground(b, 2, 2, RGB(255, 255, 255));
  // Both bitmaps still share a format here, so the raster operation alone causes the refusal. With
  // b white, an OR carried out anyway would show in the last check.
  EXPECT_FALSE(renderer::BitBlt(a, 0, 0, 2, 2, b, 0, 0, 0x00EE0086 /*SRCPAINT*/));
  b.SetPixelFormat(renderer::pf8bit);
  EXPECT_FALSE(renderer::BitBlt(a, 0, 0, 2, 2, b, 0, 0, SRCCOPY));
  EXPECT_EQ(test::Art(test::Shown(a)), "##|##");
}

}  // namespace
