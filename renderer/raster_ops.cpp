/*
 * Paints linear gradients into a bitmap and combines the pixels of two bitmaps. GradientFill
 * checks the mode and the vertex indices and hands each rectangle to gradientRect, which gets its
 * colours from blend. BitBlt clips once for the whole block, then takes formats under 8 bits pixel
 * by pixel and the others as rows of bytes. A false result means a refused argument; an area
 * clipped to nothing still counts as success.
 */
#include "renderer/raster_ops.h"

#include <algorithm>
#include <cstring>

namespace renderer {
namespace {

// The colour at step `at` of `steps` from a to b, worked in the vertices' 16-bit channels.
COLORREF blend(const TRIVERTEX& a, const TRIVERTEX& b, long long at, long long steps) {
  // The divisor is above zero because gradientRect turns empty rectangles away. Halfway from
  // 0xFF00 to 0, at step 5 of 10, the sum is 32640, and the shift makes it 127.
  auto channel = [&](COLOR16 from, COLOR16 to) {
    return static_cast<BYTE>((from + (static_cast<long long>(to) - from) * at / steps) >> 8);
  };
  return RGB(channel(a.Red, b.Red), channel(a.Green, b.Green), channel(a.Blue, b.Blue));
}

// One rectangle: its left and top edges belong to it, its right and bottom edges do not.
void gradientRect(TBitmap& bitmap, const TRIVERTEX& a, const TRIVERTEX& b, bool horizontal) {
  if (b.x <= a.x || b.y <= a.y) return;
  const int left = std::max<LONG>(a.x, 0), right = std::min<LONG>(b.x, bitmap.Width());
  const int top = std::max<LONG>(a.y, 0), bottom = std::min<LONG>(b.y, bitmap.Height());
  // Measured before clipping, so a rectangle cut off by the bitmap keeps its colours: if it starts
  // at row -10 and has 40 rows, row 0 gets step 10 of 40.
  const long long columns = static_cast<long long>(b.x) - a.x, rows = static_cast<long long>(b.y) - a.y;
  for (int y = top; y < bottom; ++y) {
    if (!horizontal) {
      bitmap.FillSpan(y, left, right, bitmap.Encode(blend(a, b, y - static_cast<long long>(a.y), rows)));
      continue;
    }
    for (int x = left; x < right; ++x)
      bitmap.SetPixelValue(x, y, bitmap.Encode(blend(a, b, x - static_cast<long long>(a.x), columns)));
  }
}

std::uint32_t raster(DWORD rop, std::uint32_t src, std::uint32_t dest) { return rop == SRCERASE ? src & ~dest : src; }

// The masking is the renderer's widest pass: where the processor has 32-byte moves it
// takes them. Returns how many bytes it did.
__attribute__((target("avx2"))) std::size_t eraseWide(std::uint8_t* d, const std::uint8_t* s, std::size_t n) {
  std::size_t k = 0;
  // Whole blocks only: of 100 bytes this does 96 and leaves 4 to the caller.
  for (; k + 32 <= n; k += 32)
    for (std::size_t i = 0; i < 32; ++i) d[k + i] = static_cast<std::uint8_t>(s[k + i] & ~d[k + i]);
  return k;
}

bool eraseSupported() {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
}

long long lowest(long long a, long long b, long long c) { return std::min(a, std::min(b, c)); }
long long highest(long long a, long long b, long long c) { return std::max(a, std::max(b, c)); }

}  // namespace

bool GradientFill(TBitmap& bitmap, const TRIVERTEX* vertices, ULONG vertexCount, const GRADIENT_RECT* rects,
                  ULONG rectCount, ULONG mode) {
  if (!vertices || !rects || (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V)) return false;
  for (ULONG i = 0; i < rectCount; ++i) {
    // Checked one rectangle at a time, so those before a bad index stay painted.
    if (rects[i].UpperLeft >= vertexCount || rects[i].LowerRight >= vertexCount) return false;
    gradientRect(bitmap, vertices[rects[i].UpperLeft], vertices[rects[i].LowerRight], mode == GRADIENT_FILL_RECT_H);
  }
  return true;
}

// SRCCOPY and SRCERASE, bit by bit on the stored pixels of two bitmaps of one format.
bool BitBlt(TBitmap& dest, int x, int y, int width, int height, const TBitmap& src, int xSrc, int ySrc, DWORD rop) {
  if ((rop != SRCCOPY && rop != SRCERASE) || dest.PixelFormat() != src.PixelFormat()) return false;
  // i and j count from the requested corners, and their limits hold both bitmaps in range. With x
  // = -3 and xSrc = 0 the columns start at i0 = 3; a width of zero or less leaves none.
  const long long i0 = highest(0, -static_cast<long long>(x), -static_cast<long long>(xSrc));
  const long long i1 = lowest(width, static_cast<long long>(dest.Width()) - x, static_cast<long long>(src.Width()) - xSrc);
  const long long j0 = highest(0, -static_cast<long long>(y), -static_cast<long long>(ySrc));
  const long long j1 = lowest(height, static_cast<long long>(dest.Height()) - y, static_cast<long long>(src.Height()) - ySrc);
  const int bpp = dest.BitsPerPixel();
  for (long long j = j0; j < j1 && i0 < i1; ++j) {
    const int dy = static_cast<int>(y + j), sy = static_cast<int>(ySrc + j);
    // Several pixels share a byte in these formats, so each one is read and written by its
    // coordinates.
    if (bpp < 8) {
      for (long long i = i0; i < i1; ++i) {
        const int dx = static_cast<int>(x + i), sx = static_cast<int>(xSrc + i);
        dest.SetPixelValue(dx, dy, raster(rop, src.PixelValue(sx, sy), dest.PixelValue(dx, dy)));
      }
      continue;
    }
    const std::size_t bytes = static_cast<std::size_t>(bpp / 8);
    std::uint8_t* d = dest.Row(dy) + (x + i0) * bytes;
    const std::uint8_t* s = src.Row(sy) + (xSrc + i0) * bytes;
    const std::size_t n = static_cast<std::size_t>(i1 - i0) * bytes;
    if (rop == SRCCOPY) {
      std::memmove(d, s, n);
      continue;
    }
    const std::size_t k = eraseSupported() ? eraseWide(d, s, n) : 0;
    // Takes the bytes eraseWide left, or the whole row without AVX2. No byte may be done twice: a
    // second pass would turn s & ~d into s & d.
    for (std::size_t i = k; i < n; ++i) d[i] = static_cast<std::uint8_t>(s[i] & ~d[i]);
  }
  return true;
}

}  // namespace renderer
