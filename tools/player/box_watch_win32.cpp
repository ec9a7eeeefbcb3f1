#include "tools/player/box_watch.h"

#include "tools/player/windows_win32.h"

namespace player {
namespace {

constexpr UINT kTickMs = 50;
std::ostream* watching = nullptr;
UINT_PTR timer = 0;

// A thread timer: the box's own modal loop dispatches it while the box waits.
void CALLBACK onTick(HWND, UINT, UINT_PTR, DWORD) {
  ShownBox box;
  while (watching && FindUnansweredBox(&box)) {
    *watching << "box=" << box.caption << "|" << box.text << "\n";
    watching->flush();
    PressBoxButton(box.window, box.firstButton);
  }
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
