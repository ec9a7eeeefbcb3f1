#include "renderer/bitmap.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace renderer {
namespace {

// Where each channel's high bits sit in a stored pixel: red, green, blue.
struct Layout {
  int bpp;
  int bits[3];
  int shift[3];
};

// The palette formats use fixed palettes whose index bits are the colour's channel bits
// (4 bits: 1-2-1 red-green-blue, 8 bits: 3-3-2; 1 bit: one bit shared by all three), so
// the bitwise raster operations act on each channel as they do in 5-5-5, 5-6-5 and true
// colour, black is index 0 and white all ones, which is what the masking relies on. In
// 1 bit a colour is white when any channel is at least 128: every bar and strip then shows
// white on the black ground.
Layout layoutOf(TPixelFormat format) {
  switch (format) {
    case pf1bit: return {1, {1, 1, 1}, {0, 0, 0}};
    case pf4bit: return {4, {1, 2, 1}, {3, 1, 0}};
    case pf8bit: return {8, {3, 3, 2}, {5, 2, 0}};
    case pf15bit: return {16, {5, 5, 5}, {10, 5, 0}};
    case pf16bit: return {16, {5, 6, 5}, {11, 5, 0}};
    case pf24bit: return {24, {8, 8, 8}, {16, 8, 0}};
    default: return {32, {8, 8, 8}, {16, 8, 0}};
  }
}

std::uint32_t channelMask(const Layout& l, int c) { return ((1u << l.bits[c]) - 1) << l.shift[c]; }

// A palette entry: each channel's level spread evenly over 0..255.
RGBQUAD paletteEntry(const Layout& l, std::uint32_t index) {
  BYTE level[3];
  for (int c = 0; c < 3; ++c) {
    std::uint32_t top = (1u << l.bits[c]) - 1;
    level[c] = static_cast<BYTE>((((index >> l.shift[c]) & top) * 255 + top / 2) / top);
  }
  return RGBQUAD{level[2], level[1], level[0], 0};
}

// Stores of a fixed size, which the compiler turns into plain (and wide) moves.
template <std::size_t Bytes>
void fillRows(std::uint8_t* row, std::size_t stride, int rows, int x0, int x1, std::uint32_t value) {
  for (int y = 0; y < rows; ++y, row += stride)
    for (int x = x0; x < x1; ++x) std::memcpy(row + Bytes * x, &value, Bytes);
}

// Bars are a few pixels wide: pairs of 32-bit pixels, with no set-up for wide moves.
template <>
void fillRows<4>(std::uint8_t* row, std::size_t stride, int rows, int x0, int x1, std::uint32_t value) {
  const std::uint64_t pair = value | (static_cast<std::uint64_t>(value) << 32);
  const int n = x1 - x0;
  for (int y = 0; y < rows; ++y, row += stride) {
    std::uint8_t* p = row + 4 * static_cast<std::size_t>(x0);
    int i = 0;
    for (; i + 2 <= n; i += 2) std::memcpy(p + 4 * i, &pair, 8);
    if (i < n) std::memcpy(p + 4 * i, &value, 4);
  }
}

bool sameBytes(std::uint32_t value, int bytes) {
  for (int i = 1; i < bytes; ++i)
    if (((value >> (8 * i)) & 0xFF) != (value & 0xFF)) return false;
  return true;
}

// Bitmaps larger than this (far beyond any screen) are refused, as the platform refuses a
// size it cannot make.
constexpr std::uint64_t kMaxBytes = std::uint64_t{1} << 28;

}  // namespace

// A bitmap whose size or format changes starts black.
void TBitmap::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) width = height = 0;
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  reallocate();
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format == format_) return;
  format_ = format;
  bpp_ = layoutOf(format).bpp;
  reallocate();
}

// A size that cannot be had leaves an empty bitmap, which every operation clips away.
void TBitmap::reallocate() {
  bits_.clear();
  bits_.shrink_to_fit();
  const std::uint64_t stride = (static_cast<std::uint64_t>(width_) * BitsPerPixel() + 31) / 32 * 4;
  stride_ = 0;
  if (stride * static_cast<std::uint64_t>(height_) <= kMaxBytes) {
    try {
      bits_.assign(static_cast<std::size_t>(stride * height_), 0);
      stride_ = static_cast<std::size_t>(stride);
    } catch (const std::bad_alloc&) {
    }
  }
  if (bits_.empty()) width_ = height_ = 0;
  describe();
}

void TBitmap::describe() {
  const Layout l = layoutOf(format_);
  info_ = DibInfo{};
  BITMAPINFOHEADER& h = info_.header;
  h.biSize = sizeof(BITMAPINFOHEADER);
  h.biWidth = width_;
  h.biHeight = -height_;
  h.biPlanes = 1;
  h.biBitCount = static_cast<WORD>(l.bpp);
  h.biCompression = format_ == pf16bit ? BI_BITFIELDS : BI_RGB;
  if (l.bpp <= 8) {
    h.biClrUsed = 1u << l.bpp;
    for (std::uint32_t i = 0; i < h.biClrUsed; ++i) info_.colors[i] = paletteEntry(l, i);
  } else if (format_ == pf16bit) {
    DWORD masks[3] = {channelMask(l, 0), channelMask(l, 1), channelMask(l, 2)};
    std::memcpy(info_.colors, masks, sizeof masks);
  }
}

// Each channel keeps its high bits, as GDI stores a colour in a format of fewer bits.
std::uint32_t TBitmap::Encode(COLORREF colour) const {
  const Layout l = layoutOf(format_);
  const std::uint32_t channel[3] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
  std::uint32_t value = 0;
  for (int c = 0; c < 3; ++c) value |= (channel[c] >> (8 - l.bits[c])) << l.shift[c];
  return value;
}

std::uint32_t TBitmap::PixelValue(int x, int y) const {
  const std::uint8_t* row = Row(y);
  switch (BitsPerPixel()) {
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
    default: break;
  }
  const int bytes = BitsPerPixel() / 8;
  std::uint32_t value = 0;
  std::memcpy(&value, row + static_cast<std::size_t>(x) * bytes, bytes);
  return value;
}

void TBitmap::SetPixelValue(int x, int y, std::uint32_t value) {
  std::uint8_t* row = Row(y);
  const int bpp = BitsPerPixel();
  if (bpp < 8) {
    const int perByte = 8 / bpp;
    const int shift = (perByte - 1 - x % perByte) * bpp;
    const std::uint8_t mask = static_cast<std::uint8_t>(((1u << bpp) - 1) << shift);
    std::uint8_t& b = row[x / perByte];
    b = static_cast<std::uint8_t>((b & ~mask) | ((value << shift) & mask));
    return;
  }
  std::memcpy(row + static_cast<std::size_t>(x) * (bpp / 8), &value, bpp / 8);
}

// Pixels (x0, y0) to (x1 - 1, y1 - 1), clipped to the bitmap.
void TBitmap::FillBlock(int x0, int y0, int x1, int y1, std::uint32_t value) {
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width_);
  y0 = std::max(y0, 0);
  y1 = std::min(y1, height_);
  if (x0 >= x1 || y0 >= y1) return;
  switch (bpp_) {
    case 8: return fillRows<1>(Row(y0), stride_, y1 - y0, x0, x1, value);
    case 16: return fillRows<2>(Row(y0), stride_, y1 - y0, x0, x1, value);
    case 24: return fillRows<3>(Row(y0), stride_, y1 - y0, x0, x1, value);
    case 32: return fillRows<4>(Row(y0), stride_, y1 - y0, x0, x1, value);
    default:
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) SetPixelValue(x, y, value);
  }
}

// The whole bitmap. White is all ones, and the spare bits of 5-5-5 and of 32 bits carry no
// colour, so white is one memset in every format, as is any value of one repeated byte.
void TBitmap::Fill(std::uint32_t value) {
  if (bits_.empty()) return;
  const bool white = value == Encode(RGB(255, 255, 255));
  if (white || bpp_ < 8 || sameBytes(value, bpp_ / 8)) {
    const std::uint32_t bits = white ? 0xFF : bpp_ >= 8 ? value : value * (0xFFu / ((1u << bpp_) - 1));
    std::memset(bits_.data(), static_cast<int>(bits & 0xFF), bits_.size());
    return;
  }
  FillSpan(0, 0, width_, value);
  for (int y = 1; y < height_; ++y) std::memcpy(Row(y), Row(0), stride_);
}

// One transfer of the whole picture, its top-left corner at (x, y).
void TBitmap::Draw(HDC dc, int x, int y) const {
  if (!dc || bits_.empty()) return;
  SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(width_), static_cast<DWORD>(height_), 0, 0, 0,
                    static_cast<UINT>(height_), bits_.data(), reinterpret_cast<const BITMAPINFO*>(&info_),
                    DIB_RGB_COLORS);
}

}  // namespace renderer
