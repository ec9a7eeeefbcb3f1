#include "tools/player/ui_driver.h"

#include "platform/platform.h"

#include <commctrl.h>

#include <cstdint>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace player {
namespace {

const char kDialogCaption[] = "Configuration";
constexpr UINT kTickMs = 150;
// A dialog still open when nothing is left to do is closed with its close box: at once
// when the scenario queued nothing, else after 3 s.
constexpr int kGiveUpTicks = 20;
UiDriver* armed = nullptr;
UINT_PTR timer = 0;

HWND dialog() { return FindWindowA(nullptr, kDialogCaption); }

// The screen's pixels under the window's client area, as the user sees them (the frame
// is left out: without a window manager nobody draws it).
bool saveScreenshot(HWND window, const std::string& path) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT r;
  GetClientRect(window, &r);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
  int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<std::uint8_t> bgra(static_cast<std::size_t>(w) * h * 4);
  bool ok = GetDIBits(memory, bitmap, 0, h, bgra.data(), &info, DIB_RGB_COLORS) == h;
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  std::vector<std::uint8_t> rgb;
  for (std::size_t i = 0; i < bgra.size(); i += 4) rgb.insert(rgb.end(), {bgra[i + 2], bgra[i + 1], bgra[i]});
  return ok && stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3);
}

// A click at the middle of tab N, as the mouse makes it.
bool clickTab(HWND window, long long index) {
  HWND tab = FindWindowExA(window, nullptr, WC_TABCONTROLA, nullptr);
  RECT r;
  if (!tab || !SendMessageA(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)))
    return false;
  LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  SendMessageA(tab, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(tab, WM_LBUTTONUP, 0, at);
  return true;
}

void CALLBACK onTick(HWND, UINT, UINT_PTR, DWORD) {
  if (armed) armed->Tick();
}

}  // namespace

void UiDriver::Arm(std::ostream& report) {
  report_ = &report;
  idleTicks_ = 0;
  armed = this;
  timer = SetTimer(nullptr, 0, kTickMs, onTick);
}

void UiDriver::Tick() {
  HWND window = dialog();
  if (!window || !IsWindowVisible(window)) return;
  if (next_ < actions_.size()) {
    Run(actions_[next_++]);
  } else if (idleTicks_ < kGiveUpTicks && (actions_.empty() || ++idleTicks_ == kGiveUpTicks)) {
    idleTicks_ = kGiveUpTicks;
    *report_ << "ui.auto-close=1\n";
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
}

void UiDriver::Run(const UiAction& a) {
  HWND window = dialog();
  if (a.action == "select-page") {
    *report_ << "ui.select-page=" << (clickTab(window, a.number) ? std::to_string(a.number) : "none") << "\n";
  } else if (a.action == "screenshot") {
    *report_ << "ui.screenshot=" << (saveScreenshot(window, a.text) ? a.text : "failed") << "\n";
  } else if (a.action == "esc") {
    HWND focus = GetFocus();
    PostMessageA(focus ? focus : window, WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageA(focus ? focus : window, WM_KEYUP, VK_ESCAPE, 0xC0000001);
    *report_ << "ui.esc=pressed\n";
  } else if (a.action == "close") {
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    *report_ << "ui.close=pressed\n";
  }
}

void UiDriver::Finish() {
  if (timer) KillTimer(nullptr, timer);
  timer = 0;
  armed = nullptr;
  ReportEnd(!dialog());
}

}  // namespace player
