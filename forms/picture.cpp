#include "forms/picture.h"

#include <algorithm>

namespace forms {

TRect FitInto(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0) return {0, 0, 0, 0};
  int w = pictureWidth, h = pictureHeight;
  if (w > boxWidth || h > boxHeight) {
    // Compare the two ratios without rounding: the narrower one decides.
    if (static_cast<long long>(boxWidth) * pictureHeight <= static_cast<long long>(boxHeight) * pictureWidth) {
      w = boxWidth;
      h = static_cast<int>(static_cast<long long>(pictureHeight) * boxWidth / pictureWidth);
    } else {
      h = boxHeight;
      w = static_cast<int>(static_cast<long long>(pictureWidth) * boxHeight / pictureHeight);
    }
  }
  return {(boxWidth - w) / 2, (boxHeight - h) / 2, w, h};
}

TPicture Scaled(const TPicture& picture, int width, int height) {
  TPicture out;
  if (picture.Empty() || width <= 0 || height <= 0) return out;
  out.Width = width;
  out.Height = height;
  out.Pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    int y0 = y * picture.Height / height, y1 = std::max(y0 + 1, (y + 1) * picture.Height / height);
    for (int x = 0; x < width; ++x) {
      int x0 = x * picture.Width / width, x1 = std::max(x0 + 1, (x + 1) * picture.Width / width);
      std::uint64_t sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          std::uint32_t p = picture.At(sx, sy);
          for (int c = 0; c < 4; ++c) sum[c] += (p >> (8 * c)) & 0xFF;
        }
      std::uint64_t n = static_cast<std::uint64_t>(y1 - y0) * (x1 - x0);
      std::uint32_t p = 0;
      for (int c = 0; c < 4; ++c) p |= static_cast<std::uint32_t>((sum[c] + n / 2) / n) << (8 * c);
      out.Pixels[static_cast<std::size_t>(y) * width + x] = p;
    }
  }
  return out;
}

TPicture StripImage(const TPicture& strip, int index, int count) {
  TPicture out;
  if (strip.Empty() || count <= 0 || index < 0 || index >= count) return out;
  out.Width = strip.Width / count;
  out.Height = strip.Height;
  for (int y = 0; y < out.Height; ++y)
    for (int x = 0; x < out.Width; ++x) out.Pixels.push_back(strip.At(index * out.Width + x, y));
  return out;
}

}  // namespace forms
