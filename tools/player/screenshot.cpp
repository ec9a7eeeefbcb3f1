/*
 * Writes what CaptureWindow gives to a PNG file; a null window is refused before the capture, and
 * each failure gets its own message.
 */
#include "tools/player/screenshot.h"

#include "renderer/png_file.h"

namespace player {

bool SaveScreenshot(HWND hwnd, const std::string& path, std::string* error) {
  WindowPicture picture;
  if (!hwnd || !CaptureWindow(hwnd, &picture)) {
    *error = "screenshot: no display window to capture";
    return false;
  }
  if (!WritePng(path, picture.width, picture.height, picture.pixels.data())) {
    *error = "screenshot: cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace player
