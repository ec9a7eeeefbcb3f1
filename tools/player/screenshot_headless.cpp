/*
 * Moves the headless surface's pixels into the picture, which stays untouched when the read fails
 * or the size is empty.
 */
#include "tools/player/screenshot.h"

namespace player {

bool CaptureWindow(HWND hwnd, WindowPicture* picture) {
  headless::Pixels pixels;
  if (!headless::ReadWindowPixels(hwnd, &pixels) || pixels.width <= 0 || pixels.height <= 0) return false;
  picture->width = pixels.width;
  picture->height = pixels.height;
  picture->pixels = std::move(pixels.rgb);
  return true;
}

}  // namespace player
