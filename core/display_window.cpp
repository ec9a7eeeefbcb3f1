#include "core/display_window.h"

#include <algorithm>
#include <climits>

#include "core/log.h"
#include "core/life_cycle.h"
#include "core/settings.h"

HWND VisWindow = nullptr;
embedWindowState EmbedState{};
const char WindowClassName[] = "Quorvan Analyser";

namespace {

constexpr DWORD kDisplayStyle = 0x56000000;  // WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN
// The frame's border and title around the display.
constexpr int kFrameExtraWidth = 24;
constexpr int kFrameExtraHeight = 36;

// A position so near the integer limit that the frame would end beyond it is moved back
// just far enough: the frame and the display keep their size, and no coordinate overflows.
int framePosition(int position, int displaySize, int frameExtra) {
  return static_cast<int>(std::min<long long>(position, static_cast<long long>(INT_MAX) - displaySize - frameExtra));
}

void paintInto(HWND hwnd) {
  HDC dc = GetDC(hwnd);
  if (dc && Plotter) Plotter->Paint(dc);
  ReleaseDC(hwnd, dc);
}

// Logging is held false while the renderer is resized, and then restored.
void onSize(HWND hwnd, LPARAM lParam) {
  bool wasLogging = Logging;
  Logging = false;
  LiveSettings.Width = LOWORD(static_cast<std::uintptr_t>(lParam));
  LiveSettings.Height = HIWORD(static_cast<std::uintptr_t>(lParam));
  if (Plotter) {
    Plotter->SetWidth(LiveSettings.Width);
    Plotter->SetHeight(LiveSettings.Height);
  }
  paintInto(hwnd);
  Logging = wasLogging;
}

// The picture at the top-left corner, the rest of the client area black.
void onPaint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client{};
  GetClientRect(hwnd, &client);
  if (dc) {
    if (Plotter) Plotter->Paint(dc);
    auto black = reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    RECT right{client.left + LiveSettings.Width, client.top, client.right, client.bottom};
    RECT below{client.left, client.top + LiveSettings.Height, client.right, client.bottom};
    FillRect(dc, &right, black);
    FillRect(dc, &below, black);
  }
  EndPaint(hwnd, &ps);
}

// The frame's position, not the child's: it is what the player stores and restores.
void onPositionChanging() {
  RECT frame{};
  if (GetWindowRect(EmbedState.me, &frame)) {
    LiveSettings.xCoord = frame.left;
    LiveSettings.yCoord = frame.top;
  }
}

void forwardKey(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* module = reinterpret_cast<winampVisModule*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (module) PostMessageA(module->hwndParent, msg, wParam, lParam);
}

bool registerDisplayClass(HINSTANCE instance) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = VisWndProc;
  wc.hInstance = instance;
  wc.lpszClassName = WindowClassName;
  return RegisterClassA(&wc) != 0;
}

}  // namespace

LRESULT CALLBACK VisWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE: return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_SIZE: onSize(hwnd, lParam); return 0;
    case WM_PAINT: onPaint(hwnd); return 0;
    case WM_WINDOWPOSCHANGING: onPositionChanging(); return 0;
    case WM_KEYDOWN:
    case WM_KEYUP: forwardKey(hwnd, msg, wParam, lParam); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

TDisplayResult CreateDisplayWindow(winampVisModule* module) {
  const TLiveSettings& s = LiveSettings;
  const int x = framePosition(s.xCoord, s.Width, kFrameExtraWidth);
  const int y = framePosition(s.yCoord, s.Height, kFrameExtraHeight);
  // A frame of an earlier run is gone: only the embed call below may name one.
  EmbedState.me = nullptr;
  EmbedState.r = {x, y, x + s.Width, y + s.Height};
  auto embed = reinterpret_cast<EmbedWindowFunc>(SendMessageA(module->hwndParent, WM_USER, 0, IPC_GET_EMBEDIF));
  if (!embed) return TDisplayResult::NoEmbedFunction;
  HWND frame = embed(&EmbedState);
  SetWindowTextA(EmbedState.me, module->description);
  if (!registerDisplayClass(module->hDllInstance)) return TDisplayResult::ClassNotRegistered;
  VisWindow = CreateWindowExA(0, WindowClassName, nullptr, kDisplayStyle, x, y, s.Width, s.Height,
                              frame, nullptr, module->hDllInstance, nullptr);
  if (!VisWindow) return TDisplayResult::WindowNotCreated;
  SetWindowLongPtrA(VisWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(module));
  SetWindowPos(frame, nullptr, 0, 0, s.Width + kFrameExtraWidth, s.Height + kFrameExtraHeight,
               SWP_NOMOVE | SWP_NOZORDER);
  SendMessageA(module->hwndParent, WM_USER, reinterpret_cast<WPARAM>(VisWindow), IPC_SETVISWND);
  ShowWindow(frame, SW_SHOWNORMAL);
  return TDisplayResult::Created;
}

void DestroyDisplayWindow(winampVisModule* module) {
  if (!EmbedState.me) return;
  SetForegroundWindow(module->hwndParent);
  DestroyWindow(EmbedState.me);
}

void UnregisterDisplayClass(winampVisModule* module) { UnregisterClassA(WindowClassName, module->hDllInstance); }
