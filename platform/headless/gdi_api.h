// Headless graphics: device contexts whose drawing lands in a surface of 32-bit pixels
// (0x00RRGGBB). A window's surface follows its client size, up to what a screen shows
// (kMaxWindowSurface a side; a larger window is clipped), and lives until the window is
// destroyed; the screen's device context has no surface, only a colour depth that tests
// set. Tests read what was drawn through headless::ReadPixels and headless::ReadWindowPixels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/headless/types.h"

using COLORREF = DWORD;
using USHORT = unsigned short;
using COLOR16 = USHORT;

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};

struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;  // negative: the rows run top-down
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40, "the DIB header is 40 bytes");

struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};

// The colour table (or, for BI_BITFIELDS, the red, green and blue masks) follows the header.
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_BITFIELDS = 3;
constexpr UINT DIB_RGB_COLORS = 0;

struct TRIVERTEX {
  LONG x;
  LONG y;
  COLOR16 Red;
  COLOR16 Green;
  COLOR16 Blue;
  COLOR16 Alpha;
};

struct GRADIENT_RECT {
  ULONG UpperLeft;
  ULONG LowerRight;
};

constexpr ULONG GRADIENT_FILL_RECT_H = 0x00000000;
constexpr ULONG GRADIENT_FILL_RECT_V = 0x00000001;

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCERASE = 0x00440328;

constexpr int BITSPIXEL = 12;
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;

HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
BOOL DeleteDC(HDC hdc);
int GetDeviceCaps(HDC hdc, int index);
HGDIOBJ GetStockObject(int object);
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc,
                      UINT startScan, UINT lines, const void* bits, const BITMAPINFO* info, UINT colorUse);

namespace headless {

// The most of a window, each way, that has pixels: as on a real desktop, what lies beyond
// the screen is clipped, and a window of 65535 x 65535 holds no 16 GiB of pixels.
constexpr int kMaxWindowSurface = 4096;

// A surface pixel that nothing has drawn: no drawing writes the top byte.
constexpr std::uint32_t kUnpaintedPixel = 0xCCCCCCCC;

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // rows top-down, 0x00RRGGBB
  std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

// What GetDeviceCaps(BITSPIXEL) reports for every device context; 32 at the start.
void SetScreenBitsPerPixel(int bits);
// A device context with a surface of its own, as a test's target; freed by DeleteDC.
HDC CreateSurfaceDC(int width, int height);
bool ReadPixels(HDC hdc, Pixels* pixels);
bool ReadWindowPixels(HWND hwnd, Pixels* pixels);
// The window manager drops a window's surface with the window.
void DropWindowSurface(HWND hwnd);
void DropWindowSurfaces();

}  // namespace headless
