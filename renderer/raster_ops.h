// The two raster operations the renderer borrows from GDI, done on our own bitmaps:
// msimg32's GradientFill for rectangles and gdi32's BitBlt. Both clip to the bitmaps.
#pragma once

#include "platform/platform.h"
#include "renderer/bitmap.h"

namespace renderer {

bool GradientFill(TBitmap& bitmap, const TRIVERTEX* vertices, ULONG vertexCount, const GRADIENT_RECT* rects,
                  ULONG rectCount, ULONG mode);
bool BitBlt(TBitmap& dest, int x, int y, int width, int height, const TBitmap& src, int xSrc, int ySrc, DWORD rop);

}  // namespace renderer
