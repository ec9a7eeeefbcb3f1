/*
 * Keeps a simulated desktop in one static object: registered classes, a map from handle to window,
 * and a message queue. Windows are reached by looking the handle up, so the handle of a destroyed
 * window is simply not found. SendMessageA calls the window's procedure directly on the caller's
 * stack, and that procedure may call back in and destroy windows; code that needs a Window after a
 * send therefore looks it up again. Posted messages wait in the queue until PeekMessageA takes
 * them out and DispatchMessageA passes them on.
 */
#include "platform/headless/window_api.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <strings.h>

#include "platform/headless/gdi_api.h"

namespace {

struct WindowClass {
  std::string name;
  HINSTANCE instance;
  WNDPROC proc;
};

struct Window {
  headless::WindowInfo info;
  WNDPROC proc = nullptr;
  RECT rect{};
  std::string text;
  LONG_PTR userData = 0;
  bool visible = false;
  bool enabled = true;
};

struct Desktop {
  std::vector<WindowClass> classes;
  // A map keeps its elements in place, so a Window pointer stays valid while others are added or
  // erased. Its key order is creation order, because handles count up.
  std::map<std::uintptr_t, Window> windows;
  std::deque<MSG> queue;
  std::uintptr_t nextHandle = 0x10000;
  HWND foreground = nullptr;
  bool failRegister = false;
  bool failCreate = false;
  std::string failCreateOfClass;
};

Desktop& desktop() {
  static Desktop d;
  return d;
}

Window* find(HWND hwnd) {
  auto& windows = desktop().windows;
  auto it = windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
  return it == windows.end() ? nullptr : &it->second;
}

// Window classes are found by name with letter case ignored, as Win32 does.
std::vector<WindowClass>::iterator findClass(LPCSTR name, HINSTANCE instance) {
  auto& classes = desktop().classes;
  return std::find_if(classes.begin(), classes.end(), [&](const WindowClass& c) {
    return c.instance == instance && strcasecmp(c.name.c_str(), name) == 0;
  });
}

// A class of the caller's own instance wins; failing that, any instance's class of that name
// serves, the earliest registered first.
const WindowClass* findAnyClass(LPCSTR name, HINSTANCE instance) {
  auto it = findClass(name, instance);
  if (it != desktop().classes.end()) return &*it;
  auto& classes = desktop().classes;
  auto any = std::find_if(classes.begin(), classes.end(),
                          [&](const WindowClass& c) { return strcasecmp(c.name.c_str(), name) == 0; });
  return any == classes.end() ? nullptr : &*any;
}

void sendSize(HWND hwnd, const RECT& r) {
  SendMessageA(hwnd, WM_SIZE, 0, MAKELPARAM(r.right - r.left, r.bottom - r.top));
}

}  // namespace

ATOM RegisterClassA(const WNDCLASSA* wc) {
  auto& d = desktop();
  if (d.failRegister) {
    d.failRegister = false;
    return 0;
  }
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
  // The same name under another instance is a separate class; a repeat within one instance is
  // refused.
  if (findClass(wc->lpszClassName, wc->hInstance) != d.classes.end()) return 0;
  d.classes.push_back({wc->lpszClassName, wc->hInstance, wc->lpfnWndProc});
  return static_cast<ATOM>(0xC000 + d.classes.size());
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance) {
  auto& classes = desktop().classes;
  auto it = findClass(className, instance);
  if (it == classes.end()) return FALSE;
  // Windows already made keep working, since each copied its procedure from the class.
  classes.erase(it);
  return TRUE;
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  auto& d = desktop();
  if (d.failCreate) {
    d.failCreate = false;
    return nullptr;
  }
  if (!d.failCreateOfClass.empty() && className && d.failCreateOfClass == className) {
    d.failCreateOfClass.clear();
    return nullptr;
  }
  const WindowClass* wc = className ? findAnyClass(className, instance) : nullptr;
  if (!wc || (parent && !find(parent))) return nullptr;
  // A default x settles y as well, and a default width the height, whatever was passed for them.
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) width = height = 0;
  Window w;
  // Name and procedure are copied out of the class before messages go out, as a procedure that
  // registers or unregisters classes could leave wc dangling.
  w.info = {wc->name, style, exStyle, instance, parent, -1};
  w.proc = wc->proc;
  w.rect = {x, y, x + width, y + height};
  w.text = windowName ? windowName : "";
  w.visible = (style & WS_VISIBLE) != 0;
  w.enabled = (style & WS_DISABLED) == 0;
  HWND hwnd = reinterpret_cast<HWND>(d.nextHandle++);
  // The window enters the table before WM_CREATE, so its procedure can already use the handle, for
  // instance to store user data or create children.
  d.windows[reinterpret_cast<std::uintptr_t>(hwnd)] = w;

  CREATESTRUCTA cs{param, instance, menu, parent, height, width, y, x, static_cast<LONG>(style),
                   windowName, className, exStyle};
  // Answering -1 vetoes the window; it is destroyed like any other, so the procedure still gets
  // WM_DESTROY.
  if (SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  // The procedure may have destroyed the window during WM_CREATE, hence the new lookup here and
  // the IsWindow check at the end.
  if (Window* created = find(hwnd)) {
    sendSize(hwnd, created->rect);
    SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(x, y));
  }
  return IsWindow(hwnd) ? hwnd : nullptr;
}

// The window gets WM_DESTROY before its children, as on Win32.
BOOL DestroyWindow(HWND hwnd) {
  if (!find(hwnd)) return FALSE;
  SendMessageA(hwnd, WM_DESTROY, 0, 0);
  // ChildWindows returns a separate list, so erasing children from the table does not disturb the
  // loop. The window itself is erased after them, so their procedures can still query it.
  for (HWND child : headless::ChildWindows(hwnd)) DestroyWindow(child);
  auto& d = desktop();
  d.windows.erase(reinterpret_cast<std::uintptr_t>(hwnd));
  headless::DropWindowSurface(hwnd);
  if (d.foreground == hwnd) d.foreground = nullptr;
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return find(hwnd) ? TRUE : FALSE; }

HWND GetParent(HWND hwnd) {
  Window* w = find(hwnd);
  return w ? w->info.parent : nullptr;
}

// Only GW_CHILD is needed: the first child in creation order.
HWND GetWindow(HWND hwnd, UINT command) {
  if (command != GW_CHILD || !find(hwnd)) return nullptr;
  std::vector<HWND> children = headless::ChildWindows(hwnd);
  return children.empty() ? nullptr : children.front();
}

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM, LPARAM lParam) {
  switch (msg) {
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SETTEXT:
      // After creation, the stored text changes only here, so a procedure that handles WM_SETTEXT
      // itself and does not pass it on leaves the text as it was.
      if (Window* w = find(hwnd)) w->text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
      return TRUE;
    case WM_ERASEBKGND:
      return 0;
    default:
      return 0;
  }
}

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = find(hwnd);
  if (!w || !w->proc) return 0;
  return w->proc(hwnd, msg, wParam, lParam);
}

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !find(hwnd)) return FALSE;
  desktop().queue.push_back(MSG{hwnd, msg, wParam, lParam, 0, {0, 0}});
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  desktop().queue.push_back(MSG{nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0, 0, {0, 0}});
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  auto& queue = desktop().queue;
  // A range of 0 to 0 means no range filter. A window filter compares the handle exactly, so the
  // quit message, whose hwnd is null, is found only without one.
  auto matches = [&](const MSG& m) {
    bool windowOk = !hwnd || m.hwnd == hwnd;
    bool rangeOk = (filterMin == 0 && filterMax == 0) || (m.message >= filterMin && m.message <= filterMax);
    return windowOk && rangeOk;
  };
  auto it = std::find_if(queue.begin(), queue.end(), matches);
  if (it == queue.end()) return FALSE;
  *msg = *it;
  if (removeFlags & PM_REMOVE) queue.erase(it);
  return TRUE;
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

// A message queued for a window destroyed since then gives 0, as SendMessageA no longer finds it.
LRESULT DispatchMessageA(const MSG* msg) { return msg && msg->hwnd ? SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam) : 0; }

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  Window* w = find(hwnd);
  if (!w) return 0;
  LONG_PTR old = 0;
  if (index == GWLP_USERDATA) {
    old = w->userData;
    w->userData = value;
  } else if (index == GWL_STYLE) {
    old = static_cast<LONG_PTR>(w->info.style);
    w->info.style = static_cast<DWORD>(value);
  }
  return old;
}

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
  Window* w = find(hwnd);
  if (!w) return 0;
  if (index == GWLP_USERDATA) return w->userData;
  if (index == GWL_STYLE) return static_cast<LONG_PTR>(w->info.style);
  return 0;
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  if (!find(hwnd)) return FALSE;
  SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  return TRUE;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int size) {
  Window* w = find(hwnd);
  if (!w || !buffer || size <= 0) return 0;
  std::size_t n = std::min<std::size_t>(w->text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, w->text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

// Screen rectangle: the window's own rectangle moved by every parent's origin.
BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  Window* w = find(hwnd);
  if (!w || !rect) return FALSE;
  *rect = w->rect;
  // A child at (10, 10) whose parent stands at (100, 200) gets (110, 210). Right and bottom move
  // by the same amount, so the size is kept.
  for (Window* p = find(w->info.parent); p; p = find(p->info.parent)) {
    rect->left += p->rect.left;
    rect->right += p->rect.left;
    rect->top += p->rect.top;
    rect->bottom += p->rect.top;
  }
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  Window* w = find(hwnd);
  if (!w || !rect) return FALSE;
  *rect = {0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  Window* w = find(hwnd);
  if (!w) return FALSE;
  // A flagged part is filled in from the present rectangle, so the procedure sees complete values
  // in WINDOWPOS.
  if (flags & SWP_NOMOVE) {
    x = w->rect.left;
    y = w->rect.top;
  }
  if (flags & SWP_NOSIZE) {
    width = w->rect.right - w->rect.left;
    height = w->rect.bottom - w->rect.top;
  }
  WINDOWPOS pos{hwnd, insertAfter, x, y, width, height, flags};
  SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  // The procedure may have changed pos or destroyed the window, so the window is looked up anew
  // and its rectangle is taken from pos.
  w = find(hwnd);
  if (!w) return FALSE;
  RECT old = w->rect;
  w->rect = {pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
  // Copied because the sends that follow may destroy the window and leave w dangling. WM_MOVE and
  // WM_SIZE go out just for what changed: growing from 100 by 50 to 200 by 50 in place sends
  // WM_SIZE alone.
  RECT now = w->rect;
  SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  if (now.left != old.left || now.top != old.top) SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(now.left, now.top));
  if (now.right - now.left != old.right - old.left || now.bottom - now.top != old.bottom - old.top)
    sendSize(hwnd, now);
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER);
}

BOOL ShowWindow(HWND hwnd, int cmdShow) {
  Window* w = find(hwnd);
  if (!w) return FALSE;
  BOOL wasVisible = w->visible ? TRUE : FALSE;
  // Any command but SW_HIDE makes the window visible; the exact command is kept for GetWindowInfo
  // and no message is sent.
  w->visible = cmdShow != SW_HIDE;
  w->info.lastShowCommand = cmdShow;
  return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
  Window* w = find(hwnd);
  return w && w->visible ? TRUE : FALSE;
}

BOOL SetForegroundWindow(HWND hwnd) {
  if (!find(hwnd)) return FALSE;
  desktop().foreground = hwnd;
  return TRUE;
}

HWND GetForegroundWindow() { return desktop().foreground; }

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = find(hwnd);
  if (!w) return FALSE;
  BOOL wasDisabled = w->enabled ? FALSE : TRUE;
  w->enabled = enable != FALSE;
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = find(hwnd);
  return w && w->enabled ? TRUE : FALSE;
}

namespace headless {

bool GetWindowInfo(HWND hwnd, WindowInfo* info) {
  Window* w = find(hwnd);
  if (!w || !info) return false;
  *info = w->info;
  return true;
}

std::vector<HWND> ChildWindows(HWND parent) {
  std::vector<HWND> children;
  // Walks the whole table in handle order, which is creation order; a null parent lists the
  // top-level windows.
  for (auto& [handle, w] : desktop().windows)
    if (w.info.parent == parent) children.push_back(reinterpret_cast<HWND>(handle));
  return children;
}

void FailNextRegisterClass() { desktop().failRegister = true; }
void FailNextCreateWindow() { desktop().failCreate = true; }
void FailNextCreateWindowOfClass(const std::string& className) { desktop().failCreateOfClass = className; }

void ResetWindows() {
  // No window gets WM_DESTROY here. Handles start again at 0x10000, so one kept from before can
  // name a new window.
  desktop() = Desktop{};
  DropWindowSurfaces();
}

}  // namespace headless
