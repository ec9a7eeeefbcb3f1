// TPlotter keeps the display's picture: the latest value of each band of both channels as
// a bar along the bottom and each channel's VU level as a strip along the top. It draws
// black on white in Buffer, masks the colour template Background through that drawing,
// and Paint copies the finished picture into a device context.
// The plug-in core owns the one instance: it creates it with the display size, sets the
// band count and the screen's colour depth, hands it each logged frame's values and has it
// paint; the display window passes on size changes and paint requests; the core frees it.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/platform.h"
#include "renderer/bitmap.h"

class TPlotter {
 public:
  static constexpr int kMaxBands = 20;

  static std::unique_ptr<TPlotter> Create(int width, int height) noexcept;
  ~TPlotter();
  TPlotter(const TPlotter&) = delete;
  TPlotter& operator=(const TPlotter&) = delete;

  void SetBandCount(int count);
  void SetColorDepth(int bitsPerPixel);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetLeft(int index, std::uint8_t value);
  void SetRight(int index, std::uint8_t value);
  std::uint8_t GetLeft(int index) const;
  void Paint(HDC dc);
  void Render();
  void Rebuild();

  // Read-only views, for the tests and the screenshot.
  int GetWidth() const { return Width; }
  int GetHeight() const { return Height; }
  int GetBandCount() const { return BandCount; }
  int GetColorDepth() const { return ColorDepth; }
  renderer::TPixelFormat GetPixelFormat() const { return PixelFormat; }
  double GetBarWidth() const { return BarWidth; }
  double GetBarScale() const { return BarScale; }
  double GetVUScale() const { return VUScale; }
  std::uint8_t GetRight(int index) const;
  const renderer::TBitmap& GetBuffer() const { return *Buffer; }
  // Mutable so that a test can mark the template and see whether an operation repaints it.
  renderer::TBitmap& GetBackground() { return *Background; }

  // Written directly by the core; the next Render draws them.
  std::uint8_t VULeft = 0;
  std::uint8_t VURight = 0;

 private:
  TPlotter(int width, int height);
  void computeBarWidth();

  std::int32_t Width;
  std::int32_t Height;
  std::int32_t BandCount = 10;
  std::int32_t ColorDepth = 8;
  renderer::TPixelFormat PixelFormat = renderer::pf8bit;
  double BarWidth = 0;
  double BarScale = 0;
  double VUScale = 0;
  std::unique_ptr<renderer::TBitmap> Buffer;
  std::unique_ptr<renderer::TBitmap> Background;
  std::uint8_t LeftBands[kMaxBands] = {};
  std::uint8_t RightBands[kMaxBands] = {};
};
