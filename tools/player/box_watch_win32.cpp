#include "tools/player/box_watch.h"

#include "platform/platform.h"

#include <string>

namespace player {
namespace {

constexpr UINT kTickMs = 50;
std::ostream* watching = nullptr;
UINT_PTR timer = 0;
// Set on a box once answered: a property dies with its window, so a later box that gets
// the same handle is still seen.
const char kAnswered[] = "KestrunTestPlayerAnswered";

std::string classOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string textOf(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

struct BoxParts {
  std::string text;
  HWND firstButton = nullptr;
};

BOOL CALLBACK collectPart(HWND child, LPARAM data) {
  auto* parts = reinterpret_cast<BoxParts*>(data);
  const std::string kind = classOf(child);
  if (kind == "Static" && parts->text.empty()) parts->text = textOf(child);
  if (kind == "Button" && !parts->firstButton) parts->firstButton = child;
  return TRUE;
}

// A message box is a dialog of the system's own class on the player's thread.
BOOL CALLBACK answerBox(HWND window, LPARAM) {
  if (GetPropA(window, kAnswered) || !IsWindowVisible(window) || classOf(window) != "#32770") return TRUE;
  BoxParts parts;
  EnumChildWindows(window, collectPart, reinterpret_cast<LPARAM>(&parts));
  *watching << "box=" << textOf(window) << "|" << parts.text << "\n";
  watching->flush();
  SetPropA(window, kAnswered, reinterpret_cast<HANDLE>(1));
  if (parts.firstButton)
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(parts.firstButton), BN_CLICKED),
                 reinterpret_cast<LPARAM>(parts.firstButton));
  return TRUE;
}

// A thread timer: the box's own modal loop dispatches it while the box waits.
void CALLBACK onTick(HWND, UINT, UINT_PTR, DWORD) {
  if (watching) EnumThreadWindows(GetCurrentThreadId(), answerBox, 0);
}

}  // namespace

void BoxWatch::Start(std::ostream& report) {
  watching = &report;
  started_ = true;
  if (!timer) timer = SetTimer(nullptr, 0, kTickMs, onTick);
}

void BoxWatch::Stop() {
  if (!started_) return;
  started_ = false;
  if (timer) KillTimer(nullptr, timer);
  timer = 0;
  watching = nullptr;
}

BoxWatch::~BoxWatch() { Stop(); }

}  // namespace player
