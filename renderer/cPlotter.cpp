/*
 * Draws the spectrum bars and VU strips by means of two bitmaps of one size and format. Rebuild
 * paints the colour template, and runs in the constructor and after each accepted change of size
 * or depth. Render draws the black shapes afresh and combines them with the template; Paint calls
 * Render and sends the result to the device. Band and VU values are merely stored until the next
 * Render, while the scales taken from Width, Height and BandCount must be recomputed when those
 * change.
 */
#include "renderer/cPlotter.h"

#include <climits>
#include <new>

#include "renderer/raster_ops.h"

using renderer::TBitmap;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kLightYellow = RGB(255, 255, 128);

// x truncated toward zero; sizes no display has are held inside the 32-bit range.
int trunc32(double x) {
  // NaN is the one value unequal to itself. It and the out-of-range values must be caught before
  // the cast, which is undefined for them.
  if (x != x) return 0;
  if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(x);
}

LONG clampLong(long long v) { return static_cast<LONG>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v); }

// The 8-bit channel goes into the high byte of the vertex's 16-bit one.
TRIVERTEX vertex(long long x, long long y, COLORREF c) {
  return TRIVERTEX{clampLong(x), clampLong(y), static_cast<COLOR16>(GetRValue(c) << 8),
                   static_cast<COLOR16>(GetGValue(c) << 8), static_cast<COLOR16>(GetBValue(c) << 8), 0};
}

void gradient(TBitmap& bitmap, ULONG mode, long long x1, long long y1, COLORREF from, long long x2, long long y2,
              COLORREF to) {
  const TRIVERTEX vertices[2] = {vertex(x1, y1, from), vertex(x2, y2, to)};
  const GRADIENT_RECT rect{0, 1};
  renderer::GradientFill(bitmap, vertices, 2, &rect, 1, mode);
}

renderer::TPixelFormat formatFor(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 1: return renderer::pf1bit;
    case 4: return renderer::pf4bit;
    case 8: return renderer::pf8bit;
    case 15: return renderer::pf15bit;
    case 16: return renderer::pf16bit;
    case 24: return renderer::pf24bit;
    case 32: return renderer::pf32bit;
    default: return renderer::pf16bit;
  }
}

// Tested against the array size, not BandCount: values for bands beyond the count are kept and
// show once the count grows.
bool isBand(int index) { return index >= 0 && index < TPlotter::kMaxBands; }

}  // namespace

// Null when memory runs out, so that nothing is thrown into the player.
std::unique_ptr<TPlotter> TPlotter::Create(int width, int height) noexcept {
  try {
    return std::unique_ptr<TPlotter>(new TPlotter(width, height));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Members are initialised in declaration order, so Width and Height are ready for the scales. A
// value of 255 stands for 80% of the height in a bar and half the width in a VU strip.
TPlotter::TPlotter(int width, int height)
    : Width(width),
      Height(height),
      BarScale(Height * 0.8 / 255),
      VUScale(Width / 510.0),
      Buffer(std::make_unique<TBitmap>()),
      Background(std::make_unique<TBitmap>()) {
  computeBarWidth();
  Rebuild();
}

// Destroy: the buffer goes first, then the template.
TPlotter::~TPlotter() {
  Buffer.reset();
  Background.reset();
}

void TPlotter::computeBarWidth() {
  // Leaves a one-pixel gap after each bar and four spare pixels: width 224 with 10 bands gives
  // (224 - 20 - 4) / 20 = 10. A picture too narrow gives a negative width, for which Rectangle
  // draws nothing.
  BarWidth = static_cast<double>(static_cast<long long>(Width) - 2LL * BandCount - 4) / (2.0 * BandCount);
}

void TPlotter::SetBandCount(int count) {
  if (count >= 1 && count <= kMaxBands) BandCount = count;
  computeBarWidth();
}

void TPlotter::SetColorDepth(int bitsPerPixel) {
  if (bitsPerPixel < 1 || bitsPerPixel > 32) return;
  ColorDepth = bitsPerPixel;
  PixelFormat = formatFor(bitsPerPixel);
  Rebuild();
}

void TPlotter::SetWidth(int width) {
  Width = width;
  computeBarWidth();
  VUScale = Width / 510.0;
  Rebuild();
}

void TPlotter::SetHeight(int height) {
  Height = height;
  BarScale = Height * 0.8 / 255;
  Rebuild();
}

void TPlotter::SetLeft(int index, std::uint8_t value) {
  if (isBand(index)) LeftBands[index] = value;
}

void TPlotter::SetRight(int index, std::uint8_t value) {
  if (isBand(index)) RightBands[index] = value;
}

std::uint8_t TPlotter::GetLeft(int index) const { return isBand(index) ? LeftBands[index] : 0; }

std::uint8_t TPlotter::GetRight(int index) const { return isBand(index) ? RightBands[index] : 0; }

void TPlotter::Paint(HDC dc) {
  Render();
  Buffer->Draw(dc, 0, 0);
}

// The gradients and ticks are painted over whatever the resized template holds.
void TPlotter::Rebuild() {
  // Both bitmaps change together because BitBlt refuses two different formats.
  for (TBitmap* bitmap : {Buffer.get(), Background.get()}) {
    bitmap->SetSize(Width, Height);
    bitmap->SetPixelFormat(PixelFormat);
  }
  Buffer->Canvas.Brush.Color = kWhite;
  // Render sets the brush but not the pen; with both black, Rectangle fills one solid block.
  Buffer->Canvas.Pen.Color = kBlack;
  Buffer->Canvas.FillRect();

  const long long w = Width, h = Height, half = Width / 2, quarter = Width / 4;
  TBitmap& t = *Background;
  const int barTop = trunc32(Height * 0.2);
  gradient(t, GRADIENT_FILL_RECT_V, 0, barTop, kWhite, half, h, kBlue);
  gradient(t, GRADIENT_FILL_RECT_V, half + 1, barTop, kWhite, w, h, kRed);

  t.Canvas.Pen.Color = kBlack;
  t.Canvas.Pen.Width = 2;
  const int vuBottom = trunc32(Height * 0.19);
  gradient(t, GRADIENT_FILL_RECT_H, 0, 0, kGreen, quarter, vuBottom, kLightYellow);
  gradient(t, GRADIENT_FILL_RECT_H, quarter + 1, 0, kLightYellow, half, vuBottom, kRed);
  gradient(t, GRADIENT_FILL_RECT_H, half + 1, 0, kRed, 3 * quarter, vuBottom, kLightYellow);
  gradient(t, GRADIENT_FILL_RECT_H, 3 * quarter + 1, 0, kLightYellow, w, vuBottom, kGreen);

  const double step = Width / 20.0;
  const int tickBottom = trunc32(Height * 0.18);
  for (int i = 0; i < 20; ++i) {
    t.Canvas.MoveTo(trunc32(i * step), 0);
    t.Canvas.LineTo(trunc32(i * step), tickBottom);
  }
}

// Black bars and strips on white, then the template masked through them: white turns
// black and black takes the template's colour.
void TPlotter::Render() {
  renderer::TCanvas& c = Buffer->Canvas;
  c.Brush.Color = kWhite;
  c.FillRect();
  c.Brush.Color = kBlack;

  // x keeps its fraction, so rounding does not add up from bar to bar: with BarWidth 10.5 the
  // first three cover columns 1 to 10, 12 to 22 and 24 to 33.
  const auto bars = [&](double x, const std::uint8_t* values) {
    for (int i = 0; i < BandCount; ++i) {
      // At height 100 a value of 128 gives 40 rows, so the top is row 60. A value of 0 puts the
      // top at Height, which draws nothing.
      c.Rectangle(trunc32(x), trunc32(Height - static_cast<double>(trunc32(values[i] * BarScale))),
                  trunc32(x + BarWidth), Height);
      x = x + BarWidth + 1;
    }
  };
  bars(1.0, LeftBands);
  bars(Width / 2.0 + 1.0, RightBands);

  const int stripBottom = trunc32(Height * 0.18);
  // The strips grow inwards from the outer edges: at width 510 a level of 100 covers columns 0 to
  // 99 on the left and 410 to 509 on the right.
  c.Rectangle(0, 4, trunc32(VULeft * VUScale), stripBottom);
  c.Rectangle(trunc32(Width - static_cast<double>(trunc32(VURight * VUScale))), 4, Width, stripBottom);

  // Must come last, as it replaces the black shapes with colours; the white fill of the next
  // Render clears them again.
  renderer::BitBlt(*Buffer, 0, 0, Buffer->Width(), Buffer->Height(), *Background, 0, 0, SRCERASE);
}
