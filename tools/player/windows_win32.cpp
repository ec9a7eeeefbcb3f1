/*
 * Finds message boxes among the current thread's windows, reads what they show and presses their
 * buttons. FindUnansweredBox passes over boxes that PressBoxButton has marked, because the press
 * is only posted and the box can still be on the screen at the next search.
 */
#include "tools/player/windows_win32.h"

namespace player {
namespace {

const char kMessageBoxClass[] = "#32770";
const char kAnswered[] = "KestrunTestPlayerAnswered";

BOOL CALLBACK collectPart(HWND child, LPARAM data) {
  auto* box = reinterpret_cast<ShownBox*>(data);
  const std::string kind = ClassOf(child);
  // The first static with a text wins, so one without text, such as an icon, is passed over.
  if (kind == "Static" && box->text.empty()) box->text = TextOf(child);
  if (kind == "Button" && !box->firstButton) box->firstButton = child;
  return TRUE;
}

BOOL CALLBACK findBox(HWND window, LPARAM data) {
  // TRUE moves on to the next window, while the FALSE below ends the search at the first match.
  if (GetPropA(window, kAnswered) || !IsWindowVisible(window) || ClassOf(window) != kMessageBoxClass) return TRUE;
  auto* box = reinterpret_cast<ShownBox*>(data);
  box->window = window;
  box->caption = TextOf(window);
  EnumChildWindows(window, collectPart, data);
  return FALSE;
}

}  // namespace

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string TextOf(HWND window) {
  int n = GetWindowTextLengthA(window);
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  // The reported length can exceed the text, so the string is cut to the count actually copied,
  // which also drops the terminating null.
  text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), n + 1)));
  return text;
}

bool FindUnansweredBox(ShownBox* box) {
  *box = ShownBox{};
  EnumThreadWindows(GetCurrentThreadId(), findBox, reinterpret_cast<LPARAM>(box));
  return box->window != nullptr;
}

bool BoxOffers(HWND box, int id) {
  HWND button = GetDlgItem(box, id);
  return button && IsWindowVisible(button);
}

// Posted, as the button itself reports a click: the box's own loop closes it.
void PressBoxButton(HWND box, HWND button) {
  SetPropA(box, kAnswered, reinterpret_cast<HANDLE>(1));
  if (button)
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

}  // namespace player
