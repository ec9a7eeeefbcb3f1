// The drawing tools of one bitmap: a pen, a brush and a current position, and the three
// shapes the display needs. Each TBitmap owns its canvas; everything is clipped to it.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace renderer {

class TBitmap;

struct TPen {
  COLORREF Color = RGB(0, 0, 0);
  int Width = 1;
};

struct TBrush {
  COLORREF Color = RGB(255, 255, 255);
};

class TCanvas {
 public:
  explicit TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  void FillRect();
  void Rectangle(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);

  TPen Pen;
  TBrush Brush;

 private:
  TBitmap& bitmap_;
  int penX_ = 0;
  int penY_ = 0;
};

}  // namespace renderer
