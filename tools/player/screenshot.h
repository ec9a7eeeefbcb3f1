// The test player's screenshot: the display window's client area as a PNG. Natively the
// pixels come from the headless window surface, on Windows from the window's device context.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace player {

struct WindowPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // rows top-down, 0x00RRGGBB
};

// What the window shows now; false when it has no picture to give.
bool CaptureWindow(HWND hwnd, WindowPicture* picture);
bool SaveScreenshot(HWND hwnd, const std::string& path, std::string* error);

}  // namespace player
