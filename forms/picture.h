// A picture held by a control: 32-bit pixels 0xAARRGGBB, rows top to bottom. Alpha 0 is
// see-through (glyphs); the logo is opaque. FitInto and Scaled serve TImage's
// proportional display, so every back end shows the same pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "forms/control.h"

namespace forms {

struct TPicture {
  int Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;
  bool Empty() const { return Width <= 0 || Height <= 0; }
  std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// The largest rectangle of the picture's proportions inside the box, centred in it; a
// picture smaller than the box keeps its size.
TRect FitInto(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight);
// The picture resampled to width x height by averaging the source pixels each covers.
TPicture Scaled(const TPicture& picture, int width, int height);
// Part of a strip of equal square images side by side (the speed buttons' glyphs).
TPicture StripImage(const TPicture& strip, int index, int count);

}  // namespace forms
