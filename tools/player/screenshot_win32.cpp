/*
 * Blits the window's client area into a bitmap whose memory the program can read, copies the
 * pixels out and gives back the GDI objects whether or not the blit worked.
 */
#include "tools/player/screenshot.h"

#include <cstring>

namespace player {

// A copy of the window's client area into a top-down 32-bit section, whose pixels are
// 0x00RRGGBB in memory order blue, green, red.
bool CaptureWindow(HWND hwnd, WindowPicture* picture) {
  RECT client{};
  if (!GetClientRect(hwnd, &client) || client.right <= 0 || client.bottom <= 0) return false;
  const int width = client.right, height = client.bottom;
  HDC windowDc = GetDC(hwnd);
  if (!windowDc) return false;
  HDC memoryDc = CreateCompatibleDC(windowDc);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // The negative height makes the rows run top-down as WindowPicture has them; a positive one
  // would turn the picture upside down.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP section = memoryDc ? CreateDIBSection(memoryDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
  bool copied = false;
  if (section) {
    HGDIOBJ old = SelectObject(memoryDc, section);
    copied = BitBlt(memoryDc, 0, 0, width, height, windowDc, 0, 0, SRCCOPY) != 0;
    // GDI may hold drawing calls back in a batch, so they are flushed before bits is read.
    GdiFlush();
    if (copied) {
      picture->width = width;
      picture->height = height;
      picture->pixels.resize(static_cast<std::size_t>(width) * height);
      std::memcpy(picture->pixels.data(), bits, picture->pixels.size() * 4);
      for (auto& p : picture->pixels) p &= 0x00FFFFFF;
    }
    // A bitmap must not be deleted while a device context has it selected, so the old one goes
    // back first.
    SelectObject(memoryDc, old);
    DeleteObject(section);
  }
  if (memoryDc) DeleteDC(memoryDc);
  ReleaseDC(hwnd, windowDc);
  return copied;
}

}  // namespace player
