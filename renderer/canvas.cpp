#include "renderer/canvas.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "renderer/bitmap.h"

namespace renderer {
namespace {

int clampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Columns x0 .. x1 - 1 of rows y0 .. y1 - 1, with coordinates of any size.
void block(TBitmap& bitmap, long long x0, long long y0, long long x1, long long y1, std::uint32_t value) {
  bitmap.FillBlock(clampToInt(x0), clampToInt(y0), clampToInt(x1), clampToInt(y1), value);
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
  if (pen == brush) {
    block(bitmap_, x1, y1, x2, y2, pen);
    return;
  }
  block(bitmap_, x1, y1, x2, y1 + pw, pen);
  block(bitmap_, x1, std::max<long long>(y1 + pw, y2 - pw), x2, y2, pen);
  block(bitmap_, x1, y1 + pw, x1 + pw, y2 - pw, pen);
  block(bitmap_, std::max<long long>(x1 + pw, x2 - pw), y1 + pw, x2, y2 - pw, pen);
  block(bitmap_, x1 + pw, y1 + pw, x2 - pw, y2 - pw, brush);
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
    block(bitmap_, px - pw / 2, py - pw / 2, px - pw / 2 + pw, py - pw / 2 + pw, pen);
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
