// Our own device-independent bitmap: width, height, pixel format and the pixel rows in
// the layout of a top-down DIB, with its canvas. The renderer draws only into these, so
// the picture is the same pixel for pixel on every build; Draw hands it to a device
// context in one transfer. Whoever creates a bitmap frees it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "renderer/canvas.h"

namespace renderer {

// The class library's pixel formats, in its order; pfDevice and pfCustom are kept as 32 bits.
enum TPixelFormat : std::uint8_t { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

class TBitmap {
 public:
  TBitmap() : Canvas(*this) {}
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  void SetSize(int width, int height);
  void SetPixelFormat(TPixelFormat format);

  int Width() const { return width_; }
  int Height() const { return height_; }
  TPixelFormat PixelFormat() const { return format_; }
  int BitsPerPixel() const { return bpp_; }
  std::size_t Stride() const { return stride_; }
  std::uint8_t* Row(int y) { return bits_.data() + stride_ * static_cast<std::size_t>(y); }
  const std::uint8_t* Row(int y) const { return bits_.data() + stride_ * static_cast<std::size_t>(y); }

  std::uint32_t Encode(COLORREF colour) const;
  std::uint32_t PixelValue(int x, int y) const;
  void SetPixelValue(int x, int y, std::uint32_t value);
  void FillBlock(int x0, int y0, int x1, int y1, std::uint32_t value);
  void FillSpan(int y, int x0, int x1, std::uint32_t value) { FillBlock(x0, y, x1, y + 1, value); }
  void Fill(std::uint32_t value);
  void Draw(HDC dc, int x, int y) const;

  TCanvas Canvas;

 private:
  void reallocate();
  void describe();

  int width_ = 0;
  int height_ = 0;
  TPixelFormat format_ = pfDevice;
  int bpp_ = 32;
  std::size_t stride_ = 0;
  std::vector<std::uint8_t> bits_;
  // BITMAPINFO with room for the largest colour table, or the three masks of 5-6-5.
  struct DibInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
  } info_{};
};

}  // namespace renderer
