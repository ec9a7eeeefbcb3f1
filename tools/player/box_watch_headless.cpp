#include "tools/player/box_watch.h"

#include "platform/platform.h"

namespace player {

// Natively every box goes to the headless platform's handler, which answers at once.
void BoxWatch::Start(std::ostream& report) {
  std::ostream* out = &report;
  started_ = true;
  headless::SetMessageBoxHandler([out](const headless::MessageBoxCall& box) {
    *out << "box=" << box.caption << "|" << box.text << "\n";
    const UINT buttons = box.type & 0xF;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
  });
}

void BoxWatch::Stop() {
  if (started_) headless::SetMessageBoxHandler(nullptr);
  started_ = false;
}

BoxWatch::~BoxWatch() { Stop(); }

}  // namespace player
