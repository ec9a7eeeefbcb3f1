// Windows test program: draws the shared scene with the renderer compiled for Windows
// into a real window through real GDI, once for each colour depth given, reads the
// window's pixels back and writes them to FOLDER\depthN.bin (width and height as 32-bit
// integers, then each pixel as 0x00RRGGBB, rows top-down).
// Usage: renderer_check.exe FOLDER DEPTH...
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/e2e/win32/renderer_scene.h"

namespace {

TPlotter* gPlotter = nullptr;

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_ERASEBKGND) return 1;
  if (msg != WM_PAINT) return DefWindowProcA(hwnd, msg, wParam, lParam);
  PAINTSTRUCT ps;
  if (HDC dc = BeginPaint(hwnd, &ps)) {
    if (gPlotter) gPlotter->Paint(dc);
  }
  EndPaint(hwnd, &ps);
  return 0;
}

void PumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// The window's pixels as 0x00RRGGBB, read through a 32-bit top-down DIB section.
bool ReadBack(HWND hwnd, int width, int height, std::vector<std::uint32_t>* pixels) {
  HDC windowDC = GetDC(hwnd);
  HDC memoryDC = CreateCompatibleDC(windowDC);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(memoryDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool ok = section && bits;
  if (ok) {
    HGDIOBJ old = SelectObject(memoryDC, section);
    ok = BitBlt(memoryDC, 0, 0, width, height, windowDC, 0, 0, SRCCOPY) != 0;
    GdiFlush();
    const auto* p = static_cast<const std::uint32_t*>(bits);
    pixels->assign(p, p + static_cast<std::size_t>(width) * height);
    for (auto& px : *pixels) px &= 0xFFFFFF;
    SelectObject(memoryDC, old);
  }
  if (section) DeleteObject(section);
  DeleteDC(memoryDC);
  ReleaseDC(hwnd, windowDC);
  return ok;
}

bool WriteDump(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const std::int32_t size[2] = {width, height};
  bool ok = std::fwrite(size, sizeof size, 1, f) == 1 &&
            std::fwrite(pixels.data(), sizeof(std::uint32_t), pixels.size(), f) == pixels.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: renderer_check FOLDER DEPTH...\n");
    return 2;
  }
  WNDCLASSA wc{};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "KestrunRendererCheck";
  if (!RegisterClassA(&wc)) return 3;
  HWND hwnd = CreateWindowExA(0, wc.lpszClassName, "renderer check", WS_POPUP | WS_VISIBLE, 0, 0, e2e::kSceneWidth,
                              e2e::kSceneHeight, nullptr, nullptr, wc.hInstance, nullptr);
  if (!hwnd) return 4;
  int failures = 0;
  for (int i = 2; i < argc; ++i) {
    const int depth = std::atoi(argv[i]);
    auto plotter = TPlotter::Create(e2e::kSceneWidth, e2e::kSceneHeight);
    e2e::SetScene(*plotter, depth);
    gPlotter = plotter.get();
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    PumpMessages();
    // As the core paints each frame: a device context of the window, one Paint, released.
    if (HDC dc = GetDC(hwnd)) {
      plotter->Paint(dc);
      ReleaseDC(hwnd, dc);
    }
    std::vector<std::uint32_t> pixels;
    const std::string path = std::string(argv[1]) + "\\depth" + argv[i] + ".bin";
    if (!ReadBack(hwnd, e2e::kSceneWidth, e2e::kSceneHeight, &pixels) ||
        !WriteDump(path, e2e::kSceneWidth, e2e::kSceneHeight, pixels)) {
      std::fprintf(stderr, "depth %d: no picture\n", depth);
      ++failures;
    }
    gPlotter = nullptr;
  }
  HDC screen = GetDC(nullptr);
  std::printf("screen depth %d\n", GetDeviceCaps(screen, BITSPIXEL));
  ReleaseDC(nullptr, screen);
  DestroyWindow(hwnd);
  return failures ? 1 : 0;
}
