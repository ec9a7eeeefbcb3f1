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
#include "tools/player/screenshot.h"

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
    player::WindowPicture picture;
    const std::string path = std::string(argv[1]) + "\\depth" + argv[i] + ".bin";
    if (!player::CaptureWindow(hwnd, &picture) || picture.width != e2e::kSceneWidth ||
        picture.height != e2e::kSceneHeight || !WriteDump(path, picture.width, picture.height, picture.pixels)) {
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
