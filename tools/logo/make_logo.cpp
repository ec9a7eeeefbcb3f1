// make_logo OUT.jpg: draws the About page's logo (296 x 270: a spectrum of twenty bars and
// two VU strips under a ring, on a night-blue ground) and writes it as a baseline JFIF
// JPEG with three components. Run once; the project keeps the file it writes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

constexpr int kWidth = 296, kHeight = 270;

struct Rgb {
  double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// The bars' colour by height: green at the foot, yellow, red at the top.
Rgb barColour(double t) {
  const Rgb green{40, 200, 90}, yellow{240, 220, 60}, red{230, 50, 40};
  return t < 0.5 ? mix(green, yellow, t * 2) : mix(yellow, red, (t - 0.5) * 2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_logo OUT.jpg\n");
    return 2;
  }
  std::vector<Rgb> image(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) image[y * kWidth + x] = mix({16, 36, 72}, {2, 6, 18}, double(y) / kHeight);

  // The ring: a soft orange circle, the product's mark.
  const double cx = kWidth / 2.0, cy = 78, outer = 54, inner = 40;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      double d = std::hypot(x - cx, y - cy);
      double a = std::clamp(std::min(d - inner, outer - d), 0.0, 1.5) / 1.5;
      bool tail = x > cx + 20 && x < cx + 62 && std::abs((y - cy) - (x - cx) * 0.9 + 8) < 6 && y > cy + 14;
      if (tail) a = 1;
      Rgb& p = image[y * kWidth + x];
      p = mix(p, mix({255, 170, 40}, {255, 110, 20}, (y - cy + outer) / (2 * outer)), a);
    }

  // Twenty bars of a spectrum, then two VU strips.
  const int bars = 20, barWidth = 10, gap = 3, left = (kWidth - bars * (barWidth + gap) + gap) / 2, foot = 240;
  for (int b = 0; b < bars; ++b) {
    double level = 0.35 + 0.6 * std::fabs(std::sin(b * 0.55 + 0.6)) * (1.0 - b / 40.0);
    int top = foot - int(level * 100);
    for (int y = top; y < foot; ++y)
      for (int x = left + b * (barWidth + gap); x < left + b * (barWidth + gap) + barWidth; ++x)
        image[y * kWidth + x] = barColour(double(foot - y) / 100);
  }
  for (int strip = 0; strip < 2; ++strip) {
    int y0 = 248 + strip * 9, length = strip ? 190 : 230;
    for (int y = y0; y < y0 + 6; ++y)
      for (int x = left; x < left + length; ++x) image[y * kWidth + x] = barColour(double(x - left) / 254);
  }

  std::vector<unsigned char> bytes;
  for (const Rgb& p : image)
    for (double c : {p.r, p.g, p.b}) bytes.push_back(static_cast<unsigned char>(std::clamp(c, 0.0, 255.0)));
  return stbi_write_jpg(argv[1], kWidth, kHeight, 3, bytes.data(), 92) ? 0 : 1;
}
