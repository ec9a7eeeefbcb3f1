// What the tests look at: a bitmap or a plotter's picture as a device context shows it,
// and small pictures drawn as text.
#pragma once

#include <string>

#include "platform/platform.h"
#include "renderer/bitmap.h"
#include "renderer/cPlotter.h"

namespace test {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

inline std::uint32_t Rgb(int r, int g, int b) {
  return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

// The pixels of a surface of width x height after draw(dc); the rest stays unpainted.
template <typename Draw>
headless::Pixels Shown(int width, int height, Draw draw) {
  HDC dc = headless::CreateSurfaceDC(width, height);
  draw(dc);
  headless::Pixels pixels;
  headless::ReadPixels(dc, &pixels);
  DeleteDC(dc);
  return pixels;
}

inline headless::Pixels Shown(const renderer::TBitmap& bitmap) {
  return Shown(bitmap.Width(), bitmap.Height(), [&](HDC dc) { bitmap.Draw(dc, 0, 0); });
}

inline headless::Pixels Painted(TPlotter& plotter) {
  return Shown(plotter.GetWidth(), plotter.GetHeight(), [&](HDC dc) { plotter.Paint(dc); });
}

// One character a pixel, rows separated by '|': '#' black, '.' white, 'o' any other colour.
inline std::string Art(const headless::Pixels& p) {
  std::string art;
  for (int y = 0; y < p.height; ++y) {
    if (y) art += '|';
    for (int x = 0; x < p.width; ++x) art += p.At(x, y) == kBlack ? '#' : p.At(x, y) == kWhite ? '.' : 'o';
  }
  return art;
}

}  // namespace test
