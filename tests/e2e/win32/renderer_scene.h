// The values that the Windows renderer check and its native counterpart both draw, so
// that the two pictures can be held side by side.
#pragma once

#include <cstdint>

#include "renderer/cPlotter.h"

namespace e2e {

constexpr int kSceneWidth = 300;
constexpr int kSceneHeight = 225;
constexpr int kSceneDepths[] = {32, 24, 16, 15, 8, 4, 1};

inline void SetScene(TPlotter& p, int depth) {
  p.SetBandCount(20);
  p.SetColorDepth(depth);
  for (int i = 0; i < 20; ++i) {
    p.SetLeft(i, static_cast<std::uint8_t>(13 * i));
    p.SetRight(i, static_cast<std::uint8_t>(254 - 11 * i));
  }
  p.VULeft = 255;
  p.VURight = 97;
}

}  // namespace e2e
