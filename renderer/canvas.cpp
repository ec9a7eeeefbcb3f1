#include "renderer/canvas.h"

#include <algorithm>
#include <cstdlib>

#include "renderer/bitmap.h"

namespace renderer {
namespace {

// Columns a .. b - 1 of row y, with coordinates of any size.
void span(TBitmap& bitmap, long long y, long long a, long long b, std::uint32_t value) {
  if (y < 0 || y >= bitmap.Height()) return;
  const long long w = bitmap.Width();
  bitmap.FillSpan(static_cast<int>(y), static_cast<int>(std::clamp(a, 0LL, w)), static_cast<int>(std::clamp(b, 0LL, w)), value);
}

}  // namespace

void TCanvas::FillRect() { bitmap_.Fill(bitmap_.Encode(Brush.Color)); }

// The rectangle's pixels run from (x1, y1) to (x2 - 1, y2 - 1); its outline, the pen's
// width thick, lies inside them. A rectangle given right to left or bottom to top is
// empty: the bars of a picture too narrow for them and the strips of one too low draw nothing.
void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const long long pw = std::max(Pen.Width, 1);
  const std::uint32_t pen = bitmap_.Encode(Pen.Color);
  const std::uint32_t brush = bitmap_.Encode(Brush.Color);
  const int top = std::max(y1, 0), bottom = std::min(y2, bitmap_.Height());
  for (int y = top; y < bottom; ++y) {
    if (pen == brush || y < y1 + pw || y >= y2 - pw) {
      span(bitmap_, y, x1, x2, pen);
      continue;
    }
    span(bitmap_, y, x1, x1 + pw, pen);
    span(bitmap_, y, x1 + pw, x2 - pw, brush);
    span(bitmap_, y, x2 - pw, x2, pen);
  }
}

void TCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

// From the current position to (x, y), which is not drawn and becomes the current position.
// Each point of the line is a square of the pen's width, centred as GDI centres a wide pen.
void TCanvas::LineTo(int x, int y) {
  const long long x1 = x, y1 = y;
  long long px = penX_, py = penY_;
  MoveTo(x, y);
  if (bitmap_.Width() == 0 || bitmap_.Height() == 0) return;
  const std::uint32_t pen = bitmap_.Encode(Pen.Color);
  const long long pw = std::max(Pen.Width, 1);
  const long long dx = std::llabs(x1 - px), dy = -std::llabs(y1 - py);
  const int sx = px < x1 ? 1 : -1, sy = py < y1 ? 1 : -1;
  for (long long err = dx + dy; px != x1 || py != y1;) {
    for (long long row = py - pw / 2; row < py - pw / 2 + pw; ++row) span(bitmap_, row, px - pw / 2, px - pw / 2 + pw, pen);
    const long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      px += sx;
    }
    if (e2 <= dx) {
      err += dx;
      py += sy;
    }
  }
}

}  // namespace renderer
