// Headless window manager: classes, windows with their procedures, parent, rectangle,
// text, style and user data; messages sent at once and posted into one queue.
// Rectangles are kept relative to the parent's client area; a top-level window's
// rectangle is its screen rectangle. Windows have no frame, so the client area is the
// whole window.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/types.h"

ATOM RegisterClassA(const WNDCLASSA* wc);
BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
HWND GetParent(HWND hwnd);
constexpr UINT GW_CHILD = 5;
HWND GetWindow(HWND hwnd, UINT command);
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);
BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
int GetWindowTextA(HWND hwnd, LPSTR buffer, int size);
BOOL GetWindowRect(HWND hwnd, RECT* rect);
BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL ShowWindow(HWND hwnd, int cmdShow);
BOOL IsWindowVisible(HWND hwnd);
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);

namespace headless {

// What a test can see of one window beyond the Win32 calls.
struct WindowInfo {
  std::string className;
  DWORD style = 0;
  DWORD exStyle = 0;
  HINSTANCE instance = nullptr;
  HWND parent = nullptr;
  int lastShowCommand = -1;
};

bool GetWindowInfo(HWND hwnd, WindowInfo* info);
std::vector<HWND> ChildWindows(HWND parent);
// Makes the next RegisterClassA or CreateWindowExA fail, as a test of the callers' errors.
void FailNextRegisterClass();
void FailNextCreateWindow();
// The same for the next window of one class only, so that the windows made before it come up.
void FailNextCreateWindowOfClass(const std::string& className);
// Forgets every window, class and queued message: a fresh desktop for the next test.
void ResetWindows();

}  // namespace headless
